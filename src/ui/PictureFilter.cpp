/*
 * Turns the "|"-separated filter into name filters two parts at a time; a last description without
 * patterns is dropped.
 */
#include "PictureFilter.h"

namespace {

QString bothCases(QStringView patterns)
{
    QStringList matches;
    for (const QStringView pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
        // Duplicates are skipped, so "*.gif" gives "*.gif *.GIF" and a pattern without letters
        // appears once.
        for (const QString &written : {pattern.toString().toLower(), pattern.toString().toUpper()}) {
            if (!matches.contains(written))
                matches.append(written);
        }
    }
    return matches.join(u' ');
}

} // namespace

QStringList pictureNameFilters(QStringView filter)
{
    const QList<QStringView> parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2)
        filters.append(parts.at(index).trimmed().toString() + QStringLiteral(" (") +
            bothCases(parts.at(index + 1)) + u')');
    return filters;
}
