#include <QGuiApplication>

#include <gtest/gtest.h>

// Metafile text needs a QGuiApplication; the tests never need a screen.
int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
