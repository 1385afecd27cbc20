// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>

namespace tessaly {

// Small variations on stock Qt widgets that change how they take keys, clicks, focus and pasted
// data, passing what they do not handle to the base class. The radio group keeps no list of its
// buttons: its index, selection and tab stops are worked out from the child widgets at each call,
// and a button's toggled signal refreshes the tab stops.
TEnterButton::TEnterButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void TEnterButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier comes with keypad Enter and does not count.
    const bool plain = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (enter && plain) {
        event->accept();
        // With autoDefault and default off, QPushButton itself would not click on Enter.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TClickLabel::TClickLabel(QWidget* parent) : QLabel(parent) {}

void TClickLabel::activate() { emit clicked(); }

void TClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The position is in the label's own coordinates, so a press dragged off the label and
        // released outside gives no click.
        const bool click = pressed_ && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click) emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {}

QList<QRadioButton*> TRadioGroup::items() const { return findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly); }

int TRadioGroup::itemIndex() const {
    const QList<QRadioButton*> buttons = items();
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

bool TRadioGroup::event(QEvent* event) {
    // Items are complete only once polished; at ChildAdded they are still being constructed.
    if (event->type() == QEvent::ChildPolished) {
        if (auto* button = qobject_cast<QRadioButton*>(static_cast<QChildEvent*>(event)->child())) {
            // The unique connection keeps a button that is polished into the group again from
            // being connected twice.
            connect(button, &QAbstractButton::toggled, this, &TRadioGroup::updateTabStops, Qt::UniqueConnection);
            updateTabStops();
        }
    }
    return QGroupBox::event(event);
}

void TRadioGroup::updateTabStops() {
    const QList<QRadioButton*> buttons = items();
    const int checked = itemIndex();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        // With item 1 of three checked, items 0 and 2 take focus by click only; with none checked,
        // Tab can reach all three.
        const bool stop = checked < 0 || i == checked;
        buttons[i]->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TRadioGroup::setItemIndex(int index) {
    const QList<QRadioButton*> buttons = items();
    if (index >= 0 && index < buttons.size()) {
        buttons[index]->setChecked(true);
        return;
    }
    if (index != -1) return;
    // Auto-exclusive buttons refuse to be unchecked one by one.
    for (QRadioButton* button : buttons) {
        // Each button gets its own earlier setting back, so exclusivity survives the clearing.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
    }
}

TIntroduction::TIntroduction(QWidget* parent) : QPlainTextEdit(parent) {}

namespace {

bool OffersText(const QMimeData* source) { return source != nullptr && source->hasText(); }

}  // namespace

bool TIntroduction::canInsertFromMimeData(const QMimeData* source) const {
    return OffersText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TIntroduction::insertFromMimeData(const QMimeData* source) {
    // Checked here too, since a paste can arrive without canInsertFromMimeData being asked first.
    if (OffersText(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace tessaly
