// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/link_opener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace tessaly {

TDesktopLinkOpener::TDesktopLinkOpener(THandler handler) : handler_(handler) {}

void TDesktopLinkOpener::Open(const QUrl& url) {
    const bool opened = handler_ != nullptr ? handler_(url) : QDesktopServices::openUrl(url);
    if (!opened) ShowUnopenedLink(url, QApplication::activeWindow());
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
