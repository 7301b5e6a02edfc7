#include "FixedDialog.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace {

class StaysOnScreen : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowStateChange && window->isMinimized()) {
            // Restored once the window manager has finished minimising it;
            // undone inside the change, the request would be lost.
            QTimer::singleShot(0, window, [window] {
                if (window->isMinimized())
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            });
        }
        return false;
    }
};

} // namespace

void makeFixedDialog(QDialog *dialog, QSize size)
{
    dialog->setFixedSize(size);
    dialog->setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->installEventFilter(new StaysOnScreen(dialog));
}
