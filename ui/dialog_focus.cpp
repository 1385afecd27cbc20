// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_focus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace tessaly {

namespace {

class TDialogFocus : public QObject {
public:
    explicit TDialogFocus(QWidget& window) : QObject(&window), window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !Owned(*dialog)) return false;
        // Show comes before the dialog takes the focus, so this is where it was.
        if (type == QEvent::Show) focusBefore_.insert(dialog, QApplication::focusWidget());
        else Restore(focusBefore_.take(dialog));
        return false;
    }

private:
    bool Owned(const QWidget& dialog) const {
        for (const QWidget* parent = dialog.parentWidget(); parent; parent = parent->parentWidget())
            if (parent == &window_) return true;
        return false;
    }

    void Restore(QWidget* focus) {
        if (!focus || !focus->isVisible()) return;
        QWidget* window = focus->window();
        window->activateWindow();
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }

    QWidget& window_;
    QHash<const QObject*, QPointer<QWidget>> focusBefore_;  // keys are only compared
};

}  // namespace

void KeepFocusAcrossDialogs(QWidget& window) { new TDialogFocus(window); }

}  // namespace tessaly
