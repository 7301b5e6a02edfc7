/*
 * Builds a demonstration window of three columns: every check box look in its four states, check
 * boxes as a coloured quiz window uses them, and a grid of colour buttons. Small helpers create
 * each control with its parent, caption and state, and colour buttons also get a fixed size.
 * Colours, fonts and groups are set on the parents or on each control, so the gallery shows how
 * palette roles and group indexes reach the controls.
 */
#include "ControlsGallery.h"

#include "ShieldPicture.h"
#include "dxfCheckBox.h"
#include "dxfColorButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    // A pixel size keeps the text the same height in pixels whatever the screen's point scaling.
    font.setPixelSize(pixels);
    return font;
}

TdxfCheckBox *checkBox(QWidget *parent, const QString &caption, bool checked)
{
    auto *box = new TdxfCheckBox(parent);
    box->setCaption(caption);
    box->setChecked(checked);
    return box;
}

TdxfColorButton *colorButton(QWidget *parent, const QString &caption, const QColor &color, QSize size)
{
    auto *button = new TdxfColorButton(parent);
    button->setCaption(caption);
    button->setColor(color);
    // A fixed size makes the layout ignore sizeHint(), so every button shows at exactly the given
    // size.
    button->setFixedSize(size);
    return button;
}

} // namespace

ControlsGallery::ControlsGallery(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Element Zembrel Plus — controls"));
    // Children inherit this font unless they set their own, as the "?" button and the larger box
    // below do.
    setFont(pixelFont(QStringLiteral("DejaVu Sans"), 11));
    auto *columns = new QHBoxLayout(this);
    columns->addWidget(boxLooks());
    columns->addWidget(boxUses());
    columns->addWidget(buttons());
}

QWidget *ControlsGallery::boxLooks()
{
    auto *group = new QGroupBox(QStringLiteral("Check box looks"));
    auto *grid = new QGridLayout(group);
    const QStringList heads {QStringLiteral("Unchecked"), QStringLiteral("Checked"),
        QStringLiteral("Disabled"), QStringLiteral("Disabled, checked")};
    for (int column = 0; column < heads.size(); ++column)
        grid->addWidget(new QLabel(heads.at(column)), 0, column);
    // Row 0 holds the headings, so each style takes the row with its own number.
    for (int style = 1; style <= 14; ++style) {
        for (int column = 0; column < 4; ++column) {
            // Odd columns are checked and columns 2 and 3 are disabled, which matches the
            // headings' order.
            auto *box = checkBox(group, QStringLiteral("Style %1").arg(style), column % 2 == 1);
            box->setBoxStyle(style);
            box->setEnabled(column < 2);
            grid->addWidget(box, style, column);
        }
    }
    return group;
}

QWidget *ControlsGallery::boxUses()
{
    auto *column = new QWidget;
    auto *stack = new QVBoxLayout(column);

    // The main window's colours: green, with yellow Verdana-like text.
    auto *quiz = new QGroupBox(QStringLiteral("On a coloured window"));
    // Without autoFillBackground the group box would not paint its Window colour.
    quiz->setAutoFillBackground(true);
    QPalette green = quiz->palette();
    green.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
    green.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
    // Set on the parent so that children which take their text colour from ButtonText, such as the
    // "?" button, inherit the yellow.
    green.setColor(QPalette::ButtonText, QColor(0xFF, 0xFF, 0x00));
    quiz->setPalette(green);
    auto *quizLayout = new QVBoxLayout(quiz);
    auto *flash = checkBox(quiz, QStringLiteral("Flash Effect"), true);
    auto *tricky = checkBox(quiz, QStringLiteral("Tricky"), false);
    quizLayout->addWidget(flash);
    quizLayout->addWidget(tricky);

    auto *choices = new QGroupBox(QStringLiteral("Choices"));
    // QPalette built from one colour derives the other roles from it; autoFillBackground paints it
    // over the green.
    choices->setPalette(QPalette(QColor(0xD4, 0xD0, 0xC8)));
    choices->setAutoFillBackground(true);
    auto *choiceLayout = new QVBoxLayout(choices);
    const QStringList answers {QStringLiteral("Hydrogen"), QStringLiteral("Helium"),
        QStringLiteral("Lithium"), QStringLiteral("Beryllium"), QStringLiteral("Boron")};
    for (const QString &answer : answers) {
        // All five share group 1 and only Helium starts checked.
        auto *box = checkBox(choices, answer, answer == answers.at(1));
        box->setGroupIndex(1);
        box->setTextColor(QColor(0x00, 0x00, 0x80));
        choiceLayout->addWidget(box);
    }
    quizLayout->addWidget(choices);

    auto *next = colorButton(quiz, QStringLiteral("?"), QColor(0x00, 0x80, 0x00), QSize(120, 28));
    // A 27-pixel font inside a 28-pixel-high button shows how a large caption fits into a small
    // oval.
    next->setFont(pixelFont(QStringLiteral("DejaVu Sans"), 27));
    quizLayout->addWidget(next);
    stack->addWidget(quiz);

    auto *others = new QGroupBox(QStringLiteral("Other boxes"));
    auto *otherLayout = new QVBoxLayout(others);
    auto *left = checkBox(others, QStringLiteral("Box at the right"), true);
    left->setAlignment(TdxfCheckBox::taLeftJustify);
    left->setBoxStyle(6);
    otherLayout->addWidget(left);
    // Two boxes, one unchecked and one checked, so that each of the two own pictures is seen.
    for (const bool checked : {false, true}) {
        auto *own = checkBox(others, QStringLiteral("Own pictures"), checked);
        own->setGlyphChecked(tickGlyph(16));
        own->setGlyphUnChecked(crossGlyph(16));
        otherLayout->addWidget(own);
    }
    auto *stays = checkBox(others, QStringLiteral("Stays checked (group -1)"), false);
    // A negative index is still a group, unlike 0.
    stays->setGroupIndex(-1);
    stays->setBoxStyle(3);
    otherLayout->addWidget(stays);
    auto *big = checkBox(others, QStringLiteral("Larger font"), true);
    big->setBoxStyle(12);
    big->setFont(pixelFont(QStringLiteral("DejaVu Serif"), 19));
    otherLayout->addWidget(big);
    stack->addWidget(others);
    stack->addStretch();
    return column;
}

QWidget *ControlsGallery::buttons()
{
    auto *group = new QGroupBox(QStringLiteral("Colour buttons"));
    auto *grid = new QGridLayout(group);
    const QList<QPair<QString, QColor>> colours {
        {QStringLiteral("White"), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("Green"), QColor(0x00, 0x80, 0x00)},
        {QStringLiteral("Navy"), QColor(0x00, 0x00, 0x80)},
        {QStringLiteral("Red"), QColor(0xE0, 0x20, 0x20)},
        {QStringLiteral("Teal"), QColor(0x00, 0x80, 0x80)},
        {QStringLiteral("Silver"), QColor(0xC0, 0xC0, 0xC0)},
    };
    for (qsizetype n = 0; n < colours.size(); ++n) {
        auto *button = colorButton(group, colours.at(n).first, colours.at(n).second, QSize(100, 40));
        // Red (0xE0, 0x20, 0x20) has lightness (224 + 32) / 2 = 128, which is not above 128, so it
        // gets white text; Silver at 192 and White get black.
        const bool light = colours.at(n).second.lightness() > 128;
        button->setTextColor(light ? Qt::black : Qt::white);
        // Two per row, so the six colours fill rows 0 to 2.
        grid->addWidget(button, static_cast<int>(n / 2), static_cast<int>(n % 2));
    }

    const QList<QPair<TdxfColorButton::TdxfButtonLayout, QString>> sides {
        {TdxfColorButton::dxfGlyphLeft, QStringLiteral("Glyph\nleft")},
        {TdxfColorButton::dxfGlyphRight, QStringLiteral("Glyph right,\nlines to the right\nedge")},
        {TdxfColorButton::dxfGlyphTop, QStringLiteral("Glyph top")},
        {TdxfColorButton::dxfGlyphBottom, QStringLiteral("Glyph bottom")},
    };
    for (qsizetype n = 0; n < sides.size(); ++n) {
        auto *button = colorButton(group, sides.at(n).second, QColor(0xF0, 0xD0, 0x60), QSize(130, 64));
        button->setGlyph(arrowGlyph(16));
        button->setGlyphPosition(sides.at(n).first);
        // The four glyph positions take rows 3 and 4, under the colour rows.
        grid->addWidget(button, 3 + static_cast<int>(n / 2), static_cast<int>(n % 2));
    }

    auto *held =
        colorButton(group, QStringLiteral("Shown pressed"), QColor(0x60, 0x90, 0xE0), QSize(120, 44));
    // A non-zero group is needed here, because setDown(true) on a plain button is turned into a
    // release.
    held->setGroupIndex(7);
    held->setDown(true);
    grid->addWidget(held, 5, 0);
    auto *disabled = colorButton(group, QStringLiteral("Disabled"), QColor(0x60, 0x90, 0xE0), QSize(120, 44));
    disabled->setEnabled(false);
    grid->addWidget(disabled, 5, 1);

    grid->addWidget(new QLabel(QStringLiteral("A latched group (index -1, no all-up):")), 6, 0, 1, 2);
    auto *tabs = new QWidget(group);
    auto *tabLayout = new QHBoxLayout(tabs);
    for (const QString &caption :
        {QStringLiteral("Elements"), QStringLiteral("Skins"), QStringLiteral("Groups")}) {
        auto *tab = colorButton(tabs, caption, QColor(0x00, 0x80, 0x00), QSize(75, 25));
        tab->setTextColor(QColor(0xFF, 0xFF, 0x00));
        tab->setGroupIndex(-1);
        // Only Elements starts latched; setDown(false) on the others returns early because their
        // faces already show up.
        tab->setDown(caption == QStringLiteral("Elements"));
        tabLayout->addWidget(tab);
    }
    // The tab row spans both columns under its label in row 6.
    grid->addWidget(tabs, 7, 0, 1, 2);
    return group;
}
