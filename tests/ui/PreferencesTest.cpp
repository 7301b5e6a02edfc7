#include "Preferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Each setter signals once for a change and not at all for the value held,
// so a window that shows a preference and sets it from the same control
// never goes round in circles.
TEST(Preferences, SignalOnlyWhatChanged)
{
    Preferences preferences;
    QSignalSpy testType(&preferences, &Preferences::testTypeChanged);
    QSignalSpy colours(&preferences, &Preferences::coloursChanged);
    QSignalSpy wallpaper(&preferences, &Preferences::wallpaperFileChanged);

    preferences.setTestType(preferences.settings().testType);
    preferences.setColours(preferences.settings().formColor, preferences.settings().textColor);
    preferences.setWallpaperFile(QString());
    EXPECT_EQ(testType.count() + colours.count() + wallpaper.count(), 0);

    preferences.setTestType(0);
    preferences.setColours(preferences.settings().formColor, 0);
    preferences.setWallpaperFile(QStringLiteral("/pictures/tiles.bmp"));
    EXPECT_EQ(testType.count(), 1);
    EXPECT_EQ(colours.count(), 1);
    EXPECT_EQ(wallpaper.count(), 1);

    Settings read = preferences.settings();
    read.tricky = true;
    read.mixUpsAsTrickyChoices = true;
    QSignalSpy tricky(&preferences, &Preferences::trickyChanged);
    QSignalSpy learning(&preferences, &Preferences::learningChanged);
    preferences.setSettings(read);
    EXPECT_EQ(tricky.count(), 1);
    EXPECT_EQ(learning.count(), 1);
    EXPECT_EQ(testType.count(), 1) << "setting everything signals only the parts that changed";
    EXPECT_EQ(preferences.settings(), read);
}

} // namespace
