// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>

class QAbstractButton;
class QLineEdit;
class QToolButton;

namespace tessaly {

// The tile-diameter field: a line edit with small up/down arrow buttons at its right edge.
// Its value is DiameterFromText of whatever the user left in it; there are no bounds.
// The arrows, the Up and Down keys and each wheel notch step once; Page Up and Page Down
// step ten times.
class TDiameterEdit : public QWidget {
    Q_OBJECT
public:
    explicit TDiameterEdit(QWidget* parent = nullptr);

    std::int32_t value() const;
    QString text() const;
    void setText(const QString& text);
    // Reads value(), steps it with saturation and writes the result back as decimal text.
    void stepBy(int delta);
    // Writes number as if typed: whole numbers as decimal text, held at INT32_MIN /
    // INT32_MAX beyond them; fractions as decimal text, which reads as 0. NaN is ignored.
    void setNumber(double number);

    QLineEdit* lineEdit() const;
    QAbstractButton* upButton() const;
    QAbstractButton* downButton() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void characterRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool filterKeyPress(QKeyEvent* event);
    void filterCommit(QInputMethodEvent* event);
    QString acceptedPart(const QString& typed, int* refused) const;
    void refuse(int count);
    void placeButtons();

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int wheelRemainder_ = 0;  // eighths of a degree not yet stepped
};

}  // namespace tessaly
