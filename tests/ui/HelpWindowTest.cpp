// Help and links on a desktop that cannot open them, as a machine without a
// web browser or mail program: the help pages show in the program's own help
// window, and an address it cannot open is shown to be copied.

#include "HelpWindow.h"
#include "AboutU.h"
#include "DocumentCatcher.h"
#include "HelpPages.h"
#include "LinkLabel.h"
#include "ModalWatcher.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "UnopenedLink.h"
#include "WindowControls.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The five contexts whose pages SetUp writes. The test of each window's page loops over them too.
const int helpContexts[] = {HelpContext::MainWindow, HelpContext::Elements, HelpContext::Skins,
    HelpContext::Groups, HelpContext::Progress};

// A page titled after its own name, with a link to the elements page.
QByteArray pageFor(const QString &name)
{
    // The title names the file, so a window's title shows which page it holds. The relative link
    // resolves against the folder of the page shown.
    return "<html><head><title>Page " + name.toUtf8() +
        "</title></head><body><p>See <a href=\"elements.htm\">the elements page</a>.</p></body></html>";
}

class HelpWithoutBrowser : public testing::Test
{
protected:
    void SetUp() override
    {
        // Pages are written under a help folder beside a blank-named data folder, at the paths
        // helpPageFor gives.
        ASSERT_TRUE(QDir().mkpath(dataDir() + u"help"_s));
        for (int context : helpContexts)
            writePage(helpPageFor(context));
        // With opens false, the document catcher still records each request but reports failure,
        // which sends the program to its own help window.
        documents.opens = false;
    }

    // The program's data folder, with a blank in its name.
    QString dataDir() const { return folder.path() + u"/Drill Data/"_s; }

    void writePage(const QString &page)
    {
        QFile file(dataDir() + page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pageFor(QFileInfo(page).fileName()));
    }

    TfrmMain &mainWindow()
    {
        // The main window is made on first use only, so a test can change files or flags before it
        // exists. A fixed seed keeps the program's random choices the same on every run.
        if (!window) {
            state = std::make_unique<ProgramState>(
                FileLocations {folder.path() + u"/Drill/"_s, folder.path() + u"/Learner/"_s, dataDir()},
                std::make_unique<SeededRandom>(3));
            window = std::make_unique<TfrmMain>(*state, documents);
            window->show();
            // EXPECT rather than ASSERT, since the function must still return the window.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        return *window;
    }

    // The help window is a child of the widget that asked for it, so findChild finds it there.
    static HelpWindow *helpWindowOf(const QWidget &owner) { return owner.findChild<HelpWindow *>(); }

    static QString shownFile(const HelpWindow &help) { return help.browser()->source().toLocalFile(); }

    // A click in the middle of the first link of the page shown.
    static void clickLink(const HelpWindow &help)
    {
        QTextBrowser *browser = help.browser();
        const QTextCursor link = browser->document()->find(u"the elements page"_s);
        ASSERT_FALSE(link.isNull());
        QTextCursor middle(browser->document());
        // The midpoint of the selection lands inside the link. A link at positions 10 to 27 is
        // clicked at 18, and cursorRect turns that position into a point in the viewport.
        middle.setPosition((link.selectionStart() + link.selectionEnd()) / 2);
        const QPoint point = browser->cursorRect(middle).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
    }

    // Members are destroyed in reverse order: window before state and documents, which it refers
    // to, and the temporary folder last.
    QTemporaryDir folder;
    DocumentCatcher documents;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<TfrmMain> window;
};

TEST_F(HelpWithoutBrowser, HelpKeyShowsThePageInTheHelpWindowWhereLinksWork)
{
    QTest::keyClick(controls(mainWindow()).btnNext(), Qt::Key_F1);
    const QString mainPage = dataDir() + u"help/help.htm"_s;
    // The desktop is asked to open the page first; the help window appears only after that fails.
    EXPECT_EQ(documents.opened, QStringList {mainPage}) << "the desktop is asked first";
    HelpWindow *help = helpWindowOf(mainWindow());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(shownFile(*help), mainPage);
    EXPECT_EQ(help->windowTitle(), u"Page help.htm"_s);
    EXPECT_GE(help->width(), 400);
    EXPECT_GE(help->height(), 300);

    clickLink(*help);
    EXPECT_EQ(shownFile(*help), dataDir() + u"help/elements.htm"_s);
    EXPECT_EQ(help->windowTitle(), u"Page elements.htm"_s);

    // Escape in the browser hides the help window.
    QTest::keyClick(help->browser(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpWithoutBrowser, HelpButtonShowsTheMainPageAndCloseClosesIt)
{
    QTest::mouseClick(controls(mainWindow()).btnHelp(), Qt::LeftButton);
    HelpWindow *help = helpWindowOf(mainWindow());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(shownFile(*help), dataDir() + u"help/help.htm"_s);
    QPushButton *close = help->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());

    // A second request shows the same window again.
    QTest::mouseClick(controls(mainWindow()).btnHelp(), Qt::LeftButton);
    // The same window object is shown again, not a second one.
    EXPECT_EQ(helpWindowOf(mainWindow()), help);
    EXPECT_TRUE(help->isVisible());
}

// Each window's help number opens its own page, in a help window of its own
// that takes input while that window is modal.
TEST_F(HelpWithoutBrowser, EachWindowsPageShowsOverThatWindow)
{
    ShowHelpPage pages(dataDir(), documents);
    // Installed on the whole application so that F1 on any widget with a help context reaches it;
    // it is removed before the object goes out of scope.
    QApplication::instance()->installEventFilter(&pages);
    for (int context : helpContexts) {
        // A fresh owner each time, so helpWindowOf sees only the help window made for this
        // context.
        QWidget owner;
        setHelpContext(&owner, context);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        QTest::keyClick(&owner, Qt::Key_F1);
        const HelpWindow *help = helpWindowOf(owner);
        ASSERT_NE(help, nullptr) << context;
        EXPECT_EQ(shownFile(*help), dataDir() + helpPageFor(context));
        EXPECT_EQ(help->windowTitle(), u"Page "_s + QFileInfo(helpPageFor(context)).fileName());
    }
    QApplication::instance()->removeEventFilter(&pages);
}

TEST_F(HelpWithoutBrowser, AMissingPageIsSaidToBeMissing)
{
    // Removing the help folder makes the requested page missing.
    ASSERT_TRUE(QDir(dataDir() + u"help"_s).removeRecursively());
    QTest::mouseClick(controls(mainWindow()).btnHelp(), Qt::LeftButton);
    HelpWindow *help = helpWindowOf(mainWindow());
    ASSERT_NE(help, nullptr);
    // The missing path appears with native separators, and the title falls back to "Help".
    EXPECT_EQ(help->browser()->toPlainText(),
        u"The help page "_s + QDir::toNativeSeparators(dataDir() + u"help/help.htm"_s) +
            u" could not be found."_s);
    EXPECT_EQ(help->windowTitle(), u"Help"_s);
}

TEST_F(HelpWithoutBrowser, NoHelpWindowWhenTheDesktopOpensThePage)
{
    // When the desktop opens the page, no help window is made at all.
    documents.opens = true;
    QTest::keyClick(controls(mainWindow()).btnNext(), Qt::Key_F1);
    EXPECT_EQ(documents.opened.size(), 1);
    EXPECT_EQ(helpWindowOf(mainWindow()), nullptr);
}

// The about box's links on a desktop without a mail program or web browser:
// a message gives the address, selectable for copying.
TEST_F(HelpWithoutBrowser, AnAddressTheDesktopCannotOpenIsShownToBeCopied)
{
    // Opens is still false from SetUp, so both links fail to open.
    TAboutBox box(documents, &mainWindow());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const struct
    {
        QLabel *link;
        QString address;
        QString words;
    } links[] = {
        {box.lblEmail, u"info@example.org"_s, u"No mail program could be opened"_s},
        {box.lblWWW, u"https://example.org"_s, u"No web browser could be opened"_s},
    };
    for (const auto &link : links) {
        QString text;
        Qt::TextInteractionFlags flags;
        ModalWatcher watcher([&](QWidget *modal) {
            if (auto *message = qobject_cast<QMessageBox *>(modal)) {
                text = message->text();
                flags = message->textInteractionFlags();
            }
        });
        // A click near the label's top-left corner lands on its link text.
        QTest::mouseClick(link.link, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(watcher.seen(), 1);
        EXPECT_TRUE(text.startsWith(link.words)) << text.toStdString();
        // Split on line breaks, one line must equal the bare address.
        EXPECT_TRUE(text.split(u'\n').contains(link.address)) << "the address on a line of its own";
        EXPECT_FALSE(text.contains(u"mailto:"_s));
        EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
        EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByKeyboard));
    }
    EXPECT_TRUE(box.isVisible()) << "the box stays open";
}

TEST(UnopenedLink, SaysWhatWasMissingAndGivesTheAddressBare)
{
    // An upper-case MAILTO scheme is still taken as a mail link, and the scheme is left out of the
    // address shown.
    EXPECT_EQ(unopenedLinkText(u"MAILTO:ada@example.org"_s),
        u"No mail program could be opened to write to this address:\n\nada@example.org\n\n"
        "You can copy it from here."_s);
    EXPECT_EQ(unopenedLinkText(u"https://example.org/zembrel/"_s),
        u"No web browser could be opened for this address:\n\nhttps://example.org/zembrel/\n\n"
        "You can copy it from here."_s);
}

} // namespace
