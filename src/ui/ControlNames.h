#pragma once

#include <QObject>

#include <initializer_list>
#include <utility>

// Names each control (its objectName) as its window's code knows it, so that
// whatever looks at a window from outside, an accessibility inspector or a
// test, finds the control by that name.
inline void nameControls(std::initializer_list<std::pair<QObject *, const char *>> controls)
{
    for (const auto &[control, name] : controls)
        control->setObjectName(QLatin1StringView(name));
}
