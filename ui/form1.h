// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>

#include "geometry/board.h"
#include "ui/link_opener.h"

namespace Ui {
class TForm1;
}

namespace tessaly {

// The program's window: the introduction, the board choices, the two commands and the
// drawing area they draw into.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    // The footer's link goes to linkOpener, which must outlive the window.
    explicit TForm1(TLinkOpener& linkOpener, QWidget* parent = nullptr);
    ~TForm1() override;

    const Ui::TForm1& form() const { return *ui_; }

    // The choices as the controls show them now; hintMode is always false.
    TBoardSettings Settings() const;

    void FormActivate();
    void GoBtnClick(QObject* sender);
    void PuzzleBtnClick(QObject* sender);
    void StaticText1Click(QObject* sender);

protected:
    bool event(QEvent* event) override;

private:
    std::unique_ptr<Ui::TForm1> ui_;
    TLinkOpener* linkOpener_;
    bool activated_ = false;
};

}  // namespace tessaly
