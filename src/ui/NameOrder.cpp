#include "NameOrder.h"

#include "NameSets.h"
#include "TableText.h"

#include <QCollator>
#include <QLocale>

TextOrder nameOrder(const NameSet *set)
{
    if (!set || set->locale.empty())
        return alphabeticallyBefore;
    const QCollator collator {QLocale(QLatin1StringView(set->locale.data(), qsizetype(set->locale.size())))};
    return [collator](std::string_view a, std::string_view b) {
        // Texts the collation holds equal keep one order all the same.
        const int order = collator.compare(fromTableText(a), fromTableText(b));
        return order != 0 ? order < 0 : a < b;
    };
}
