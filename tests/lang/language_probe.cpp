// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include <QCoreApplication>

#include "language/language.h"

// Prints the language code and locale name chosen from the environment, on one line for a calling
// process.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const tessaly::TLanguage language = tessaly::LanguageFromEnvironment();
    std::printf("%s %s\n", qPrintable(language.code), qPrintable(language.locale.name()));
    return 0;
}
