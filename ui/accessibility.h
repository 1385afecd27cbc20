// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "geometry/board.h"

class QAccessibleEvent;
class QColor;
class QWidget;
namespace Ui {
class TForm1;
}

namespace tessaly {

class TBoardActions;

// The footer's shortcut, which opens the project's web page; the footer stays out of the
// Tab order.
inline constexpr char kFooterShortcut[] = "Alt+W";

// Names, roles and descriptions for assistive technology, the keyboard's ways in, and
// text colours that hold up under any palette.
// The Menu key and Shift+F10 open the board menu of actions, or in a text field the field's
// own menu with the board's items at its end.
void MakeAccessible(QWidget& window, Ui::TForm1& form, TBoardActions& actions);

// Where the window's own accessibility events go (the drawing area's description, the
// diameter's value): to QAccessible while someone listens. A test may record them instead;
// null restores the default. Returns the sink it replaces.
using TAccessibleEventSink = void (*)(QAccessibleEvent* event);
TAccessibleEventSink SetAccessibleEventSink(TAccessibleEventSink sink);

// What the drawing area shows, in words: nullopt is the empty field.
QString DescribeBoard(const std::optional<TBoardSettings>& settings);

// WCAG contrast ratio of two opaque colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace tessaly
