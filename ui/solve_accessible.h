// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "ui/accessibility.h"

namespace tessaly {

class TSolveBoard;

// The solving board reads as a table of 19 cells: each named with its letter, place and
// content, the selected one focused, its description the window's last announcement.
// Installed once; the interfaces are made only when assistive technology or a test asks.
void InstallSolveAccessibility();
// The object name of the label whose showing says an announcement: a notification to assistive technology.
inline constexpr char kSolveAnnouncerName[] = "SolveAnnouncer";

// Where the solving window's accessibility events go: to QAccessible while someone listens.
// A test may record them instead; null restores the default. Returns the sink it replaces.
TAccessibleEventSink SetSolveEventSink(TAccessibleEventSink sink);
// Through the sink, while someone listens.
void SendSolveEvent(QAccessibleEvent& event);
bool SolveListening();

// While someone listens: the cells whose names changed.
void NotifySolveBoardChanged(TSolveBoard& board);
// While someone listens: the selected cell's description, the board's announcement, changed.
void NotifySolveAnnouncement(TSolveBoard& board);
// While someone listens: the accessible focus is on `cell`.
void NotifySolveCellFocus(TSolveBoard& board, int cell);

}  // namespace tessaly
