// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the makers' files through the writer, for their users' programs to read back:
// game_files_driver FOLDER.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "documents/game_board_writer.h"

using namespace tessaly;

// Builds eight game board jobs from one lambda of shared defaults, alters a few fields on some,
// and writes each into the folder given as the one argument. The exit status tells the caller what
// happened: 2 for a wrong argument count, 1 at the first file that fails, with its name and reason
// on stderr, 0 once all are written.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Checked after the QGuiApplication is built, because that takes the options Qt knows, such as
    // -platform, out of argc and argv.
    if (argc != 2) return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    struct TFile {
        const char* name;
        TGameBoardJob job;
    };
    auto job = [](const char* preset, TGameFormat format) {
        TGameBoardJob j;
        j.preset = preset;
        j.format = format;
        j.shape = TTileShape::Hexagons;
        j.cellMm = 20;
        return j;
    };
    TGameBoardJob abalone = job("abalone", TGameFormat::Dxf), glinski = job("glinski", TGameFormat::Dxf),
                  hex = job("hex11", TGameFormat::Dxf), round = job("abalone", TGameFormat::Dxf),
                  kerf = job("side:1", TGameFormat::Dxf), svg = job("glinski", TGameFormat::Svg),
                  png = job("hex11", TGameFormat::Png), chess = job("glinski", TGameFormat::Dxf);
    round.shape = TTileShape::Circles;
    kerf.cellMm = 30, kerf.kerfMm = 0.2, kerf.labels = TLabelPlace::None;
    svg.cut = true;
    png.cellMm = 10, png.dpi = 300;
    chess.start = "standard";
    const TFile files[] = {{"abalone.dxf", abalone}, {"glinski.dxf", glinski}, {"hex.dxf", hex}, {"round.dxf", round},
                           {"kerf.dxf", kerf},       {"glinski.svg", svg},     {"hex.png", png}, {"chess.dxf", chess}};
    // Stops at the first failure; files written before it stay in the folder.
    for (const TFile& f : files)
        if (const auto error = WriteGameBoardFile(f.job, folder.filePath(QString::fromLatin1(f.name)))) {
            std::fprintf(stderr, "%s: %s\n", f.name, qPrintable(*error));
            return 1;
        }
    return 0;
}
