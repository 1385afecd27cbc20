// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWidget>

#include "puzzle/puzzle_code.h"
#include "ui/board_view.h"
#include "ui/solve_window.h"
#include "ui_TForm1.h"

namespace tessaly {

namespace {

const QString kFolderKey = QStringLiteral("save/folder");
const QString kFilterKey = QStringLiteral("save/filter");

QSettings ExportSettings() { return QSettings(QStringLiteral("Tessaly"), QStringLiteral("tessaly")); }

bool PlainByDefault(const TShownBoard& board) { return board.settings && board.settings->hintMode; }

}  // namespace

TBoardActions::TBoardActions(QWidget& window, Ui::TForm1& form)
    : QObject(&window), window_(window), view_(*form.Image1), menu_(new QMenu(&window)) {
    copy_ = menu_->addAction(QStringLiteral("&Copy board"));
    save_ = menu_->addAction(QStringLiteral("&Save board as…"));
    print_ = menu_->addAction(QStringLiteral("&Print board…"));
    preview_ = menu_->addAction(QStringLiteral("Print pre&view…"));
    menu_->addSeparator();
    // P is Print board's key in this menu already.
    solve_ = menu_->addAction(QStringLiteral("Solve a pu&zzle…"));
    // Shown beside the items; the window's shortcuts below do the work.
    copy_->setShortcut(QKeySequence::Copy);
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction* action : {copy_, save_, print_, preview_}) action->setShortcutContext(Qt::WidgetShortcut);
    connect(copy_, &QAction::triggered, this, &TBoardActions::CopyBoard);
    connect(save_, &QAction::triggered, this, &TBoardActions::SaveBoardAs);
    connect(print_, &QAction::triggered, this, &TBoardActions::PrintBoard);
    connect(preview_, &QAction::triggered, this, &TBoardActions::PrintPreview);
    connect(solve_, &QAction::triggered, this, &TBoardActions::OpenSolve);

    // Platforms that activate a popup as a window of its own (offscreen, X servers without a
    // window manager) may do so after it has closed, leaving the window without focus.
    menu_->installEventFilter(this);

    view_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowMenu(view_.mapToGlobal(pos)); });
    auto shortcut = [&](const QKeySequence& keys, auto slot) {
        auto* s = new QShortcut(keys, &window_);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    auto menuAtView = [this] { ShowMenu(view_.mapToGlobal(view_.rect().center())); };
    shortcut(QKeySequence(Qt::Key_Menu), menuAtView);
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), menuAtView);
    // The text fields take Ctrl+C for their own selection before any window shortcut sees it.
    shortcut(QKeySequence::Copy, &TBoardActions::CopyShortcut);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &TBoardActions::SaveBoardAs);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &TBoardActions::PrintBoard);
}

TBoardActions::~TBoardActions() = default;

bool TBoardActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menu_ && event->type() == QEvent::WindowActivate && !menu_->isVisible() && window_.isVisible())
        window_.activateWindow();
    return QObject::eventFilter(watched, event);
}

void TBoardActions::ShowMenu(const QPoint& globalPos) {
    if (menu_->isVisible()) return;
    menu_->popup(globalPos);
}

TShownBoard TBoardActions::ShownBoard() const {
    return TShownBoard{view_.raster(), view_.settings(), view_.width(), view_.height()};
}

void TBoardActions::CopyShortcut() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) return edit->copy();
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) return text->copy();
    if (qobject_cast<QAbstractButton*>(focus)) CopyBoard();
}

void TBoardActions::CopyBoard() {
    const TShownBoard board = ShownBoard();
    if (board.raster.isNull()) return;
    QApplication::clipboard()->setMimeData(BoardMimeData(board).release());
}

QString TBoardActions::DefaultSaveFilter() const {
    const QString remembered = ExportSettings().value(kFilterKey).toString();
    if (FormatOfFilter(remembered)) return remembered;
    return FileFilter(PlainByDefault(ShownBoard()) ? TOutputFormat::Pdf : TOutputFormat::Png);
}

QString TBoardActions::DefaultSavePath() const {
    QString folder = ExportSettings().value(kFolderKey).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    const QString base = PlainByDefault(ShownBoard()) ? QStringLiteral("tessaly-puzzle") : QStringLiteral("tessaly-board");
    const auto format = FormatOfFilter(DefaultSaveFilter()).value_or(TOutputFormat::Png);
    return QDir(folder).filePath(base + QLatin1Char('.') + QLatin1String(Extension(format)));
}

void TBoardActions::SaveBoardAs() {
    const TShownBoard board = ShownBoard();
    if (board.raster.isNull()) return;
    QFileDialog dialog(&window_, QStringLiteral("Save board as"));
    dialog.setObjectName(QStringLiteral("SaveBoardDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({FileFilter(TOutputFormat::Png), FileFilter(TOutputFormat::Svg), FileFilter(TOutputFormat::Pdf)});
    dialog.selectNameFilter(DefaultSaveFilter());
    const QFileInfo start(DefaultSavePath());
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SaveBoard(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
}

bool TBoardActions::SaveBoard(const QString& path, const QString& filter) {
    const TOutputFormat chosen = FormatOfFilter(filter).value_or(TOutputFormat::Png);
    const QString target = WithExtension(path, chosen);
    const TOutputFormat format = FormatOfName(target).value_or(chosen);
    if (const auto error = SaveBoardFile(ShownBoard(), format, target)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Save board as"),
                        QStringLiteral("The board could not be saved as \"%1\".").arg(QDir::toNativeSeparators(target)),
                        QMessageBox::Ok, &window_);
        box.setObjectName(QStringLiteral("SaveBoardError"));
        box.setInformativeText(*error);
        box.exec();
        return false;
    }
    // Written only when changed: each write rewrites the settings file under a lock.
    QSettings settings = ExportSettings();
    const QString folder = QFileInfo(target).absolutePath(), used = FileFilter(format);
    if (settings.value(kFolderKey).toString() != folder) settings.setValue(kFolderKey, folder);
    if (settings.value(kFilterKey).toString() != used) settings.setValue(kFilterKey, used);
    return true;
}

QPrinter& TBoardActions::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TBoardActions::PrintBoard() {
    const TShownBoard board = ShownBoard();
    if (board.raster.isNull()) return;
    QPrintDialog dialog(&Printer(), &window_);
    dialog.setObjectName(QStringLiteral("PrintBoardDialog"));
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Plain paper"));
    auto* plain = new QCheckBox(QStringLiteral("Plain paper"), page);
    plain->setObjectName(QStringLiteral("PlainPaper"));
    plain->setToolTip(QStringLiteral("Tiles on white paper, without the green field, to save ink"));
    plain->setChecked(PlainByDefault(board));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(plain);
    layout->addStretch();
    dialog.setOptionTabs({page});
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTo(*dialog.printer(), plain->isChecked());
}

bool TBoardActions::PrintTo(QPrinter& printer, bool plain) {
    if (const auto error = PrintBoardTo(printer, ShownBoard(), plain)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Print board"), *error, QMessageBox::Ok, &window_);
        box.setObjectName(QStringLiteral("PrintBoardError"));
        box.exec();
        return false;
    }
    return true;
}

void TBoardActions::PrintPreview() {
    const TShownBoard board = ShownBoard();
    if (board.raster.isNull()) return;
    QPrintPreviewDialog dialog(&Printer(), &window_);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    const bool plain = PlainByDefault(board);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, plain](QPrinter* printer) {
        PrintBoardTo(*printer, ShownBoard(), plain);
    });
    dialog.exec();
}

void TBoardActions::OpenSolve() {
    const bool sheet = view_.settings() && view_.settings()->hintMode;
    OpenSolveWindow(window_, sheet ? std::optional<std::string>(kSixCornerCode) : std::nullopt);
}

}  // namespace tessaly
