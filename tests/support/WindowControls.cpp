/*
 * Finds controls by object name under a window, and builds the controls view that matches each
 * kind of window.
 */
#include "WindowControls.h"

#include "ConfigU.h"
#include "GroupsU.h"
#include "QuizU.h"
#include <stdexcept>
#include <string>

namespace {

void collect(const QObject &parent, QLatin1StringView name, QObjectList &found)
{
    for (QObject *child : parent.children()) {
        if (child->objectName() == name)
            found.append(child);
        const auto *widget = qobject_cast<const QWidget *>(child);
        // A child that is itself a window is still matched by name above, but its own children are
        // not searched.
        if (!widget || !widget->isWindow())
            collect(*child, name, found);
    }
}

} // namespace

QObject *findControl(const QWidget &window, QLatin1StringView name)
{
    QObjectList found;
    collect(window, name, found);
    // More than one match throws, so a test never quietly picks one of them.
    if (found.size() > 1)
        throw std::logic_error("two controls share the name " + std::string(name.data(), name.size()));
    // value(0) gives null when nothing matched.
    return found.value(0);
}

// Five separate lookups, each able to throw, returned in A-to-E order.
std::array<TdxfCheckBox *, 5> MainWindowControls::chkChoices() const
{
    return {findControl<TdxfCheckBox>(m_window, "chkA"), findControl<TdxfCheckBox>(m_window, "chkB"),
        findControl<TdxfCheckBox>(m_window, "chkC"), findControl<TdxfCheckBox>(m_window, "chkD"),
        findControl<TdxfCheckBox>(m_window, "chkE")};
}

MainWindowControls controls(const TfrmMain &window)
{
    return MainWindowControls(window);
}

ConfigControls controls(const TfrmConfig &dialog)
{
    return ConfigControls(dialog);
}

GroupsControls controls(const TfrmGroups &dialog)
{
    return GroupsControls(dialog);
}
