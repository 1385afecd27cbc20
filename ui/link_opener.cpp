// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/link_opener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace tessaly {

namespace {

// xdg-open fails at once when it finds no browser; a browser it starts in the foreground
// may run for hours, and whatever it returns then is not about opening the page.
constexpr int kVerdictMs = 5000;

void Report(const QUrl& url) { ShowUnopenedLink(url, QApplication::activeWindow()); }

}  // namespace

void TDesktopLinkOpener::Open(const QUrl& url) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) Report(url);
        return;
    }
    // No parent: quitting the window while a browser runs under xdg-open must not kill it.
    auto* process = new QProcess;
    process->setProgram(xdgOpen);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const auto verdict = [process, url](bool opened) {
        if (process->property("judged").toBool()) return;
        process->setProperty("judged", true);
        if (!opened) Report(url);
    };
    QObject::connect(process, &QProcess::finished, process, [process, verdict](int code, QProcess::ExitStatus status) {
        verdict(status == QProcess::NormalExit && code == 0);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, verdict](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        verdict(false);
        process->deleteLater();
    });
    QTimer::singleShot(kVerdictMs, process, [verdict] { verdict(true); });
    process->start();
}

void ShowUnopenedLink(const QUrl& url, QWidget* parent) {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Tessaly"),
                                QStringLiteral("The project's web page could not be opened: no web browser or other "
                                               "program is set up to open it.\n\nIts address, to copy:\n%1")
                                    .arg(url.toString()),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("UnopenedLinkBox"));
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not exec(): the window stays responsive and a test can find the box.
    box->open();
}

}  // namespace tessaly
