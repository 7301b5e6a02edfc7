#include "DocumentCatcher.h"
#include "ModalWatcher.h"
#include "UtilsU.h"

#include <gtest/gtest.h>

namespace {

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
