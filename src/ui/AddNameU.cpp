#include "AddNameU.h"

#include "DesignFonts.h"
#include "ProgramPictures.h"
#include "ResultRecord.h"
#include "ShapedForm.h"
#include "Windows1252.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QValidator>

using namespace Qt::Literals::StringLiterals;

namespace {

// Names are kept in the results file one byte a character; a character that
// has no byte there is not taken, rather than stored as something else.
class StorableNameValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        return toWindows1252(input) ? Acceptable : Invalid;
    }
};

} // namespace

TfrmName::TfrmName(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmName"));
    setWindowTitle(QStringLiteral("Add your name"));
    setFixedSize(200, 200);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));

    ShapedForm1 = new TShapedForm(this);
    ShapedForm1->setGeometry(0, 0, 200, 200);
    ShapedForm1->setPicture(programPicture("nameboard"_L1));
    ShapedForm1->setFinerPicture(programPicture("nameboard"_L1, 2));
    ShapedForm1->setCaptionColor(Qt::black);
    ShapedForm1->setAlwaysMove(true);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setGeometry(165, 10, 16, 15);
    SpeedButton1->setIcon(programIcon("close"_L1));
    // The inside of the button's frame, the picture's own size.
    SpeedButton1->setIconSize(QSize(12, 11));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setAccessibleName(QStringLiteral("Close"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);

    txtName = new QLineEdit(this);
    txtName->setGeometry(30, 134, 137, 21);
    txtName->setMaxLength(static_cast<int>(PlayerNameCapacity));
    txtName->setValidator(new StorableNameValidator(txtName));
    txtName->setAccessibleName(QStringLiteral("Your name"));
    txtName->installEventFilter(this);
    txtName->setFocus();

    ShapedForm1->setActive(true);
}

void TfrmName::done(int result)
{
    // Every way of closing yields the name; none leaves without it.
    m_playerName = txtName->text().left(static_cast<int>(PlayerNameCapacity));
    QDialog::done(result);
}

void TfrmName::showEvent(QShowEvent *event)
{
    // The board stands in the middle of the desktop, not over the main
    // window, which is hidden while it shows.
    if (const QScreen *desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool TfrmName::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
