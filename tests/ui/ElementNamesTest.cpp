#include "ConfigFixture.h"
#include "ModalWatcher.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// The program with its name sets beside it, as the build puts them.
class ElementNames : public ConfigFixture
{
protected:
    void copyNameSets()
    {
        const QDir shipped(QStringLiteral(NAMES_DIR));
        QDir().mkpath(appDir() + QStringLiteral("names"));
        for (const QString &file : shipped.entryList({QStringLiteral("*.dat")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(file), appDir() + QStringLiteral("names/") + file));
    }

    // On the Skins page, by the keyboard, then OK.
    void chooseNames(const QString &label)
    {
        openConfig();
        click(controls(config()).btnSkins());
        QComboBox *names = controls(config()).cboElementNames();
        names->setFocus();
        QTest::keyClick(names, Qt::Key_Home);
        for (int step = 0; step < names->count() && names->currentText() != label; ++step)
            QTest::keyClick(names, Qt::Key_Down);
        ASSERT_EQ(names->currentText(), label);
        click(controls(config()).btnOK());
    }

    QStringList namesListed() const
    {
        QStringList entries;
        const QComboBox *list = controls(*main).cboEName();
        for (int index = 0; index < list->count(); ++index)
            entries << list->itemText(index);
        return entries;
    }
};

TEST_F(ElementNames, GermanNamesReachTheListsTheGridAndTheTypedAnswer)
{
    copyNameSets();
    chooseNames(QStringLiteral("Deutsch"));
    EXPECT_EQ(state->preferences.settings().elementNames, "de");
    EXPECT_TRUE(namesListed().contains(QStringLiteral("Wasserstoff")));
    EXPECT_FALSE(namesListed().contains(QStringLiteral("Hydrogen")));
    EXPECT_EQ(config().elementButton(26)->statusTip(), QStringLiteral("Eisen"));
    EXPECT_EQ(config().elementButton(26)->text(), QStringLiteral("Fe"));

    ASSERT_EQ(askTypedNameOf({26}), 26);
    const MainWindowControls on = controls(*main);
    EXPECT_EQ(on.lblQnElement()->text(), QStringLiteral("Fe"));
    QTest::keyClicks(on.txtResponse(), QStringLiteral("eisen"));
    QTest::keyClick(on.txtResponse(), Qt::Key_Return);
    EXPECT_EQ(state->counters.Correct, 1);
}

TEST_F(ElementNames, TheStoredChoiceIsAppliedAtStartAndTheLearnersCorrectionsWin)
{
    copyNameSets();
    writeBeside(QStringLiteral("zembrel.ini"), "[Learning]\r\nElement Names=fr\r\n");
    writeBeside(QStringLiteral("correct.dat"), "[26]\r\nName=Fer blanc\r\n");
    restart();
    EXPECT_EQ(state->elements[1].Name.view(), "Hydrog\xe8ne");
    EXPECT_EQ(state->elements[26].Name.view(), "Fer blanc");
    EXPECT_TRUE(namesListed().contains(QStringLiteral("Hydrog\u00e8ne")));

    chooseNames(QStringLiteral("English"));
    EXPECT_EQ(state->elements[1].Name.view(), "Hydrogen");
    EXPECT_EQ(state->elements[26].Name.view(), "Fer blanc");
    EXPECT_EQ(config().elementButton(1)->statusTip(), QStringLiteral("Hydrogen"));
}

TEST_F(ElementNames, TheOldEnglishTableBringsBackThePlaceholderNames)
{
    copyNameSets();
    chooseNames(QStringLiteral("English, before 2016"));
    EXPECT_EQ(config().elementButton(118)->text(), QStringLiteral("Uuo"));
    EXPECT_EQ(config().elementButton(118)->statusTip(), QStringLiteral("Ununoctium"));
    EXPECT_EQ(state->elements[73].Name.view(), "Tantalium");
}

TEST_F(ElementNames, ASetThatIsMissingIsToldAndTheEnglishNamesStay)
{
    ModalWatcher watcher;
    chooseNames(QStringLiteral("Deutsch"));
    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_TRUE(watcher.lastText().contains(QStringLiteral("de.dat"))) << watcher.lastText().toStdString();
    EXPECT_EQ(state->elements[1].Name.view(), "Hydrogen");
    EXPECT_FALSE(config().isVisible()) << "the rest of the choices are applied";
}

} // namespace
