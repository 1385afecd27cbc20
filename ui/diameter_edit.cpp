// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diameter_edit.h"

#include "geometry/diameter_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace tessaly {

namespace {

constexpr int kButtonWidth = 15;  // px; the field is designed 49 px wide
constexpr int kRepeatDelay = 400;  // ms from press to the first repeated step
constexpr int kRepeatInterval = 100;  // ms between repeated steps
constexpr int kPageSteps = 10;  // steps of one Page Up / Page Down
constexpr int kWheelNotch = 120;  // angle delta of one wheel notch, eighths of a degree

QToolButton* MakeArrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kRepeatDelay);
    button->setAutoRepeatInterval(kRepeatInterval);
    button->setIconSize(QSize(7, 7));
    return button;
}

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The steps a key takes, or 0 for a key that does not step.
int KeySteps(int key) {
    switch (key) {
        case Qt::Key_Up:
            return 1;
        case Qt::Key_Down:
            return -1;
        case Qt::Key_PageUp:
            return kPageSteps;
        case Qt::Key_PageDown:
            return -kPageSteps;
        default:
            return 0;
    }
}

}  // namespace

TDiameterEdit::TDiameterEdit(QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(QStringLiteral("36"), this)),
      up_(MakeArrowButton(Qt::UpArrow, this)),
      down_(MakeArrowButton(Qt::DownArrow, this)) {
    edit_->setTextMargins(0, 0, kButtonWidth, 0);
    edit_->installEventFilter(this);
    up_->installEventFilter(this);
    down_->installEventFilter(this);
    setFocusProxy(edit_);
    setFocusPolicy(edit_->focusPolicy());
    setSizePolicy(edit_->sizePolicy());
    up_->raise();
    down_->raise();
    connect(up_, &QAbstractButton::clicked, this, [this] { stepBy(+1); });
    connect(down_, &QAbstractButton::clicked, this, [this] { stepBy(-1); });
    placeButtons();
}

std::int32_t TDiameterEdit::value() const {
    const QByteArray utf8 = edit_->text().toUtf8();
    // Whatever is not a number reads as 0, as the field always has.
    return DiameterFromText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))).value_or(0);
}

QString TDiameterEdit::text() const { return edit_->text(); }

void TDiameterEdit::setText(const QString& text) { edit_->setText(text); }

void TDiameterEdit::stepBy(int delta) { edit_->setText(QString::number(StepDiameter(value(), delta))); }

void TDiameterEdit::setNumber(double number) {
    if (std::isnan(number)) return;
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    if (number <= kMin)
        edit_->setText(QString::number(std::numeric_limits<std::int32_t>::min()));
    else if (number >= kMax)
        edit_->setText(QString::number(std::numeric_limits<std::int32_t>::max()));
    else if (number == std::trunc(number))
        edit_->setText(QString::number(static_cast<std::int32_t>(number)));
    // Shortest exact digits, never an exponent: what a user would type for this number.
    else
        edit_->setText(QString::number(number, 'f', QLocale::FloatingPointShortest));
}

QLineEdit* TDiameterEdit::lineEdit() const { return edit_; }

QAbstractButton* TDiameterEdit::upButton() const { return up_; }

QAbstractButton* TDiameterEdit::downButton() const { return down_; }

QSize TDiameterEdit::sizeHint() const {
    // Room for three digits; the line edit's own hint asks for about 17 characters.
    const QSize edit = edit_->sizeHint();
    const QSize digits = edit_->fontMetrics().size(Qt::TextSingleLine, QStringLiteral("000"));
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    return {digits.width() + frame + kButtonWidth, edit.height()};
}

QSize TDiameterEdit::minimumSizeHint() const {
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    return {edit_->fontMetrics().horizontalAdvance(QLatin1Char('0')) + frame + kButtonWidth,
            edit_->minimumSizeHint().height()};
}

void TDiameterEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButtons();
}

void TDiameterEdit::wheelEvent(QWheelEvent* event) {
    // High-resolution wheels send parts of a notch; they add up to whole steps.
    wheelRemainder_ += event->angleDelta().y();
    const int steps = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= steps * kWheelNotch;
    if (steps != 0) stepBy(steps);
    event->accept();
}

void TDiameterEdit::placeButtons() {
    edit_->setGeometry(rect());
    // Inside the line edit's frame, so the frame stays whole around the buttons.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    const int x = width() - frame - kButtonWidth;
    const int inner = qMax(0, height() - 2 * frame);
    const int upHeight = inner / 2;
    up_->setGeometry(x, frame, kButtonWidth, upHeight);
    down_->setGeometry(x, frame + upHeight, kButtonWidth, inner - upHeight);
}

bool TDiameterEdit::eventFilter(QObject* watched, QEvent* event) {
    // Caught on the children themselves: Qt passes a wheel event up to the parent only when
    // it came from the window system.
    if (event->type() == QEvent::Wheel && (watched == edit_ || watched == up_ || watched == down_)) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    if (watched != edit_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Claim Enter and the arrows before any window shortcut can take them.
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsEnter(key->key()) || KeySteps(key->key()) != 0) {
                key->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            return filterKeyPress(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            filterCommit(static_cast<QInputMethodEvent*>(event));
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TDiameterEdit::filterKeyPress(QKeyEvent* event) {
    if (IsEnter(event->key())) {
        // Accepted as well as consumed: an ignored key event would travel on to the window.
        event->accept();
        refuse(1);
        return true;
    }
    if (const int steps = KeySteps(event->key()); steps != 0) {
        event->accept();
        stepBy(steps);
        return true;
    }
    // With Ctrl or Ctrl+Shift a QLineEdit types nothing (Ctrl+V may carry the text "v").
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    if (event->text().isEmpty()) return false;

    int refused = 0;
    const QString accepted = acceptedPart(event->text(), &refused);
    if (refused == 0) return false;
    if (!accepted.isEmpty()) edit_->insert(accepted);
    event->accept();
    refuse(refused);
    return true;
}

void TDiameterEdit::filterCommit(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) return;
    int refused = 0;
    const QString accepted = acceptedPart(event->commitString(), &refused);
    if (refused == 0) return;
    // Keep the preedit and replacement parts of the event; only the commit is filtered.
    event->setCommitString(accepted, event->replacementStart(), event->replacementLength());
    refuse(refused);
}

QString TDiameterEdit::acceptedPart(const QString& typed, int* refused) const {
    const QString decimalPoint = QLocale().decimalPoint();
    QString accepted;
    for (const QChar c : typed) {
        const char16_t code = c.unicode();
        const bool control =
            (code < 32 && code != u'\r' && code != u'\n') || code == 0x7F;  // DEL: the Delete key's text
        const bool allowed = (code >= u'0' && code <= u'9') || code == u'+' || code == u'-' || decimalPoint.contains(c);
        if (control || allowed)
            accepted += c;
        else
            ++*refused;
    }
    return accepted;
}

void TDiameterEdit::refuse(int count) {
    QApplication::beep();
    for (int i = 0; i < count; ++i) emit characterRefused();
}

}  // namespace tessaly
