/*
 * Tests the error reporting declared in ErrorBox.h. errorBoxText finishes a message with a full
 * stop, and showErrorBox opens a box with that text. reportingErrors either wraps a member
 * function for a signal or runs a callable and returns whether it finished. ModalWatcher plays the
 * user: it counts the modal boxes that open and hands each one to a callback that reads its
 * caption, icon, buttons and text format.
 */
#include "ErrorBox.h"
#include "ModalWatcher.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ErrorBox, AddsAFullStopOnlyAfterCharactersSortingAfterOne)
{
    struct Case
    {
        const char *message;
        const char *shown;
    };
    // A stop is added only when the last character's code is above '.'. So "7" and "?" get one,
    // ")" sorts below and gets none, "." is equal and is not doubled, and an empty message stays
    // empty.
    for (const Case &c :
        {Case {"Unable to write to /tmp/a b/zembrel.ini", "Unable to write to /tmp/a b/zembrel.ini."},
            Case {"Already ends in a stop.", "Already ends in a stop."},
            Case {"Ends in a bracket)", "Ends in a bracket)"}, // ')' sorts before '.'
            Case {"Ends in a digit 7", "Ends in a digit 7."},
            Case {"Ends in a question?", "Ends in a question?."}, Case {"", ""}})
        EXPECT_EQ(errorBoxText(QString::fromLatin1(c.message)), QString::fromLatin1(c.shown)) << c.message;
}

class Saver : public QPushButton
{
public:
    Saver()
        : QPushButton(QStringLiteral("Save"))
    {
        // The wrapped slot catches what save throws, so the exception never leaves the clicked
        // signal and the button keeps working for a second click.
        connect(this, &QPushButton::clicked, this, reportingErrors(this, &Saver::save));
    }
    int saves = 0;
    // Counts runs that got past the throw; the test expects it to stay 0.
    int finished = 0;

private:
    void save()
    {
        ++saves;
        throw std::runtime_error("Unable to write to /nowhere/results.dat");
        ++finished;
    }
};

TEST(ErrorBox, ShowsAnErrorOfAHandlerAndTheProgramGoesOn)
{
    Saver button;
    button.show();

    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalWatcher watcher([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // A failed ASSERT here returns only from the lambda, so the caption and icon checks after
        // the click fail instead of the test stopping.
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        icon = box->icon();
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_EQ(watcher.lastText(), QStringLiteral("Unable to write to /nowhere/results.dat."));
    EXPECT_EQ(caption, QStringLiteral("Element Zembrel Plus"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(button.finished, 0) << "the error ends the handler there";

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(button.saves, 2) << "the program carries on after the error";
}

// A folder's name is shown as it is, however much it looks like markup.
TEST(ErrorBox, ShowsFileNamesAsPlainText)
{
    const QString message = QStringLiteral("Unable to read /home/rt<b>bold/zembrel.ini");
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    ModalWatcher watcher([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // The text is kept only when the label is plain text, so a rich-text label leaves it empty
        // and fails the comparison below.
        shown = label->textFormat() == Qt::PlainText ? label->text() : QString();
    });
    showErrorBox(message);
    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, message + QLatin1Char('.'));
}

TEST(ErrorBox, SaysWhetherTheHandlerRanToItsEnd)
{
    ModalWatcher watcher([](QWidget *) {});
    EXPECT_TRUE(reportingErrors([] {}));
    EXPECT_EQ(watcher.seen(), 0);
    // A thrown value that is no standard exception gets the generic message.
    EXPECT_FALSE(reportingErrors([] { throw 7; }));
    EXPECT_EQ(watcher.lastText(), QStringLiteral("An unexpected error occurred."));
}

} // namespace
