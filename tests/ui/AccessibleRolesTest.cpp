// What a screen reader is told each window and control is, and what it reads
// of the program's messages.
#include "ConfigFixture.h"
#include "ErrorBox.h"
#include "ModalWatcher.h"
#include "RadioGroup.h"
#include "WindowControls.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

namespace {

// Adds nothing to ConfigFixture; it gives these tests their own suite and serves as the base of
// MessageBoxes.
class AccessibleRoles : public ConfigFixture
{
};

TEST_F(AccessibleRoles, MainWindowIsAFrameAndResultsAToggleButton)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(main.get());
    EXPECT_EQ(window->role(), QAccessible::Window) << "a frame, not a filler";
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Element Zembrel Plus"));

    // The same interface is queried again after the click, so its state is read live and is not a
    // snapshot.
    QAccessibleInterface *results = QAccessible::queryAccessibleInterface(controls(*main).btnResults());
    EXPECT_EQ(results->role(), QAccessible::Button) << "a toggle button, not a check box";
    EXPECT_TRUE(results->state().checkable);
    EXPECT_FALSE(results->state().checked);
    controls(*main).btnResults()->click();
    EXPECT_TRUE(results->state().checked);

    // The other command buttons are plain buttons that cannot be toggled, unlike Results.
    for (QToolButton *command :
        {controls(*main).btnConfig(), controls(*main).btnHelp(), controls(*main).btnInfo()}) {
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(command);
        EXPECT_EQ(seen->role(), QAccessible::Button);
        EXPECT_FALSE(seen->state().checkable) << seen->text(QAccessible::Name).toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(controls(*main).radTest()->button(0))->role(),
        QAccessible::RadioButton);
}

TEST_F(AccessibleRoles, ElementsAreToggleButtonsNamedByElementAndDescribedByNumberAndSymbol)
{
    openConfig();
    // Element 92 in the configuration grid must give its name as the accessible name, and its
    // symbol and number as the description.
    QAccessibleInterface *uranium = QAccessible::queryAccessibleInterface(config().elementButton(92));
    EXPECT_EQ(uranium->role(), QAccessible::Button);
    EXPECT_TRUE(uranium->state().checkable);
    EXPECT_EQ(uranium->text(QAccessible::Name), QStringLiteral("Uranium"));
    EXPECT_EQ(uranium->text(QAccessible::Description), QStringLiteral("Symbol U, atomic number 92"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&config())->role(), QAccessible::Dialog);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(controls(config()).btnOK())->role(), QAccessible::Button);
}

// Declared ahead so that Message's function can take the fixture, which is defined after it.
class MessageBoxes;

// A message of the program's, brought up by `show` in the started program.
struct Message
{
    const char *name;
    std::function<void(MessageBoxes &program)> show;
    // Part of the text the box must read out; the match is by containment, so it need not be the
    // whole message.
    QString text;
};

void PrintTo(const Message &message, std::ostream *out)
{
    *out << message.name;
}

// What a screen reader learns of a message box: its role, and the text read
// with it.
struct Heard
{
    // Stays NoRole unless a box is recorded.
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
};

// The lambdas in Messages are free functions and cannot reach the fixture's protected members, so
// these public members hand them on.
class MessageBoxes : public AccessibleRoles, public testing::WithParamInterface<Message>
{
public:
    TfrmMain &mainWindow() { return *main; }
    ProgramState &program() { return *state; }
    QString settingsFile() const { return appDir() + QStringLiteral("zembrel.ini"); }
    TfrmConfig &openedConfig()
    {
        openConfig();
        return config();
    }
    void pressNoElement() { releaseAll(); }
    // A static wrapper, so that a lambda given only the program can still call the fixture's click
    // helper.
    static void clickOn(QWidget *widget) { click(widget); }
};

TEST_P(MessageBoxes, AreAlertsWhoseTextIsRead)
{
    std::vector<Heard> heard;
    // Every message box that opens while the message is shown is recorded; boxes of other kinds
    // are ignored.
    ModalWatcher watcher([&heard](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(box);
        heard.push_back({seen->role(), seen->text(QAccessible::Name), seen->text(QAccessible::Description)});
        // The close question is answered Yes, so the close goes on to save.
        if (box->windowTitle() == QStringLiteral("Warning"))
            QTest::keyClick(box, Qt::Key_Return);
    });
    GetParam().show(*this);
    // Gives queued work, and the boxes it opens, time to run before the record is searched.
    QTest::qWait(20);

    // The expected text is looked for in the description; the name, the box's heading as read,
    // only has to be non-empty.
    const auto read = std::find_if(heard.begin(), heard.end(),
        [](const Heard &box) { return box.description.contains(GetParam().text); });
    ASSERT_NE(read, heard.end()) << "no message box read out \"" << GetParam().text.toStdString() << "\"";
    EXPECT_EQ(read->role, QAccessible::AlertMessage);
    EXPECT_FALSE(read->name.isEmpty());
}

const Message Messages[] = {
    {"ErrorBox", [](MessageBoxes &) { showErrorBox(QStringLiteral("File access denied")); },
        QStringLiteral("File access denied.")},
    {"CloseWarning", [](MessageBoxes &program) { program.mainWindow().close(); },
        QStringLiteral("You haven't had much practice yet.\n\nAre you sure you want to Quit now?")},
    // A folder where the settings file should be: they cannot be written.
    {"QuitWithoutSaving",
        [](MessageBoxes &program) {
            // Makes the settings file's path a folder, so saving on close fails and the quit
            // question is asked.
            QDir().mkpath(program.settingsFile());
            program.mainWindow().close();
        },
        QStringLiteral("Quit without saving?")},
    {"SymbolCase",
        [](MessageBoxes &program) {
            TfrmMain &main = program.mainWindow();
            // Button 0 sets the question type; the answer is then typed lower-cased, for example
            // "fe" for "Fe", to bring up the case warning.
            controls(main).radQnType()->button(0)->click();
            const QString symbol =
                QString::fromLatin1(program.program().engine().current().CurrentAnswer.c_str());
            QTest::keyClicks(controls(main).txtResponse(), symbol.toLower());
            QTest::keyClick(controls(main).txtResponse(), Qt::Key_Return);
        },
        QStringLiteral("The first letter of a symbol is always UPPERCASE")},
    {"DefaultElementsChosenAgain",
        [](MessageBoxes &program) {
            // Elements are numbered from 1 to ElementCount, and every one of them is cleared
            // before Next is pressed.
            for (int number = 1; number <= ElementCount; ++number)
                program.program().elements[number].Selected = false;
            program.mainWindow().btnNextClick();
        },
        QStringLiteral("so the default elements are chosen again")},
    {"TooFewElements",
        [](MessageBoxes &program) {
            TfrmConfig &config = program.openedConfig();
            program.pressNoElement();
            MessageBoxes::clickOn(controls(config).btnOK());
        },
        QStringLiteral("You must select at least 10 elements")},
    {"WallpaperMissing",
        [](MessageBoxes &program) {
            TfrmConfig &config = program.openedConfig();
            MessageBoxes::clickOn(controls(config).btnSkins());
            // A file that is not there, so Apply reports it missing.
            controls(config).txtWallpaper()->setText(QStringLiteral("gone.bmp"));
            MessageBoxes::clickOn(controls(config).btnApply());
        },
        QStringLiteral("gone.bmp does not exist")},
};

// Each entry's name becomes the test's name, so each name must be unique and valid as an
// identifier.
INSTANTIATE_TEST_SUITE_P(Program, MessageBoxes, testing::ValuesIn(Messages),
    [](const testing::TestParamInfo<Message> &info) { return std::string(info.param.name); });

} // namespace
