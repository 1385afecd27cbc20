// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QWidget>

#include "ui_TForm1.h"

namespace tessaly {

void MakeAccessible(QWidget&, Ui::TForm1&) {}

}  // namespace tessaly
