// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_actions.h"

#include <QWidget>

#include "ui_TForm1.h"

namespace tessaly {

TBoardActions::TBoardActions(QWidget& window, Ui::TForm1&) : QObject(&window) {}

}  // namespace tessaly
