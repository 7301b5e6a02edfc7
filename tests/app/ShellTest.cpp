#include "DocumentCatcher.h"
#include "ModalWatcher.h"
#include "ZembrelApplication.h"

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
    for (const Case &c :
        {Case {"Unable to write to /tmp/a b/zembrel.ini", "Unable to write to /tmp/a b/zembrel.ini."},
            Case {"Already ends in a stop.", "Already ends in a stop."},
            Case {"Ends in a bracket)", "Ends in a bracket)"}, // ')' sorts before '.'
            Case {"Ends in a digit 7", "Ends in a digit 7."},
            Case {"Ends in a question?", "Ends in a question?."}, Case {"", ""}})
        EXPECT_EQ(
            ZembrelApplication::errorBoxText(QString::fromLatin1(c.message)), QString::fromLatin1(c.shown))
            << c.message;
}

TEST(ErrorBox, ShowsAnErrorEscapingAHandlerAndTheProgramGoesOn)
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Save"), &window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] {
        ++clicks;
        throw std::runtime_error("Unable to write to /nowhere/results.dat");
    });
    window.show();

    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalWatcher watcher([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        icon = box->icon();
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_EQ(watcher.lastText(), QStringLiteral("Unable to write to /nowhere/results.dat."));
    EXPECT_EQ(caption, QStringLiteral("Element Zembrel Plus"));
    EXPECT_EQ(icon, QMessageBox::Critical);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2) << "the program carries on after the error";
}

TEST(LaunchDocument, HandsNamesOverWholeAndAddressesAsTheyAre)
{
    DocumentCatcher catcher;
    LaunchDocument(QStringLiteral("/home/learner/My Programs/zembrel/help/help.htm"));
    LaunchDocument(QStringLiteral("mailto:zembrel@example.org"));
    LaunchDocument(QStringLiteral("https://www.example.org/zembrel/"));
    LaunchDocument(QStringLiteral("/tmp/odd;name`$(rm -rf ~)`.htm"));
    ASSERT_EQ(catcher.opened.size(), 4);
    EXPECT_EQ(
        catcher.opened[0].toLocalFile(), QStringLiteral("/home/learner/My Programs/zembrel/help/help.htm"));
    EXPECT_EQ(catcher.opened[1].toString(), QStringLiteral("mailto:zembrel@example.org"));
    EXPECT_EQ(catcher.opened[2].toString(), QStringLiteral("https://www.example.org/zembrel/"));
    EXPECT_TRUE(catcher.opened[3].isLocalFile());
    EXPECT_EQ(catcher.opened[3].toLocalFile(), QStringLiteral("/tmp/odd;name`$(rm -rf ~)`.htm"));
}

} // namespace
