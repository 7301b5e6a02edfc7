#include "UtilsU.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchDocument, HandsNamesOverWholeAndAddressesAsTheyAre)
{
    const QUrl page = documentUrl(QStringLiteral("/home/learner/My Programs/zembrel/help/help.htm"));
    EXPECT_EQ(page.toLocalFile(), QStringLiteral("/home/learner/My Programs/zembrel/help/help.htm"));
    EXPECT_EQ(documentUrl(QStringLiteral("mailto:zembrel@example.org")).toString(),
        QStringLiteral("mailto:zembrel@example.org"));
    EXPECT_EQ(documentUrl(QStringLiteral("https://www.example.org/zembrel/")).toString(),
        QStringLiteral("https://www.example.org/zembrel/"));
    const QUrl odd = documentUrl(QStringLiteral("/tmp/odd;name`$(rm -rf ~)`.htm"));
    EXPECT_TRUE(odd.isLocalFile());
    EXPECT_EQ(odd.toLocalFile(), QStringLiteral("/tmp/odd;name`$(rm -rf ~)`.htm"));
}

} // namespace
