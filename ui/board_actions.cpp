// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_actions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

#include "puzzle/puzzle_code.h"
#include "ui/app_identity.h"
#include "ui/board_view.h"
#include "ui/dialog_focus.h"
#include "ui/solve_window.h"
#include "ui/game_board_dialog.h"
#include "ui_TForm1.h"

namespace tessaly {

namespace {

// Both keys are written by SaveBoard after a successful save and read back through Remembered to
// set up the next save dialog.
const QString kFolderKey = QStringLiteral("save/folder");
const QString kFilterKey = QStringLiteral("save/filter");

// True only for a board that has settings with hintMode on; a board without settings counts as not
// plain. The answer picks the default file format and name, and the first state of the Plain paper
// box.
bool PlainByDefault(const TShownBoard& board) { return board.settings && board.settings->hintMode; }

// Gives an empty string both when the key was never stored and when OpenSettings returns null, so
// callers need a single test for "nothing remembered".
QString Remembered(const QString& key) {
    const auto settings = OpenSettings();
    return settings ? settings->value(key).toString() : QString();
}

}  // namespace

// The menu is built once and reused, and both it and this object are children of the window, which
// deletes them. The actions belong to the menu.
TBoardActions::TBoardActions(QWidget& window, Ui::TForm1& form)
    : QObject(&window), window_(window), view_(*form.Image1), menu_(new QMenu(&window)) {
    copy_ = menu_->addAction(tr("&Copy board"));
    save_ = menu_->addAction(tr("&Save board as…"));
    print_ = menu_->addAction(tr("&Print board…"));
    preview_ = menu_->addAction(tr("Print pre&view…"));
    menu_->addSeparator();
    // P is Print board's key in this menu already.
    solve_ = menu_->addAction(tr("Solve a pu&zzle…"));
    gameBoard_ = menu_->addAction(tr("Game &board…"));
    // The text fields take Ctrl+C for their own selection before the window's shortcut sees it.
    copy_->setShortcut(QKeySequence::Copy);
    save_->setShortcut(QKeySequence::Save);
    print_->setShortcut(QKeySequence::Print);
    // A window shortcut works through a widget that holds the action. Adding these to window_
    // keeps their keys working while the popup menu is closed.
    for (QAction* action : {copy_, save_, print_, preview_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window_.addAction(action);
    }
    connect(copy_, &QAction::triggered, this, &TBoardActions::CopyBoard);
    connect(save_, &QAction::triggered, this, &TBoardActions::SaveBoardAs);
    connect(print_, &QAction::triggered, this, &TBoardActions::PrintBoard);
    connect(preview_, &QAction::triggered, this, &TBoardActions::PrintPreview);
    connect(solve_, &QAction::triggered, this, &TBoardActions::OpenSolve);
    connect(gameBoard_, &QAction::triggered, this, &TBoardActions::OpenGameBoard);

    // Platforms that activate a popup as a window of its own (offscreen, X servers without a
    // window manager) may do so after it has closed, leaving the window without focus.
    menu_->installEventFilter(this);
    KeepFocusAcrossDialogs(window_);

    // With this policy a right click on the view emits customContextMenuRequested instead of a
    // context-menu event for the view to handle. The position comes in the view's coordinates and
    // has to be mapped to the screen for popup().
    view_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowMenu(view_.mapToGlobal(pos)); });
    // A key press has no pointer position, so the menu opens at the middle of the view.
    auto menuAtView = [this] { ShowMenu(view_.mapToGlobal(view_.rect().center())); };
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(keys, &window_);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, menuAtView);
    }
}

// Defaulted here, where QPrinter is a complete type, as destroying printer_ requires.
TBoardActions::~TBoardActions() = default;

// Hands focus back only when the activation reaches the menu after it has closed and the window is
// still on screen; an activation while the menu is open is left alone. The event itself is passed
// on, not swallowed.
bool TBoardActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menu_ && event->type() == QEvent::WindowActivate && !menu_->isVisible() && window_.isVisible())
        window_.activateWindow();
    return QObject::eventFilter(watched, event);
}

// Right clicks and the menu keys both end here, and one key press can bring both a shortcut and a
// context-menu event. The check keeps the second request from moving a menu that is already open.
// popup() returns at once; the chosen action arrives later through its triggered signal.
void TBoardActions::ShowMenu(const QPoint& globalPos) {
    if (menu_->isVisible()) return;
    menu_->popup(globalPos);
}

// Takes the board as it stands at the moment of the call. A null raster means there is nothing to
// output, and the copy, save, print and preview commands return early on it.
TShownBoard TBoardActions::ShownBoard() const {
    return TShownBoard{view_.raster(), view_.settings(), view_.width(), view_.height()};
}

void TBoardActions::CopyBoard() {
    const TShownBoard board = ShownBoard();
    if (board.raster.isNull()) return;
    // The clipboard takes ownership of the mime data, hence release(); keeping the pointer owned
    // here would delete it twice.
    QApplication::clipboard()->setMimeData(BoardMimeData(board).release());
}

// A remembered filter counts only if FormatOfFilter still recognises it. An empty or unknown one
// falls back to PDF for a hint-mode board and PNG for others.
QString TBoardActions::DefaultSaveFilter() const {
    const QString remembered = Remembered(kFilterKey);
    if (FormatOfFilter(remembered)) return remembered;
    return FileFilter(PlainByDefault(ShownBoard()) ? TOutputFormat::Pdf : TOutputFormat::Png);
}

// The folder falls back in steps: the remembered one if it still exists, then Pictures, then home.
// The base name follows the board but the extension follows the filter, so a hint-mode board after
// a PNG save is offered as "tessaly-puzzle" with the PNG extension, not the PDF one.
QString TBoardActions::DefaultSavePath() const {
    QString folder = Remembered(kFolderKey);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    const QString base =
        PlainByDefault(ShownBoard()) ? QStringLiteral("tessaly-puzzle") : QStringLiteral("tessaly-board");
    const auto format = FormatOfFilter(DefaultSaveFilter()).value_or(TOutputFormat::Png);
    return QDir(folder).filePath(base + QLatin1Char('.') + QLatin1String(Extension(format)));
}

void TBoardActions::SaveBoardAs() {
    const TShownBoard board = ShownBoard();
    if (board.raster.isNull()) return;
    QFileDialog dialog(&window_, tr("Save board as"));
    dialog.setObjectName(QStringLiteral("SaveBoardDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {FileFilter(TOutputFormat::Png), FileFilter(TOutputFormat::Svg), FileFilter(TOutputFormat::Pdf)});
    // The dialog itself then asks before replacing a name it completes ("board" to "board.png").
    const auto followFilter = [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(QLatin1String(Extension(FormatOfFilter(filter).value_or(TOutputFormat::Png))));
    };
    connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    dialog.selectNameFilter(DefaultSaveFilter());
    // filterSelected reports the user's choices, not selectNameFilter(), so the suffix for the
    // initial filter is set by hand.
    followFilter(dialog.selectedNameFilter());
    const QFileInfo start(DefaultSavePath());
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
    // Runs until a save is attempted or the dialog is cancelled. When target equals chosen, the
    // dialog has already asked about replacing that file, so a second question is skipped.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        const QString chosen = dialog.selectedFiles().constFirst(), filter = dialog.selectedNameFilter();
        const QString target = SaveTarget(chosen, filter);
        // The names it leaves alone ("board.v2") are asked about here; No goes back to the dialog.
        if (target == chosen || !QFileInfo::exists(target) || ConfirmReplace(target)) {
            // SaveBoard applies SaveTarget to this name again, so a completed name has to come
            // through unchanged, or the file written would not be the one confirmed.
            SaveBoard(target, filter);
            return;
        }
    }
}

QString TBoardActions::SaveTarget(const QString& path, const QString& filter) {
    return WithExtension(path, FormatOfFilter(filter).value_or(TOutputFormat::Png));
}

bool TBoardActions::ConfirmReplace(const QString& target) {
    QMessageBox box(QMessageBox::Question, tr("Save board as"),
                    tr("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(target).fileName()),
                    QMessageBox::Yes | QMessageBox::No, &window_);
    box.setObjectName(QStringLiteral("ReplaceBoardFile"));
    box.setDefaultButton(QMessageBox::No);
    // Anything but an explicit Yes, closing the box included, keeps the existing file.
    return box.exec() == QMessageBox::Yes;
}

bool TBoardActions::SaveBoard(const QString& path, const QString& filter) {
    const QString target = SaveTarget(path, filter);
    // A format recognised in the final name wins over the chosen filter; PNG is used when neither
    // is recognised.
    const TOutputFormat format = FormatOfName(target).value_or(FormatOfFilter(filter).value_or(TOutputFormat::Png));
    if (const auto error = SaveBoardFile(ShownBoard(), format, target)) {
        QMessageBox box(QMessageBox::Warning, tr("Save board as"),
                        tr("The board could not be saved as \"%1\".").arg(QDir::toNativeSeparators(target)),
                        QMessageBox::Ok, &window_);
        box.setObjectName(QStringLiteral("SaveBoardError"));
        box.setInformativeText(*error);
        box.exec();
        return false;
    }
    // Written only when changed: each write rewrites the settings file under a lock.
    const auto settings = OpenSettings(TSettingsAccess::Write);
    // The board is already on disk, so being unable to remember the folder and filter still counts
    // as success.
    if (!settings) return true;
    // Stores the filter of the format actually written, which can differ from the one picked in
    // the dialog.
    const QString folder = QFileInfo(target).absolutePath(), used = FileFilter(format);
    if (settings->value(kFolderKey).toString() != folder) settings->setValue(kFolderKey, folder);
    if (settings->value(kFilterKey).toString() != used) settings->setValue(kFilterKey, used);
    return true;
}

// Created on first use, then shared by the print dialog and the preview, so printer settings made
// in one carry over to the other.
QPrinter& TBoardActions::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TBoardActions::PrintBoard() {
    const TShownBoard board = ShownBoard();
    if (board.raster.isNull()) return;
    PrintWithDialog(window_, PlainByDefault(board));
}

// Returns true only when the board was printed without error; cancelling and failing both give
// false. PrintPreview relies on this to decide whether to close.
bool TBoardActions::PrintWithDialog(QWidget& parent, bool plainDefault) {
    QPrintDialog dialog(&Printer(), &parent);
    dialog.setObjectName(QStringLiteral("PrintBoardDialog"));
    auto* page = new QWidget;
    page->setWindowTitle(tr("Plain paper"));
    auto* plain = new QCheckBox(tr("Plain paper"), page);
    plain->setObjectName(QStringLiteral("PlainPaper"));
    plain->setToolTip(tr("Tiles on white paper, without the green field, to save ink"));
    plain->setChecked(plainDefault);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(plain);
    layout->addStretch();
    dialog.setOptionTabs({page});
    if (dialog.exec() != QDialog::Accepted) return false;
    return PrintTo(*dialog.printer(), plain->isChecked(), &parent);
}

// Shows any error over parent, or over the main window when parent is null.
bool TBoardActions::PrintTo(QPrinter& printer, bool plain, QWidget* parent) {
    if (const auto error = PrintBoardTo(printer, ShownBoard(), plain)) {
        QMessageBox box(QMessageBox::Warning, tr("Print board"), *error, QMessageBox::Ok, parent ? parent : &window_);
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
    auto* plain = new QAction(tr("Plain paper"), &dialog);
    plain->setObjectName(QStringLiteral("PlainPaper"));
    plain->setToolTip(tr("Tiles on white paper, without the green field, to save ink"));
    plain->setCheckable(true);
    plain->setChecked(PlainByDefault(board));
    // Runs whenever the preview needs its pages, reading the box afresh, so a toggle takes effect
    // at the next repaint.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, plain](QPrinter* printer) { PaintBoardPage(*printer, ShownBoard(), plain->isChecked()); });
    auto* toolbar = dialog.findChild<QToolBar*>();
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    // If Qt's toolbar or preview widget is not found, the dialog still opens, with its own print
    // button and without the Plain paper item.
    if (toolbar && preview && !toolbar->actions().isEmpty()) {
        // Qt's print button, the toolbar's last, would print through a dialog without the
        // Plain paper tab and drop any error: ours takes its place.
        QAction* print = toolbar->actions().constLast();
        // Must come before the connect below: that one also has the dialog as its receiver, and
        // this call drops every such connection from the button.
        disconnect(print, &QAction::triggered, &dialog, nullptr);
        connect(print, &QAction::triggered, &dialog, [this, &dialog, plain] {
            // The preview closes only after a successful print; after a cancel or an error it
            // stays open for another try.
            if (PrintWithDialog(dialog, plain->isChecked())) dialog.accept();
        });
        // Both calls insert just before the print button, so the order becomes separator, Plain
        // paper, print.
        toolbar->insertSeparator(print);
        toolbar->insertAction(print, plain);
        // updatePreview makes the preview request its pages again, which runs the paint handler
        // above with the new state.
        connect(plain, &QAction::toggled, preview, &QPrintPreviewWidget::updatePreview);
    }
    dialog.exec();
}

// Only a hint-mode board passes a starting code; otherwise, including when the view has no
// settings, nullopt is passed.
void TBoardActions::OpenSolve() {
    const bool sheet = view_.settings() && view_.settings()->hintMode;
    OpenSolveWindow(window_, sheet ? std::optional<std::string>(kSixCornerCode) : std::nullopt);
}

void TBoardActions::OpenGameBoard() {
    TGameBoardDialog dialog(window_);
    dialog.exec();
}

}  // namespace tessaly
