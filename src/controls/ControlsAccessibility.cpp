#include "ControlsAccessibility.h"

#include "CheckBoxAccessible.h"
#include "ColorButtonAccessible.h"
#include "dxfCheckBox.h"
#include "dxfColorButton.h"

#include <QAccessible>

namespace {

QAccessibleInterface *controlsFactory(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<TdxfCheckBox *>(object))
        return new CheckBoxAccessible(box);
    if (auto *button = qobject_cast<TdxfColorButton *>(object))
        return new ColorButtonAccessible(button);
    return nullptr;
}

} // namespace

void installControlsAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
