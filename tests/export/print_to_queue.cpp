// SPDX-License-Identifier: GPL-3.0-or-later
// usage: print_to_queue QUEUE [--puzzle] [--plain]
// Shows the window, presses Go (or the puzzle button) and prints the board on the named
// printer through the print dialog's OK path. Exit 0 once the job is handed to the printer.
// Then writes one line per tile to standard output: "tile X Y HINT", its centre in pt from
// the paper's top-left corner and its hint, "-" for none, for the checker to look at.
#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "drawing/board_drawer.h"
#include "ui/board_actions.h"
#include "documents/print_layout.h"
#include "ui/form1.h"
#include "ui_TForm1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fputs("usage: print_to_queue QUEUE [--puzzle] [--plain]\n", stderr);
        return 2;
    }
    tessaly::TForm1 window;
    window.show();
    QApplication::processEvents();
    (args.contains(QStringLiteral("--puzzle")) ? window.form().PuzzleBtn : window.form().GoBtn)->click();
    auto* actions = window.findChild<tessaly::TBoardActions*>();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(args.first());
    if (printer.printerName() != args.first()) {
        std::fprintf(stderr, "print_to_queue: no printer named %s\n", qPrintable(args.first()));
        return 1;
    }
    printer.setDocName(QStringLiteral("tessaly-print-check"));
    // A failure shows a message box, which nobody is there to close.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "print_to_queue: %s\n", qPrintable(box->text()));
            box->reject();
        }
    });
    closer.start(50);
    if (!actions || !actions->PrintTo(printer, args.contains(QStringLiteral("--plain")))) return 1;

    const tessaly::TBoardSettings settings = *window.form().Image1->settings();
    const QRectF printable = printer.pageRect(QPrinter::Point);
    const tessaly::TPrintLayout layout = tessaly::PlanPrint(settings, QRectF(QPointF(0, 0), printable.size()), 72);
    std::printf("page %g %g\n", printer.paperRect(QPrinter::Point).width(),
                printer.paperRect(QPrinter::Point).height());
    for (const tessaly::TTilePlacement& tile : tessaly::LayoutBoard(settings, layout.fieldWidth, layout.fieldHeight)) {
        const std::string& hint = tessaly::HintLabel(tile.letter);
        std::printf("tile %.2f %.2f %s\n", printable.left() + layout.originX + tile.x * layout.scale,
                    printable.top() + layout.originY + tile.y * layout.scale,
                    settings.hintMode && hint != " " ? hint.c_str() : "-");
    }
    return 0;
}
