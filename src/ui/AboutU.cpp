#include "AboutU.h"

#include "Contrast.h"
#include "DesignFonts.h"
#include "HelpPages.h"
#include "LinkLabel.h"
#include "ProgramPictures.h"
#include "ShellServices.h"
#include "UnopenedLink.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

// The makers' details. The addresses are of a reserved example domain, and
// short enough to fit their labels in each stand-in for Arial.
const char *const MakerName = "Zembrel Project";
const char *const Credit = "by the Zembrel team";
const char *const PostalAddress = "Zembrel Project\n1 Element Row\nPeriodic Town";
const char *const EmailAddress = "info@example.org";
const char *const WebAddress = "https://example.org";

QFont arial(int pixelSize)
{
    return designFont(QStringLiteral("Arial"), pixelSize);
}

// The program's name is longer than the room the box leaves it beside the
// icon at 19 pixels; it is set smaller until it fits rather than cut off at
// the box's edge.
QFont fittedTitleFont(const QString &name, int room)
{
    QFont font = arial(19);
    while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(name) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

// Text in `colour`, or the nearest colour readable on the widget's ground.
void colourText(QWidget *widget, const QColor &colour, QPalette::ColorRole ground = QPalette::Window)
{
    QPalette palette = widget->palette();
    const QColor readable = readableOn(colour, palette.color(ground), SmallTextContrast);
    palette.setColor(QPalette::WindowText, readable);
    palette.setColor(QPalette::Text, readable);
    widget->setPalette(palette);
}

void colourText(QWidget *widget, QPalette::ColorRole from, QPalette::ColorRole ground = QPalette::Window)
{
    colourText(widget, widget->palette().color(from), ground);
}

// A picture that opens a link when clicked, with a hand pointer.
void makeLinkPicture(QLabel *picture, QObject *filter)
{
    picture->setCursor(Qt::PointingHandCursor);
    picture->installEventFilter(filter);
}

// The frame the window manager puts around `window`, or none while it shows
// no frame.
QMargins frameOf(const QWidget *window)
{
    if (window == nullptr || !window->isVisible())
        return {};
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()};
}

} // namespace

TAboutBox::TAboutBox(ShellServices &shell, QWidget *parent)
    : QDialog(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About..."));
    setFixedSize(236, 263);
    setFont(arial(11));
    setHelpContext(this, HelpContext::AboutBox);
    // Hints show as tips here: the main window's status bar lies behind the
    // box, and only the box takes input while it is open.
    setProperty("ShowHint", true);

    const QString title = QApplication::applicationName() + QLatin1Char(' ');
    const QFont titleFont = fittedTitleFont(QApplication::applicationName(), width() - 53 - 6);
    // A shadow drawn in the desktop's light bevel colour, readable or not:
    // the title above it carries the words.
    lblShadow = makeLabel(this, title, QRect(52, 8, 0, 22));
    lblShadow->setFont(titleFont);
    QPalette shadow = lblShadow->palette();
    shadow.setColor(QPalette::WindowText, shadow.color(QPalette::Light));
    lblShadow->setPalette(shadow);
    lblProduct = makeLabel(this, title, QRect(53, 9, 0, 22));
    lblProduct->setFont(titleFont);
    colourText(lblProduct, QPalette::Highlight);
    for (QLabel *label : {lblShadow, lblProduct})
        label->resize(label->sizeHint().width(), 22);

    ProgramIcon = makeLabel(this, {}, QRect(6, 6, 32, 32));
    ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));

    lblVer = makeLabel(this, QStringLiteral("Version 1.5"), QRect(107, 30, 114, 14));
    lblVer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *pnlCredits = new QFrame(this);
    pnlCredits->setGeometry(6, 57, 224, 160);
    pnlCredits->setFrameShape(QFrame::Panel);
    pnlCredits->setFrameShadow(QFrame::Sunken);

    lblBy = makeLabel(pnlCredits, QString::fromLatin1(Credit), QRect(81, 142, 117, 14));

    gpBox = new QGroupBox(QLatin1Char(' ') + QString::fromLatin1(MakerName) + QLatin1Char(' '), pnlCredits);
    gpBox->setGeometry(24, 14, 174, 126);
    gpBox->setFont(arial(13));
    colourText(gpBox, QPalette::Highlight);

    memCredits = new QPlainTextEdit(QString::fromLatin1(PostalAddress), gpBox);
    memCredits->setGeometry(10, 19, 153, 57);
    memCredits->setReadOnly(true);
    memCredits->setFrameShape(QFrame::NoFrame);
    memCredits->setFont(arial(13));
    memCredits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memPalette = memCredits->palette();
    memPalette.setColor(QPalette::Base, memPalette.color(QPalette::Button));
    memCredits->setPalette(memPalette);
    colourText(memCredits, QPalette::ButtonText, QPalette::Base);

    imgEmail = makeLabel(gpBox, {}, QRect(11, 87, 16, 10));
    imgEmail->setPixmap(programPixmap("email"_L1, imgEmail->devicePixelRatioF()));
    lblEmail = new LinkLabel(QString::fromLatin1(EmailAddress), gpBox);
    lblEmail->setGeometry(30, 83, 128, 16);
    imgWWW = makeLabel(gpBox, {}, QRect(11, 104, 15, 15));
    imgWWW->setPixmap(programPixmap("globe"_L1, imgWWW->devicePixelRatioF()));
    lblWWW = new LinkLabel(QString::fromLatin1(WebAddress), gpBox);
    lblWWW->setGeometry(31, 104, 129, 16);
    QFont linkFont = arial(13);
    linkFont.setUnderline(true);
    for (LinkLabel *link : {lblEmail, lblWWW}) {
        link->setFont(linkFont);
        colourText(link, Qt::blue);
    }
    connect(lblEmail, &LinkLabel::activated, this, &TAboutBox::lblEmailClick);
    connect(lblWWW, &LinkLabel::activated, this, &TAboutBox::lblWWWClick);
    for (QLabel *picture : {imgEmail, imgWWW})
        makeLinkPicture(picture, this);
    // Read as what they show: the links beside them carry the addresses.
    imgEmail->setAccessibleName(QStringLiteral("Envelope"));
    imgWWW->setAccessibleName(QStringLiteral("Globe"));
    for (QLabel *mail : std::initializer_list<QLabel *> {imgEmail, lblEmail})
        mail->setToolTip(QStringLiteral("email"));
    for (QLabel *web : std::initializer_list<QLabel *> {imgWWW, lblWWW})
        web->setToolTip(QStringLiteral("Visit the %1 home page").arg(QString::fromLatin1(MakerName)));

    btnOk = new QPushButton(programIcon("ok"_L1), QStringLiteral("&OK"), this);
    btnOk->setGeometry(6, 227, 224, 26);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Escape already rejects a dialog, which closes it like OK does.

    // The box stands in the middle of the desktop, frame and all, wherever
    // its owner is. It has no frame until it shows; its owner's, made by the
    // same window manager, stands in for it. The box is placed by its inside,
    // which every window system takes the same way.
    const QMargins frame = frameOf(parent != nullptr ? parent->window() : nullptr);
    const QSize outer = size().grownBy(frame);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner(desktop.x() + (desktop.width() - outer.width()) / 2,
        desktop.y() + (desktop.height() - outer.height()) / 2);
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
}

void TAboutBox::lblEmailClick()
{
    openLink(QStringLiteral("mailto:") + lblEmail->text());
}

void TAboutBox::lblWWWClick()
{
    openLink(lblWWW->text());
}

void TAboutBox::openLink(const QString &address)
{
    // The box may be gone by the time the desktop has given up.
    m_shell.launchDocument(address, [box = QPointer<TAboutBox>(this), address] {
        tellLinkNotOpened(address, box ? box.data() : QApplication::activeWindow());
    });
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    btnOk->setFocus();
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == imgEmail)
            lblEmailClick();
        else if (watched == imgWWW)
            lblWWWClick();
    }
    return QDialog::eventFilter(watched, event);
}
