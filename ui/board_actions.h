// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;
namespace Ui {
class TForm1;
}

namespace tessaly {

// Copy, save and print of the board the drawing area shows: its context menu and the
// window's shortcuts. A child of the window.
class TBoardActions : public QObject {
    Q_OBJECT
public:
    TBoardActions(QWidget& window, Ui::TForm1& form);
};

}  // namespace tessaly
