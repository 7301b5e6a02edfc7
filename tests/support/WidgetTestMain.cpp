// Runs widget tests inside the program's own application object, with the
// fonts pinned so that pixel checks do not depend on the machine's fonts.
#include "ZembrelApplication.h"

#include <QFont>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ZembrelApplication app(argc, argv);
    for (const char *family : {"Verdana", "Arial", "MS Sans Serif"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("DejaVu Sans"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
