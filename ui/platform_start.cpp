// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform_start.h"

#include <QString>
#include <cstdio>
#include <unistd.h>

#include "programs/command_text.h"

namespace tessaly {

namespace {

struct THeld {
    QtMsgType type;
    QByteArray category;  // a copy: the context's strings may not outlive the call
    QString text;
};

std::vector<THeld>& Held() {
    static std::vector<THeld> held;
    return held;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        Held().push_back({type, context.category ? QByteArray(context.category) : QByteArray(), text});
        return;
    }
    // Qt's last warning names the cause ("Could not find the Qt platform plugin ..."); its
    // fatal message, pages long, only that no platform could be started.
    QString cause = text.section(QLatin1Char('\n'), 0, 0);
    for (const THeld& held : Held())
        if (held.type == QtWarningMsg || held.type == QtCriticalMsg) cause = held.text;
    const QByteArray line =
        "tessaly: cannot start: " + QByteArray::fromStdString(OneLine(cause.simplified().toStdString())) + "\n";
    (void)!::write(STDERR_FILENO, line.constData(), static_cast<std::size_t>(line.size()));
    ::_exit(2);
}

}  // namespace

TPlatformStart::TPlatformStart() : previous_(qInstallMessageHandler(Hold)) {}

TPlatformStart::~TPlatformStart() {
    qInstallMessageHandler(previous_);
    for (const THeld& held : Held()) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         held.category.isEmpty() ? nullptr : held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    Held().clear();
}

}  // namespace tessaly
