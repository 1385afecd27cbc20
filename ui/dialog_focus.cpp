// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_focus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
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
        // Qt activates a dialog run by exec() itself, but not one shown by open().
        if (type == QEvent::Show) {
            dialog->activateWindow();
            return false;
        }
        // The window under the dialog: the main one, or a dialog under a nested one. Its
        // focus widget is kept while it is inactive.
        QWidget* under = dialog->parentWidget()->window();
        if (!under->isVisible()) return false;
        under->activateWindow();
        if (QWidget* focus = under->focusWidget()) focus->setFocus(Qt::ActiveWindowFocusReason);
        return false;
    }

private:
    bool Owned(const QWidget& dialog) const {
        for (const QWidget* parent = dialog.parentWidget(); parent; parent = parent->parentWidget())
            if (parent == &window_) return true;
        return false;
    }

    QWidget& window_;
};

class TMenuFocus : public QObject {
public:
    TMenuFocus(QMenu& menu, QWidget& window) : QObject(&menu), menu_(menu), window_(window) {
        menu.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &menu_ || menu_.isVisible() || !window_.isVisible()) return false;
        if (event->type() == QEvent::Hide || event->type() == QEvent::WindowActivate) {
            window_.activateWindow();
            if (QWidget* focus = window_.focusWidget()) focus->setFocus(Qt::PopupFocusReason);
        }
        return false;
    }

private:
    QMenu& menu_;
    QWidget& window_;
};

}  // namespace

void KeepFocusAcrossDialogs(QWidget& window) { new TDialogFocus(window); }

void KeepFocusAcrossMenu(QMenu& menu, QWidget& window) { new TMenuFocus(menu, window); }

}  // namespace tessaly
