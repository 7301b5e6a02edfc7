/*
 * Registers free fonts as Qt substitutes for the design families, then builds a font at a pixel
 * size, named by the installed spelling of the first of the family and its substitutes that the
 * font database lists. designFont only finds the substitutes once substituteDesignFonts has run.
 */
#include "DesignFonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

void substituteDesignFonts()
{
    const QString fallback = QStringLiteral("DejaVu Sans");
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("Veranda"), fallback});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), fallback});
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), fallback});
}

QFont designFont(const QString &family, int pixelSize)
{
    const QStringList installed = QFontDatabase::families();
    // Substitutes come back in lower case; the installed family's own
    // spelling is the one a font reports.
    const auto installedAs = [&installed](const QString &name) {
        const auto found = std::find_if(installed.cbegin(), installed.cend(),
            [&name](const QString &family) { return family.compare(name, Qt::CaseInsensitive) == 0; });
        return found == installed.cend() ? QString() : *found;
    };
    QString chosen = family;
    // The family itself is tried first, then its substitutes in the order inserted; when none is
    // installed, chosen stays the design name and the font database falls back on its own.
    for (const QString &candidate : QStringList(family) + QFont::substitutes(family)) {
        if (const QString spelled = installedAs(candidate); !spelled.isEmpty()) {
            chosen = spelled;
            break;
        }
    }
    QFont font(chosen);
    font.setPixelSize(pixelSize);
    return font;
}
