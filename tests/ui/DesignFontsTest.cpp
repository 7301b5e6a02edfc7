#include "DesignFonts.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Made-up faces, so that no font a machine happens to have changes the
// answer; DejaVu Sans is the one font the tests can count on.
TEST(DesignFonts, AskForTheFirstInstalledOfTheFontAndItsSubstitutes)
{
    const QString withStandIn = QStringLiteral("Zembrel Test Face");
    const QString withoutStandIn = QStringLiteral("Zembrel Lone Face");
    QFont::insertSubstitutions(withStandIn, {QStringLiteral("No Such Face"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(withoutStandIn, {QStringLiteral("No Such Face")});
    const struct
    {
        const char *asked;
        const char *family;
    } cases[] = {
        {"Zembrel Test Face", "DejaVu Sans"},
        {"DejaVu Sans", "DejaVu Sans"},
        {"dejavu sans", "DejaVu Sans"},
        {"Zembrel Lone Face", "Zembrel Lone Face"},
        {"No Such Face", "No Such Face"},
    };
    for (const auto &c : cases) {
        const QFont font = designFont(QString::fromLatin1(c.asked), 13);
        EXPECT_EQ(font.family().toStdString(), c.family) << c.asked;
        EXPECT_EQ(font.pixelSize(), 13) << c.asked;
    }
    QFont::removeSubstitutions(withStandIn);
    QFont::removeSubstitutions(withoutStandIn);
}

} // namespace
