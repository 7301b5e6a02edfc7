#include "ControlsAccessibility.h"

#include "ButtonAccessible.h"
#include "CheckBoxAccessible.h"
#include "ColorButtonAccessible.h"
#include "ItemListAccessible.h"
#include "LinkAccessible.h"
#include "LinkLabel.h"
#include "MessageBoxAccessible.h"
#include "dxfCheckBox.h"
#include "dxfColorButton.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>

namespace {

// A combo box's drop-down list, which lives inside it whether its pop-up
// window has been made yet or not.
bool isDropDownList(const QListView *view)
{
    for (const QWidget *around = view->parentWidget(); around; around = around->parentWidget()) {
        if (qobject_cast<const QComboBox *>(around))
            return true;
    }
    return false;
}

// Asked once for each class of the object's, from its own to QObject, until
// an interface is given.
QAccessibleInterface *controlsFactory(const QString &className, QObject *object)
{
    if (auto *box = qobject_cast<TdxfCheckBox *>(object))
        return new CheckBoxAccessible(box);
    if (auto *button = qobject_cast<TdxfColorButton *>(object))
        return new ColorButtonAccessible(button);
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new ButtonAccessible(button);
    if (auto *list = qobject_cast<QListWidget *>(object))
        return new ItemListAccessible(list);
    if (auto *view = qobject_cast<QListView *>(object); view && isDropDownList(view))
        return new ItemListAccessible(view);
    if (auto *box = qobject_cast<QMessageBox *>(object))
        return new MessageBoxAccessible(box);
    if (auto *link = qobject_cast<LinkLabel *>(object))
        return new LinkAccessible(link);
    // Reached only for a widget that no class of its own made more than a
    // plain widget (a dialog, for one, is a dialog already).
    if (auto *window = qobject_cast<QWidget *>(object);
        window && className == QLatin1String("QWidget") && window->windowType() == Qt::Window)
        return new QAccessibleWidget(window, QAccessible::Window);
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
