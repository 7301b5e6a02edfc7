// The about box: where it stands, whether its addresses show whole, and
// where its hints are read.

#include "AboutU.h"
#include "LinkLabel.h"
#include "ModalWatcher.h"
#include "OpenMainWindow.h"
#include "StatusPanels.h"
#include "WindowControls.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using AboutBox = OpenMainWindow;

// The box around what `label` draws over its background.
QRect inkOf(QLabel *label)
{
    // Grabs the label as it is drawn now and converts it to 32-bit RGB, so each pixel reads back
    // as one QRgb value that can be compared with the background.
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The background is the label's Window palette colour; any pixel that differs from it in the
    // slightest, antialiased edges included, counts as ink.
    const QRgb ground = label->palette().color(QPalette::Window).rgb();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off on both sides, so only the colour decides whether a pixel is
            // ink.
            if ((image.pixel(x, y) & RGB_MASK) != (ground & RGB_MASK))
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Uniting one-pixel rectangles gives the smallest rectangle that covers every differing pixel;
    // it stays empty when the label draws nothing, which is why the callers assert that the result
    // is not empty.
    return ink;
}

// The owner is first put at the desktop's top-left corner, so centring on the owner and centring
// on the desktop give different points; the last check relies on that.
TEST_F(AboutBox, StandsInTheMiddleOfTheDesktopWhereverItsOwnerIs)
{
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    window->move(desktop.topLeft());
    QRect placed;
    QSize inside;
    ModalWatcher watcher([&](QWidget *modal) {
        placed = modal->frameGeometry();
        inside = modal->size();
    });

    QTest::mouseClick(controls(*window).btnInfo(), Qt::LeftButton);

    ASSERT_EQ(watcher.seen(), 1);
    // `inside` is the client size without the frame, while `placed` is the frame geometry that the
    // window manager chose.
    EXPECT_EQ(inside, QSize(236, 263));
    // For example, on a 1024x768 desktop at the origin with a 240x290 frame, the expected top left
    // is ((1024-240)/2, (768-290)/2) = (392, 239).
    EXPECT_EQ(placed.topLeft(),
        desktop.topLeft() +
            QPoint((desktop.width() - placed.width()) / 2, (desktop.height() - placed.height()) / 2));
    EXPECT_NE(placed.center(), window->frameGeometry().center());
}

// Arial is drawn by the first of its stand-ins that is installed (see
// DesignFonts); the addresses must show whole in each of them.
TEST_F(AboutBox, AddressesShowWholeInTheirLabelsInEachStandInForArial)
{
    TAboutBox box(documents, window.get());
    int tried = 0;
    // Only installed families are tried; `tried` counts them so the test cannot pass with nothing
    // checked.
    for (const QString &family : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (!QFontDatabase::hasFamily(family))
            continue;
        ++tried;
        for (QLabel *link : std::initializer_list<QLabel *> {box.lblEmail, box.lblWWW}) {
            QFont font = link->font();
            font.setFamily(family);
            // The family is set on the box's own label, so each pass of the outer loop replaces
            // the font of the one before.
            link->setFont(font);
            // The same text with room to spare shows what whole looks like.
            QLabel roomy(link->text());
            roomy.setFont(font);
            roomy.setPalette(link->palette());
            // Twice the width and three times the height, so the ink drawn here is taken to be the
            // text's full extent.
            roomy.resize(link->width() * 2, link->height() * 3);

            const QRect ink = inkOf(link);
            const QRect whole = inkOf(&roomy);
            const std::string what = (link->text() + QStringLiteral(" in ") + family).toStdString();
            ASSERT_FALSE(whole.isEmpty()) << what;
            // Sizes are compared rather than positions, because the two labels may place their
            // text differently; a smaller ink box means glyphs were clipped.
            EXPECT_EQ(ink.size(), whole.size()) << what << " is cut";
            // The ink must end at least one column short of the last one, since touching `width()
            // - 1` may mean the text runs on past the edge.
            EXPECT_LT(ink.right(), link->width() - 1) << what << " touches the label's right edge";
            EXPECT_LT(ink.bottom(), link->height()) << what;
        }
    }
    EXPECT_GT(tried, 0) << "no stand-in for Arial is installed";
}

TEST_F(AboutBox, TheProgramsNameShowsWholeInsideTheBox)
{
    TAboutBox box(documents, window.get());
    for (QLabel *title : {box.lblProduct, box.lblShadow}) {
        // The ink is shifted by the label's position into the box's coordinates, so its right end
        // can be compared with the box's width, keeping 4 pixels clear.
        const QRect ink = inkOf(title).translated(title->pos());
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LT(ink.right(), box.width() - 4) << "cut at the box's edge";
        // `pixelSize()` is -1 for a font sized in points, so this also requires the title's size
        // to be set in pixels.
        EXPECT_GE(title->font().pixelSize(), 12);
    }
}

TEST_F(AboutBox, HintsShowAsTipsInTheBoxAndStayOutOfTheMainStatusBar)
{
    TAboutBox box(documents, window.get());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Slot 2 of the main status bar is primed with a marker, so any hint written there on hover
    // shows up as a change.
    controls(*window).sBar()->setText(2, QStringLiteral("before"));
    const QString web = QStringLiteral("Visit the Zembrel Project home page");
    const struct
    {
        QLabel *link;
        QString hint;
    } links[] = {{box.imgEmail, QStringLiteral("email")}, {box.lblEmail, QStringLiteral("email")},
        {box.imgWWW, web}, {box.lblWWW, web}};

    for (const auto &[link, hint] : links) {
        const QPointF at(3, 3);
        // The enter event is sent straight to the label, so no real pointer movement is needed;
        // the status slot must still read the marker afterwards.
        QEnterEvent enter(at, at, link->mapToGlobal(at));
        QApplication::sendEvent(link, &enter);
        EXPECT_EQ(controls(*window).sBar()->text(2), QStringLiteral("before")) << hint.toStdString();

        // A ToolTip help event is what Qt sends when the pointer rests on a widget; sending it
        // directly shows the tip at once.
        QHelpEvent asked(QEvent::ToolTip, at.toPoint(), link->mapToGlobal(at.toPoint()));
        QApplication::sendEvent(link, &asked);
        EXPECT_TRUE(QToolTip::isVisible()) << hint.toStdString();
        EXPECT_EQ(QToolTip::text(), hint);
        // The tip is hidden before the next link, so each visibility check reflects only that
        // link.
        QToolTip::hideText();
    }
}

// The links are stops of the Tab key, opened by Enter and Space, and a
// screen reader finds them as links whose press opens them as a click does.
TEST_F(AboutBox, LinksAreReachedByTabAndOpenedByKeysAndByAScreenReader)
{
    TAboutBox box(documents, window.get());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QApplication::setActiveWindow(&box);
    // Focus starts on OK, so the Tab presses below count from there; the second link is then
    // reached from the first.
    ASSERT_TRUE(box.btnOk->hasFocus());
    const struct
    {
        LinkLabel *link;
        Qt::Key key;
        QString opened;
    } links[] = {
        {box.lblEmail, Qt::Key_Return, QStringLiteral("mailto:info@example.org")},
        {box.lblWWW, Qt::Key_Space, QStringLiteral("https://example.org")},
    };
    for (const auto &[link, key, opened] : links) {
        // At most four Tab presses; the loop stops as soon as the link has focus, and the
        // assertion below fails if four were not enough.
        for (int stop = 0; stop < 4 && QApplication::focusWidget() != link; ++stop)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), link) << opened.toStdString();
        // Cleared before each key, so only what this key opened is compared.
        documents.opened.clear();
        QTest::keyClick(link, key);
        EXPECT_EQ(documents.opened, QStringList(opened));

        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(link);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::Link);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(link == box.lblEmail ? box.imgEmail : box.imgWWW)
                      ->text(QAccessible::Name),
            link == box.lblEmail ? QStringLiteral("Envelope") : QStringLiteral("Globe"))
            << "the picture beside it is read as what it shows";
        EXPECT_EQ(reader->text(QAccessible::Name), link->text());
        QAccessibleActionInterface *actions = reader->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        documents.opened.clear();
        // The press action may take effect only after the call returns, so the check waits for the
        // result (five seconds by default) instead of reading it at once.
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return documents.opened == QStringList(opened); }))
            << opened.toStdString();
    }
}

} // namespace
