// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>

class QRadioButton;

namespace tessaly {

// A push button that Enter and Return press as well as Space, but only while it has the
// keyboard focus: it is never a default button.
class TEnterButton : public QPushButton {
    Q_OBJECT
public:
    explicit TEnterButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A label that reports a left-button click: pressed and released on it.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(QWidget* parent = nullptr);

    // What a click does, for the keyboard and assistive technology.
    void activate();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A group box whose items are its own radio buttons, in the order they were created.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QList<QRadioButton*> items() const;
    // -1 when no item is checked.
    int itemIndex() const;
    // -1 unchecks every item; other indices outside the items are ignored.
    void setItemIndex(int index);

protected:
    bool event(QEvent* event) override;

private:
    // Tab enters the group at its checked item only.
    void updateTabStops();
};

// The introduction: an ordinary editable text box that takes text only when text is on
// offer. Qt 6.4 crashes when asked to paste from a selection or clipboard that offers
// nothing (a middle click where no program owns the PRIMARY selection).
class TIntroduction : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TIntroduction(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace tessaly
