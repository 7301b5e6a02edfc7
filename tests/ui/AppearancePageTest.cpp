/*
 * Tests the appearance page of the configuration dialog: colour choices, the wallpaper's name and
 * picture, the preview, and how Apply, OK and Cancel pass all of these on to the preferences and
 * the windows. The fixture opens the page, waits for every WallpaperLoader in the dialog to
 * finish, and drives the colour and file dialogs through a ModalWatcher, which gets each modal
 * window as it opens. Tests first set `state->preferences` or write pictures into `appDir()`, then
 * open the page, act, and read back the preferences, the controls and the preview. The colour
 * checks expect the window colour to start as Green and the text colour as Yellow.
 */
#include "ConfigFixture.h"
#include "ModalWatcher.h"
#include "PictureRegistry.h"
#include "StandardPictureReaders.h"
#include "WallpaperLoader.h"
#include "WindowControls.h"
#include "dxfColorButton.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QCompleter>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <ostream>

namespace {

// Green and Yellow are the window and text colours the tests expect before any change; Navy and
// White are the ones the tests choose.
const QColor Green(0, 128, 0);
const QColor Yellow(255, 255, 0);
const QColor Navy(0, 0, 128);
const QColor White(255, 255, 255);

class AppearancePage : public ConfigFixture
{
protected:
    // Readers go into the global registry before the base fixture starts the program, so every
    // wallpaper read in any test finds them.
    void SetUp() override
    {
        // A function-local static is initialised once per process, so the readers are registered
        // only once however many tests run.
        static const bool readersInstalled = [] {
            registerStandardPictureReaders(PictureRegistry::global());
            return true;
        }();
        ASSERT_TRUE(readersInstalled);
        ConfigFixture::SetUp();
    }

    // Showing this page starts reading the wallpaper, so the helper waits for it before any test
    // looks at the preview.
    void openAppearance()
    {
        openConfig();
        click(controls(config()).btnSkins());
        waitForWallpapers();
    }

    // Pictures are read on a worker thread; waits until those asked for
    // have arrived, or their errors have been shown.
    void waitForWallpapers() const
    {
        // Only the loaders that exist at the time of the call are watched; a dialog without any
        // fails at once rather than passing without waiting.
        const auto loaders = config().findChildren<WallpaperLoader *>();
        ASSERT_FALSE(loaders.isEmpty());
        // Fails the test if any loader is still busy after 5000 ms.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return std::ranges::none_of(loaders, &WallpaperLoader::isLoading); }, 5000));
        // And lays out what the picture changed.
        QCoreApplication::processEvents();
    }

    // A picture file beside the program, in a colour of its own.
    QString writePicture(const QString &name, QSize size, const QColor &colour)
    {
        // Whatever the name's ending, the file is always written as a bitmap. A folder named in
        // `name` has to exist already, or the save fails and the expectation reports it; the tests
        // create "wallpaper" and "elsewhere" for that reason.
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = appDir() + name;
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }

    // Takes `colour` in the colour dialog that `button` opens; an invalid
    // colour cancels the dialog.
    static void chooseColour(QToolButton *button, const QColor &colour)
    {
        // The assertion in the handler returns only from the handler; the check on `seen()` after
        // the click catches a dialog that never opened, or more than one.
        ModalWatcher watcher([&](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            if (!colour.isValid()) {
                // QColorDialog makes `done` protected; calling it through QDialog is allowed and
                // still reaches the colour dialog's own override.
                static_cast<QDialog *>(dialog)->done(QDialog::Rejected);
                return;
            }
            dialog->setCurrentColor(colour);
            static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
        });
        click(button);
        EXPECT_EQ(watcher.seen(), 1);
    }

    // Presses Apply and returns the text of the message it showed, if any,
    // once the picture it reads has arrived.
    QString apply(ModalWatcher::Check check = {})
    {
        // A check given by the test gets each modal before its text is recorded, so it can look at
        // the message box itself, as the missing-file test does with its text format.
        ModalWatcher watcher(std::move(check));
        click(controls(config()).btnApply());
        // Apply reads the picture the name gives, so the wait is needed before the message, the
        // preferences or the preview are read.
        waitForWallpapers();
        return watcher.lastText();
    }

    void typeWallpaper(const QString &name)
    {
        // Clearing first and then sending key clicks makes the name arrive as typed keys rather
        // than being set directly.
        controls(config()).txtWallpaper()->clear();
        QTest::keyClicks(controls(config()).txtWallpaper(), name);
    }

    // Gives a null image when the preview holds no pixmap, which is what the tests check for a
    // removed wallpaper.
    QImage preview() const { return controls(config()).imgPreview()->pixmap().toImage(); }
};

// How the learner leaves the page after choosing colours.
struct Leaving
{
    const char *name;
    // Whether Apply is pressed before OK or Cancel.
    bool applyFirst;
    // True leaves by OK, false by Cancel.
    bool ok;
    // The expected outcome: true when Navy and White must end up in the preferences, false when
    // Green and Yellow must remain.
    bool coloursTaken;
};

// Makes gtest print a case by its name instead of its raw bytes.
void PrintTo(const Leaving &leaving, std::ostream *out)
{
    *out << leaving.name;
}

class LeavingAfterAColourChoice : public AppearancePage, public testing::WithParamInterface<Leaving>
{
};

// For example, in ApplyThenCancelKeepsThem, Apply stores Navy at once and the later Cancel does
// not undo it, so every later check expects Navy and White.
TEST_P(LeavingAfterAColourChoice, TakesTheColoursOnlyThroughApplyOrOk)
{
    const Leaving leaving = GetParam();
    openAppearance();
    chooseColour(controls(config()).btnFormColor(), Navy);
    chooseColour(controls(config()).btnTextColor(), White);
    EXPECT_TRUE(config().configChanged());
    // The preview follows at once; the windows wait.
    EXPECT_EQ(controls(config()).gpPreview()->palette().color(QPalette::Window), Navy);
    EXPECT_EQ(controls(config()).gpPreview()->palette().color(QPalette::WindowText), White);
    EXPECT_EQ(controls(config()).btnSample()->color(), Navy);
    EXPECT_EQ(controls(config()).btnSample()->textColor(), White);
    // Choosing colours changes only the page; the stored window colour stays Green until Apply or
    // OK.
    EXPECT_EQ(state->preferences.windowColour(), Green);

    if (leaving.applyFirst) {
        EXPECT_TRUE(apply().isEmpty());
        EXPECT_EQ(state->preferences.windowColour(), Navy) << "Apply takes effect at once";
    }
    click(leaving.ok ? controls(config()).btnOK() : controls(config()).btnCancel());
    ASSERT_FALSE(config().isVisible());

    // The expected colours for every window after leaving, picked from the case.
    const QColor window = leaving.coloursTaken ? Navy : Green;
    const QColor text = leaving.coloursTaken ? White : Yellow;
    EXPECT_EQ(state->preferences.windowColour(), window);
    EXPECT_EQ(state->preferences.textColour(), text);
    EXPECT_EQ(controls(*main).btnNext()->color(), window)
        << "the main window recolours its button when shown";
    EXPECT_EQ(controls(*main).btnNext()->textColor(), text);
    // The configuration dialog itself and its buttons take the same colours, not only the main
    // window.
    EXPECT_EQ(config().palette().color(QPalette::Window), window);
    EXPECT_EQ(controls(config()).btnOK()->color(), window);
    EXPECT_EQ(controls(config()).btnApply()->color(), window);
    EXPECT_EQ(controls(config()).btnApply()->textColor(), text);
    EXPECT_EQ(controls(config()).btnGroups()->textColor(), text);

    // The next showing starts the preview from what was applied.
    openConfig();
    // The preview's palette comes from the colours in effect after leaving, so in
    // CancelForgetsThem it is Green again.
    EXPECT_EQ(controls(config()).gpPreview()->palette().color(QPalette::Window), window);
}

// The name generator turns each case's name into the test's name, so a failure reads as, say,
// Cases/LeavingAfterAColourChoice.ApplyThenOkKeepsThem.
INSTANTIATE_TEST_SUITE_P(Cases, LeavingAfterAColourChoice,
    testing::Values(Leaving {"CancelForgetsThem", false, false, false},
        Leaving {"ApplyThenCancelKeepsThem", true, false, true},
        Leaving {"OkWithoutApplyTakesThem", false, true, true},
        Leaving {"ApplyThenOkKeepsThem", true, true, true}),
    [](const testing::TestParamInfo<Leaving> &info) { return std::string(info.param.name); });

TEST_F(AppearancePage, TheSampleTextShowsWhole)
{
    openAppearance();
    QLabel *sample = controls(config()).lblSample();
    // The text's width plus 2 pixels to spare has to fit inside the label's contents.
    EXPECT_LE(sample->fontMetrics().horizontalAdvance(sample->text()) + 2, sample->contentsRect().width());
    EXPECT_LE(sample->geometry().right(), controls(config()).gpPreview()->contentsRect().right());
}

TEST_F(AppearancePage, CancelledColourDialogChangesNothing)
{
    openAppearance();
    // An invalid QColor makes `chooseColour` reject the dialog, so nothing may count as changed
    // and the preview keeps Green.
    chooseColour(controls(config()).btnFormColor(), QColor());
    EXPECT_FALSE(config().configChanged());
    EXPECT_EQ(controls(config()).gpPreview()->palette().color(QPalette::Window), Green);
}

TEST_F(AppearancePage, ApplyWithAMissingFileSaysSoRemovesTheWallpaperAndStillTakesTheColours)
{
    state->preferences.setWallpaperFile(writePicture(QStringLiteral("old.bmp"), {8, 8}, Qt::red));
    // An 8 by 8 picture stands in the preferences, so the test can see it removed.
    state->preferences.setWallpaperPicture(QImage(8, 8, QImage::Format_RGB32));
    openAppearance();
    chooseColour(controls(config()).btnFormColor(), Navy);
    // The name holds markup characters; the check below requires plain text, so they are shown
    // literally rather than read as formatting.
    const QString missing = appDir() + QStringLiteral("rt<b>gone.gif");
    typeWallpaper(missing);

    Qt::TextFormat format = Qt::RichText;
    // The handler records the box's text format before the box is answered, and the returned text
    // must name the file exactly.
    EXPECT_EQ(apply([&](QWidget *modal) { format = qobject_cast<QMessageBox *>(modal)->textFormat(); }),
        missing + QStringLiteral(" does not exist"));
    EXPECT_EQ(format, Qt::PlainText) << "a name is shown as it is";
    EXPECT_TRUE(controls(config()).txtWallpaper()->text().isEmpty());
    EXPECT_TRUE(state->preferences.settings().wallpaperFile.isEmpty());
    EXPECT_TRUE(state->preferences.wallpaperPicture().isNull());
    EXPECT_TRUE(preview().isNull());
    // Unlike an unreadable picture, a missing file does not stop Apply from taking the chosen
    // colour.
    EXPECT_EQ(state->preferences.windowColour(), Navy);
}

TEST_F(AppearancePage, ApplyWithAnEmptyNameRemovesTheWallpaperWithoutAMessage)
{
    state->preferences.setWallpaperFile(writePicture(QStringLiteral("old.bmp"), {8, 8}, Qt::red));
    openAppearance();
    // Putting the stored name into the name box on opening already counts as a change.
    EXPECT_TRUE(config().configChanged()) << "showing the wallpaper's name is a change";
    EXPECT_FALSE(preview().isNull());
    controls(config()).txtWallpaper()->clear();
    // No wait is needed here: emptying the name clears the preview at once, without a loader.
    EXPECT_TRUE(preview().isNull()) << "emptying the name empties the preview";

    EXPECT_TRUE(apply().isEmpty());
    EXPECT_TRUE(state->preferences.settings().wallpaperFile.isEmpty());
    EXPECT_TRUE(state->preferences.wallpaperPicture().isNull());
}

// A desktop colour stored as the window colour reaches the next-question
// button as its plain low bytes at Apply too, as when the window shows.
TEST_F(AppearancePage, ApplyGivesTheNextButtonTheStoredColourAsItIs)
{
    // Writes a settings file with a window colour, then restarts the program so the colour is read
    // from that file.
    writeBeside(QStringLiteral("zembrel.ini"), "[Color]\r\nForm=-2147483633\r\n");
    restart();
    openAppearance();
    // With the name emptied, Apply reads no picture and shows no message, so only the colour path
    // is tested.
    controls(config()).txtWallpaper()->clear();
    EXPECT_TRUE(apply().isEmpty());
    // The expected colour keeps only the low bytes of the stored value, as the comment above
    // describes.
    EXPECT_EQ(controls(*main).btnNext()->color(), QColor(0x0F, 0x00, 0x00));
}

// A typed name is not previewed while it is typed; once applied, the
// preview shows the wallpaper in use, not the one before.
TEST_F(AppearancePage, ApplyWithATypedNameLoadsTheWallpaperAndThenPreviewsIt)
{
    state->preferences.setWallpaperFile(writePicture(QStringLiteral("old.bmp"), {8, 8}, Qt::red));
    openAppearance();
    // The old 8 by 8 wallpaper is in the preview before any typing.
    ASSERT_EQ(preview().size(), QSize(8, 8));
    const QString name = writePicture(QStringLiteral("Tiles.BMP"), {6, 4}, Qt::blue);
    typeWallpaper(name);
    // The blue picture is 6 by 4, so a different size shows that typing alone did not load it.
    EXPECT_NE(preview().size(), QSize(6, 4)) << "not previewed while typed";
    EXPECT_TRUE(apply().isEmpty());
    EXPECT_EQ(state->preferences.settings().wallpaperFile, name);
    EXPECT_EQ(state->preferences.wallpaperPicture().size(), QSize(6, 4))
        << "an upper-case ending reads like a lower-case one";
    EXPECT_EQ(state->preferences.wallpaperPicture().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(preview().size(), QSize(6, 4)) << "previewed once applied";
    EXPECT_EQ(preview().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(controls(config()).txtWallpaper()->text(), name);
    // Grabs the whole dialog and reads one pixel, which has to be the new wallpaper's blue right
    // after Apply.
    EXPECT_EQ(config().grab().toImage().pixelColor(3, 3), QColor(Qt::blue)) << "the dialog shows it at once";
}

struct Unreadable
{
    // Names the case in test output.
    const char *name;
    // File name, relative to the program folder, into which text that is no picture is written.
    const char *file;
    // Text the error message has to contain; an empty string is contained in any text, so that
    // case only requires that some message appeared.
    const char *message;
};

void PrintTo(const Unreadable &unreadable, std::ostream *out)
{
    *out << unreadable.name;
}

class UnreadablePicture : public AppearancePage, public testing::WithParamInterface<Unreadable>
{
};

TEST_P(UnreadablePicture, ShowsTheReadersMessageAndLeavesEverythingAsItWas)
{
    // The old wallpaper is 5 by 5 red, both as the stored name and as the stored picture, so it
    // can be recognised afterwards.
    const QString old = writePicture(QStringLiteral("old.bmp"), {5, 5}, Qt::red);
    state->preferences.setWallpaperFile(old);
    state->preferences.setWallpaperPicture(QImage(old));
    openAppearance();
    chooseColour(controls(config()).btnFormColor(), Navy);
    const QString bad = appDir() + QString::fromLatin1(GetParam().file);
    writeBeside(QString::fromLatin1(GetParam().file), QByteArray("this is no picture at all"));
    typeWallpaper(bad);

    // The picture is read on a worker thread; its error comes back to the
    // application's error box.
    const QString shown = apply();
    EXPECT_FALSE(shown.isEmpty()) << "the error box showed";
    EXPECT_TRUE(shown.contains(QString::fromLatin1(GetParam().message))) << shown.toStdString();
    EXPECT_EQ(state->preferences.settings().wallpaperFile, old);
    EXPECT_EQ(state->preferences.wallpaperPicture().size(), QSize(5, 5));
    // A picture that cannot be read stops the whole Apply: even the Navy chosen before it is not
    // stored.
    EXPECT_EQ(state->preferences.windowColour(), Green);
}

// The first case fails on the file's ending; the second has a known ending but contents that are
// not a bitmap.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadablePicture,
    testing::Values(Unreadable {"UnknownEnding", "notes.txt", "Unknown picture file extension (.txt)"},
        Unreadable {"DamagedBitmap", "damaged.bmp", ""}),
    [](const testing::TestParamInfo<Unreadable> &info) { return std::string(info.param.name); });

// What the file dialog showed when it opened, captured before the test changes anything in it.
struct PictureDialogSeen
{
    QString title;
    QStringList filters;
    QString selectedFilter;
    QString folder;
    // The files the dialog had selected on opening, before `pick` selects its own.
    QStringList preset;
};

class PictureDialog : public AppearancePage
{
protected:
    // Opens the picture dialog and picks `chosen` in it.
    PictureDialogSeen pick(const QString &chosen)
    {
        // `seen` is filled inside the handler, so it stays empty if no file dialog opens.
        PictureDialogSeen seen;
        ModalWatcher watcher([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            // The folder is stored as an absolute path so that tests can compare it with QDir
            // paths.
            seen = {dialog->windowTitle(), dialog->nameFilters(), dialog->selectedNameFilter(),
                dialog->directory().absolutePath(), dialog->selectedFiles()};
            // The name box has the focus once the dialog shows, and a file
            // selected while it has is not written into it: the box would
            // keep the name the dialog opened with, or none.
            auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // The lookup by object name relies on Qt's own widget-based file dialog; a dialog
            // without that box fails here.
            ASSERT_NE(nameBox, nullptr);
            nameBox->clearFocus();
            dialog->selectFile(chosen);
            // QFileDialog makes `accept` protected; calling it through QDialog is allowed and
            // still runs the file dialog's own accept.
            static_cast<QDialog *>(dialog)->accept(); // as the Open button does
        });
        click(controls(config()).btnWallpaper());
        EXPECT_EQ(watcher.seen(), 1);
        // Picking a file loads it for the preview, so the helper waits before returning.
        waitForWallpapers();
        return seen;
    }
};

TEST_F(PictureDialog, OpensBesideTheProgramWithItsFilterAndPreviewsThePick)
{
    // The folder exists before the page opens, and with no wallpaper set the dialog is expected to
    // start in it.
    QDir().mkpath(appDir() + QStringLiteral("wallpaper"));
    openAppearance();
    const QString small = writePicture(QStringLiteral("wallpaper/small.bmp"), {20, 10}, Qt::darkCyan);
    const PictureDialogSeen seen = pick(small);

    EXPECT_EQ(seen.title, QStringLiteral("Select a Wallpaper Graphic"));
    // Exactly seven filter entries are expected.
    ASSERT_EQ(seen.filters.size(), 7);
    // The learner reads the descriptions as written, the first one chosen.
    EXPECT_EQ(seen.selectedFilter, QStringLiteral("All Supported Graphic Files"));
    // The description keeps its own bracketed list of endings, and a second bracket follows it;
    // nothing after that second bracket is checked.
    EXPECT_TRUE(seen.filters.at(2).startsWith(QStringLiteral("JPEG Image File (*.jpg;*.jpeg) (")));
    EXPECT_EQ(seen.folder, QDir(appDir() + QStringLiteral("wallpaper")).absolutePath());

    EXPECT_EQ(controls(config()).txtWallpaper()->text(), small);
    EXPECT_EQ(preview().size(), QSize(20, 10));
    EXPECT_TRUE(config().configChanged());
    // Picking fills the name and the preview only; the preferences change only at Apply.
    EXPECT_TRUE(state->preferences.settings().wallpaperFile.isEmpty()) << "picking only previews";
}

TEST_F(PictureDialog, StartsInTheWallpapersFolderWithItsNameAndIgnoresAMissingPick)
{
    QDir().mkpath(appDir() + QStringLiteral("elsewhere"));
    const QString current = writePicture(QStringLiteral("elsewhere/current.bmp"), {3, 3}, Qt::red);
    state->preferences.setWallpaperFile(current);
    state->preferences.setWallpaperPicture(QImage(current));
    openAppearance();
    // none.jpg is never written, so this pick names a file that does not exist.
    const PictureDialogSeen seen = pick(appDir() + QStringLiteral("elsewhere/none.jpg"));

    EXPECT_EQ(seen.folder, QDir(appDir() + QStringLiteral("elsewhere")).absolutePath());
    // The dialog opens with the current wallpaper already selected.
    EXPECT_EQ(seen.preset, QStringList(current));
    EXPECT_TRUE(controls(config()).txtWallpaper()->text().isEmpty()) << "a missing file is not named";
    // The picture shown is still the current 3 by 3 wallpaper, not an empty preview.
    EXPECT_EQ(preview().size(), QSize(3, 3)) << "the preview shows the current wallpaper";
}

// Names typed in the picture dialog bring up a list of completions; the
// dialog closed by Enter or Open takes that list with it, so the learner's
// next click reaches the window below.
TEST_F(PictureDialog, ClosesWithItsListOfCompletions)
{
    QDir().mkpath(appDir() + QStringLiteral("wallpaper"));
    // Three names that share a beginning, so typing "sma" has several completions to offer.
    for (const char *name : {"small.bmp", "smaller.bmp", "smallest.bmp"})
        writePicture(QStringLiteral("wallpaper/") + QLatin1StringView(name), {4, 4}, Qt::red);
    openAppearance();
    // A QPointer becomes null if the popup is deleted, so the checks after the dialog closes never
    // touch a freed widget.
    QPointer<QWidget> completions;
    ModalWatcher watcher([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameBox, nullptr);
        ASSERT_TRUE(nameBox->completer());
        nameBox->setFocus();
        QTest::keyClicks(nameBox, QStringLiteral("sma"));
        // Completions appear asynchronously, so this waits up to 3 seconds for the popup.
        ASSERT_TRUE(QTest::qWaitFor([&] { return nameBox->completer()->popup()->isVisible(); }, 3000))
            << "no completions shown";
        completions = nameBox->completer()->popup();
        static_cast<QDialog *>(dialog)->accept();
    });
    click(controls(config()).btnWallpaper());
    EXPECT_EQ(watcher.seen(), 1);
    ASSERT_TRUE(completions);
    EXPECT_FALSE(completions->isVisible());
    // No popup may stay active and take the next click meant for the window below.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(AppearancePage, PreviewSitsInTheMiddleOfItsBoxOrAtTheTopLeftWhenLarger)
{
    state->preferences.setWallpaperFile(writePicture(QStringLiteral("small.bmp"), {20, 10}, Qt::red));
    openAppearance();
    // The viewport size is read rather than assumed, so the expected position follows whatever
    // size the box has.
    const QSize box = controls(config()).scrBox()->viewport()->size();
    // A 20 by 10 picture is centred by halving what is left over; with a 150 by 100 viewport it
    // would sit at 65, 45.
    EXPECT_EQ(controls(config()).imgPreview()->geometry(),
        QRect((box.width() - 20) / 2, (box.height() - 10) / 2, 20, 10));

    // Only the name is changed in the preferences; closing and reopening the dialog makes the page
    // read this larger file afresh.
    state->preferences.setWallpaperFile(writePicture(QStringLiteral("large.bmp"), {300, 200}, Qt::blue));
    click(controls(config()).btnCancel());
    openConfig();
    waitForWallpapers();
    // A picture larger than the box sits at its top left, and both scroll bars are needed to reach
    // the rest of it.
    EXPECT_EQ(controls(config()).imgPreview()->geometry(), QRect(0, 0, 300, 200));
    EXPECT_TRUE(controls(config()).scrBox()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(controls(config()).scrBox()->verticalScrollBar()->isVisible());
}

} // namespace
