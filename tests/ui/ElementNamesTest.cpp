/*
 * Drives the configuration and main windows to check element name sets. The fixture copies the
 * shipped set files beside the program, picks a set on the Skins page by keyboard, confirms with
 * OK, then reads the main window's name list. Tests check that a chosen set reaches the lists, the
 * grid's captions and tips, and typed answers. They also check that a stored choice is applied at
 * restart with the learner's corrections in correct.dat winning, that labels fit in each installed
 * font, and that a missing or empty set raises one message and keeps the English names.
 */
#include "ConfigFixture.h"
#include "ModalWatcher.h"
#include "NameOrder.h"
#include "NameSets.h"
#include "SelectionSection.h"
#include "TableText.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyleOptionComboBox>

namespace {

// The box around the label that `list` shows closed: the pixels of its text
// field that differ from the field's first column, which the label never
// reaches, row by row, so a shaded face counts as ground.
QRect labelInkOf(QComboBox *list)
{
    // The option is initialised from the widget, so subControlRect gives the edit-field area for
    // this style and size.
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    // Only the field is grabbed, and RGB32 makes pixel values comparable as plain colours.
    const QImage image = list->grab(field).toImage().convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        // Column 0 is each row's ground, so scanning starts at 1. Comparing within a row lets a
        // shaded face count as ground. The union of 1x1 rectangles grows to the ink's bounding box
        // and stays empty if no pixel differs.
        for (int x = 1; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The program with its name sets beside it, as the build puts them.
class ElementNames : public ConfigFixture
{
protected:
    void copyNameSets()
    {
        // Only .dat files from the NAMES_DIR folder are copied, into a names folder beside the
        // program.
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
        // Home goes to the first entry, then Down is pressed at most count times until the label
        // shows. If the label is absent, the assertion fails instead of looping.
        QTest::keyClick(names, Qt::Key_Home);
        for (int step = 0; step < names->count() && names->currentText() != label; ++step)
            QTest::keyClick(names, Qt::Key_Down);
        ASSERT_EQ(names->currentText(), label);
        click(controls(config()).btnOK());
    }

    QStringList namesListed() const
    {
        QStringList entries;
        // Entries are read in the order the main window's list holds them.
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
    // The choice is stored as the short code "de", not as the label.
    EXPECT_EQ(state->preferences.settings().elementNames, "de");
    EXPECT_TRUE(namesListed().contains(QStringLiteral("Wasserstoff")));
    EXPECT_FALSE(namesListed().contains(QStringLiteral("Hydrogen")));
    EXPECT_EQ(config().elementButton(26)->statusTip(), QStringLiteral("Eisen"));
    EXPECT_EQ(config().elementButton(26)->text(), QStringLiteral("Fe"));

    // Element 26 is shown by its symbol, and the answer is typed in lower case yet still counted
    // correct.
    ASSERT_EQ(askTypedNameOf({26}), 26);
    const MainWindowControls on = controls(*main);
    EXPECT_EQ(on.lblQnElement()->text(), QStringLiteral("Fe"));
    QTest::keyClicks(on.txtResponse(), QStringLiteral("eisen"));
    QTest::keyClick(on.txtResponse(), Qt::Key_Return);
    EXPECT_EQ(state->counters.Correct, 1);
}

TEST_F(ElementNames, FrenchNamesAreListedInFrenchOrderAsTheSetGivesThem)
{
    copyNameSets();
    chooseNames(QStringLiteral("Fran\u00e7ais"));
    const QStringList listed = namesListed();
    const qsizetype tin = listed.indexOf(QStringLiteral("\u00c9tain"));
    ASSERT_GT(tin, 0);
    EXPECT_EQ(listed[tin - 1], QStringLiteral("Cuivre"));
    ASSERT_LT(tin + 1, listed.size()) << "\u00c9tain is listed after Zinc";
    EXPECT_EQ(listed[tin + 1], QStringLiteral("Fer"));
    QStringList ordered;
    // The expected order is built from the same set through nameOrder and buildAnswerLists, then
    // converted from table text.
    for (const std::string &name : buildAnswerLists(state->elements, nameOrder(findNameSet("fr"))).names)
        ordered << fromTableText(name);
    EXPECT_EQ(listed, ordered) << "the list keeps the order it is given";
}

TEST_F(ElementNames, TheStoredChoiceIsAppliedAtStartAndTheLearnersCorrectionsWin)
{
    copyNameSets();
    // Both files are written beside the program before restart, so the new state reads them at
    // start.
    writeBeside(QStringLiteral("zembrel.ini"), "[Learning]\r\nElement Names=fr\r\n");
    writeBeside(QStringLiteral("correct.dat"), "[26]\r\nName=Fer blanc\r\n");
    restart();
    // Element names are held as single-byte text, so è is the byte 0xE8 here and U+00E8 in the
    // list.
    EXPECT_EQ(state->elements[1].Name.view(), "Hydrog\xe8ne");
    EXPECT_EQ(state->elements[26].Name.view(), "Fer blanc");
    EXPECT_TRUE(namesListed().contains(QStringLiteral("Hydrog\u00e8ne")));

    chooseNames(QStringLiteral("English"));
    EXPECT_EQ(state->elements[1].Name.view(), "Hydrogen");
    // The correction for element 26 survives the switch back to English.
    EXPECT_EQ(state->elements[26].Name.view(), "Fer blanc");
    EXPECT_EQ(config().elementButton(1)->statusTip(), QStringLiteral("Hydrogen"));
}

// In a language whose set gives element 117 the name its chemists
// recommend, the form of the set's first source is another spelling of it.
TEST_F(ElementNames, TheCataloguesFormOfAFrenchNameIsAnotherSpelling)
{
    copyNameSets();
    writeBeside(QStringLiteral("zembrel.ini"),
        "[Options]\r\nTest Type=0\r\nQn Type=0\r\n" + selectionSection(115, 118) +
            "[Learning]\r\nElement Names=fr\r\nAccept Other Spellings=1\r\n");
    restart();
    ASSERT_EQ(state->elements[117].Name.view(), "Tennesse");
    // At most 20 questions are asked to reach element 117; the assertion below stops the test if
    // it never comes.
    for (int question = 0; question < 20 && state->engine().LastElement() != 117; ++question)
        main->btnNextClick();
    ASSERT_EQ(state->engine().LastElement(), 117);
    QLineEdit *box = controls(*main).txtResponse();
    QTest::keyClicks(box, QStringLiteral("tennessine"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(state->counters.Correct, 1);
    // The answer shown is the set's name, not the spelling the learner typed.
    EXPECT_EQ(controls(*main).lblAnswer()->text(), QStringLiteral("Tennesse")) << "no older name";
}

TEST_F(ElementNames, TheOldEnglishTableBringsBackThePlaceholderNames)
{
    copyNameSets();
    chooseNames(QStringLiteral("English, placeholder names"));
    EXPECT_EQ(config().elementButton(118)->text(), QStringLiteral("Uuo"));
    EXPECT_EQ(config().elementButton(118)->statusTip(), QStringLiteral("Ununoctium"));
    EXPECT_EQ(state->elements[73].Name.view(), "Tantalium");
}

// Arial is drawn by the first of its stand-ins that is installed (see
// DesignFonts); the caption and every set's label must show whole in each.
TEST_F(ElementNames, TheSkinsPageShowsTheCaptionAndEverySetsLabelWholeInEachStandInForArial)
{
    openConfig();
    click(controls(config()).btnSkins());
    QLabel *caption = controls(config()).lblElementNames();
    QComboBox *names = controls(config()).cboElementNames();
    int tried = 0;
    for (const QString &family : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (!QFontDatabase::hasFamily(family))
            continue;
        ++tried;
        // The combo's font is copied, so size and style stay and only the family changes.
        QFont font = names->font();
        font.setFamily(family);
        caption->setFont(font);
        names->setFont(font);
        // The caption's text advance must fit within its contents width.
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->contentsRect().width())
            << family.toStdString();
        // The same list with room to spare shows what whole looks like.
        QComboBox roomy;
        roomy.setFont(font);
        roomy.setPalette(names->palette());
        // Twice the width, with the same height, font and palette, so the same label drawn here
        // shows its full ink box.
        roomy.resize(names->width() * 2, names->height());
        for (int index = 0; index < names->count(); ++index) {
            const QString label = names->itemText(index);
            names->setCurrentIndex(index);
            roomy.clear();
            roomy.addItem(label);
            const std::string what = (label + QStringLiteral(" in ") + family).toStdString();
            const QRect whole = labelInkOf(&roomy);
            ASSERT_FALSE(whole.isEmpty()) << what;
            // Sizes are compared, not positions, because the two fields differ in width; a clipped
            // label has a smaller ink box.
            EXPECT_EQ(labelInkOf(names).size(), whole.size()) << what << " is cut";
        }
    }
    // Fails when neither family is installed, so the test cannot pass by skipping every font.
    EXPECT_GT(tried, 0) << "no stand-in for Arial is installed";
}

// A set file missing, or present but naming no element, as a damaged copy
// of the program may have it.
TEST_F(ElementNames, ASetThatIsMissingOrNamesNoElementIsToldAndTheEnglishNamesStay)
{
    // A null content writes no file, leaving the set missing. The second content gives element 1
    // an empty name, so the set names no element.
    for (const QByteArray &content :
        {QByteArray(), QByteArray("[1]\r\nName=\r\n[Deutsch]\r\nName=Wasserstoff\r\n")}) {
        if (!content.isNull()) {
            QDir().mkpath(appDir() + QStringLiteral("names"));
            writeBeside(QStringLiteral("names/de.dat"), content);
            // The program is restarted after the file is written.
            restart();
        }
        // The watcher counts modal boxes shown while choosing. Exactly one is expected, and it
        // must name de.dat.
        ModalWatcher watcher;
        chooseNames(QStringLiteral("Deutsch"));
        const std::string what = content.isNull() ? "missing" : "naming no element";
        EXPECT_EQ(watcher.seen(), 1) << what;
        EXPECT_TRUE(watcher.lastText().contains(QStringLiteral("de.dat")))
            << watcher.lastText().toStdString();
        EXPECT_EQ(state->elements[1].Name.view(), "Hydrogen") << what;
        EXPECT_TRUE(namesListed().contains(QStringLiteral("Hydrogen"))) << what;
        // The configuration window still closes after the failed set.
        EXPECT_FALSE(config().isVisible()) << "the rest of the choices are applied";
    }
}

} // namespace
