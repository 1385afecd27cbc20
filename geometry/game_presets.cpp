// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/game_presets.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <functional>
#include <ostream>

namespace tessaly {

namespace {

// Where one line of cells (a row, file or diagonal) gets its name written outside the board.
struct TLineName {
    std::string text;
    TAxial cell;
    int direction;
};

// How a game names its cells: one function for each cell's label, and the names of its lines.
struct TNaming {
    std::function<std::string(TAxial)> label;
    std::vector<TEdgeLabel> edges;
};

// Abalone's scheme, for any hexagon of side s: rows lettered from the bottom (A..), and the
// diagonals that rise to the left numbered 1.. from the left; a cell is row then diagonal,
// "E5". Row letters stand left of each row, diagonal numbers below-right of its lowest cell.
TNaming RowsAndDiagonals(const TGrid& grid) {
    const int s = grid.n - 1;
    TNaming naming;
    naming.label = [s](TAxial c) { return LetterName(s - c.r, true) + std::to_string(c.q + s + 1); };
    for (int r = s; r >= -s; --r) naming.edges.push_back({LetterName(s - r, true), {std::max(-s, -s - r), r}, 3});
    for (int q = -s; q <= s; ++q) naming.edges.push_back({std::to_string(q + s + 1), {q, std::min(s, s - q)}, 1});
    return naming;
}

// Havannah's scheme, drawn in the long-column orientation: columns lettered a.. from the
// left, and the straight lines that rise to the right numbered 1.. from the bottom-left edge;
// "a1" is the bottom-left corner. Letters stand below each column, numbers left of each line.
TNaming ColumnsAndLines(const TGrid& grid) {
    const int s = grid.n - 1;
    TNaming naming;
    naming.label = [s](TAxial c) { return LetterName(c.r + s, false) + std::to_string(s + 1 - c.q); };
    for (int r = -s; r <= s; ++r) naming.edges.push_back({LetterName(r + s, false), {std::min(s, s - r), r}, 0});
    for (int q = s; q >= -s; --q) naming.edges.push_back({std::to_string(s + 1 - q), {q, std::max(-s, -s - q)}, 4});
    return naming;
}

// Gliński's files a..l without j, in the long-column orientation (the long file f upright).
constexpr std::string_view kGlinskiFiles = "abcdefghikl";

// Gliński's scheme: file letter and rank, ranks counted from the bottom cell of each file, so
// they bend at file f. File letters stand below each file; rank numbers left of each rank's
// first cell in files a..f.
TNaming FilesAndBentRanks(const TGrid& grid) {
    const int s = grid.n - 1;
    TNaming naming;
    naming.label = [s](TAxial c) {
        const int bottom = std::min(s, s - c.r);
        return std::string(1, kGlinskiFiles[static_cast<std::size_t>(c.r + s)]) + std::to_string(bottom - c.q + 1);
    };
    for (int r = -s; r <= s; ++r)
        naming.edges.push_back(
            {std::string(1, kGlinskiFiles[static_cast<std::size_t>(r + s)]), {std::min(s, s - r), r}, 0});
    // In files a..f rank k is the line q = s + 1 − k.
    for (int rank = 1; rank <= 2 * s + 1; ++rank) {
        const int q = s + 1 - rank;
        naming.edges.push_back({std::to_string(rank), {q, std::max(-s, -s - q)}, 4});
    }
    return naming;
}

// Hex's scheme on a rhombus: columns lettered a.. along q, rows numbered 1.. along r; "a1" is
// the top-left corner. Letters stand above the first row, numbers left of the first column.
TNaming LetteredColumnsNumberedRows(const TGrid& grid) {
    TNaming naming;
    naming.label = [](TAxial c) { return LetterName(c.q, false) + std::to_string(c.r + 1); };
    for (int q = 0; q < grid.n; ++q) naming.edges.push_back({LetterName(q, false), {q, 0}, 4});
    for (int r = 0; r < grid.m; ++r) naming.edges.push_back({std::to_string(r + 1), {0, r}, 3});
    return naming;
}

// Hex: Red joins the first and last rows, Blue the first and last columns. The two edges where
// a red and a blue side meet (the acute corners' shared edge) are red.
std::vector<TEdgeMark> HexSides(const TGrid& grid) {
    std::vector<TEdgeMark> marks;
    auto mark = [&](TAxial c, int k, TPaletteColor color) {
        const bool taken = std::any_of(marks.begin(), marks.end(),
                                       [&](const TEdgeMark& m) { return m.cell == c && m.direction == k; });
        if (!taken) marks.push_back({c, k, color});
    };
    for (int q = 0; q < grid.n; ++q) {
        for (int k : {4, 5}) mark({q, 0}, k, TPaletteColor::Red);
        for (int k : {1, 2}) mark({q, grid.m - 1}, k, TPaletteColor::Red);
    }
    for (int r = 0; r < grid.m; ++r) {
        for (int k : {2, 3}) mark({0, r}, k, TPaletteColor::Blue);
        for (int k : {5, 0}) mark({grid.n - 1, r}, k, TPaletteColor::Blue);
    }
    return marks;
}

// Gliński's three shades: neighbours differ by 1 or 2 in q − r (mod 3), so no two neighbours
// match. The centre f6 is medium; f1 is light and f11 dark.
TPaletteColor GlinskiShade(TAxial c) {
    switch (((c.q - c.r) % 3 + 3) % 3) {
        case 0:
            return TPaletteColor::Medium;
        case 1:
            return TPaletteColor::Dark;
        default:
            return TPaletteColor::Light;
    }
}

// A start: for each side, the cells it fills (by the game's names) and with what.
struct TPlacement {
    TPaletteColor color;
    std::string_view glyph;  // empty: a disc
    std::string_view cells;  // space-separated names
};

struct TStart {
    std::string_view name;
    std::vector<TPlacement> placements;
};

// Abalone: Black, who moves first, fills rows A-C from the bottom; White the top rows G-I.
// The daisies are groups of seven around B2, B5, H5, H8 (Belgian) and C2, C6, G4, G8 (German),
// each side's two point-symmetric through the centre E5.
const std::vector<TStart>& AbaloneStarts() {
    static const std::vector<TStart> starts = {
        {"standard",
         {{TPaletteColor::Black, "", "A1 A2 A3 A4 A5 B1 B2 B3 B4 B5 B6 C3 C4 C5"},
          {TPaletteColor::White, "", "I5 I6 I7 I8 I9 H4 H5 H6 H7 H8 H9 G5 G6 G7"}}},
        {"belgian-daisy",
         {{TPaletteColor::Black, "", "A1 A2 B1 B2 B3 C2 C3 G7 G8 H7 H8 H9 I8 I9"},
          {TPaletteColor::White, "", "A4 A5 B4 B5 B6 C5 C6 G4 G5 H4 H5 H6 I5 I6"}}},
        {"german-daisy",
         {{TPaletteColor::Black, "", "B1 B2 C1 C2 C3 D2 D3 F7 F8 G7 G8 G9 H8 H9"},
          {TPaletteColor::White, "", "B5 B6 C5 C6 C7 D6 D7 F3 F4 G3 G4 G5 H4 H5"}}},
        {"empty", {}},
    };
    return starts;
}

// Gliński's opening: White at the bottom, Black each piece's mirror within its file. The white
// glyphs are U+2654..U+2659, the black ones U+265A..U+265F (king, queen, rook, bishop, knight, pawn).
const std::vector<TStart>& GlinskiStarts() {
    constexpr TPaletteColor W = TPaletteColor::White, B = TPaletteColor::Black;
    static const std::vector<TStart> starts = {
        {"standard",
         {{W, "\u2654", "g1"},
          {W, "\u2655", "e1"},
          {W, "\u2656", "c1 i1"},
          {W, "\u2657", "f1 f2 f3"},
          {W, "\u2658", "d1 h1"},
          {W, "\u2659", "b1 c2 d3 e4 f5 g4 h3 i2 k1"},
          {B, "\u265A", "g10"},
          {B, "\u265B", "e10"},
          {B, "\u265C", "c8 i8"},
          {B, "\u265D", "f11 f10 f9"},
          {B, "\u265E", "d9 h9"},
          {B, "\u265F", "b7 c7 d7 e7 f7 g7 h7 i7 k7"}}},
        {"empty", {}},
    };
    return starts;
}

const std::vector<TStart>& NoPieces() {
    static const std::vector<TStart> starts = {{"empty", {}}};
    return starts;
}

enum class TScheme { RowsAndDiagonals, ColumnsAndLines, FilesAndBentRanks, LetteredColumnsNumberedRows };

struct TPreset {
    std::string_view name;
    TGrid grid;
    TOrientation orientation;
    TScheme scheme;
    bool glinskiShades;
    bool hexSides;
    const std::vector<TStart>& (*starts)();
};

// The named boards. Havannah's base 8 and 10 are hexagons of 169 and 271 cells; Hex is played
// on rhombi of 11, 13 and 19 cells a side.
const std::vector<TPreset>& Presets() {
    constexpr auto Row = TOrientation::LongRow, Column = TOrientation::LongColumn;
    static const std::vector<TPreset> presets = {
        {"abalone", HexagonGrid(5), Row, TScheme::RowsAndDiagonals, false, false, AbaloneStarts},
        {"glinski", HexagonGrid(6), Column, TScheme::FilesAndBentRanks, true, false, GlinskiStarts},
        {"havannah8", HexagonGrid(8), Column, TScheme::ColumnsAndLines, false, false, NoPieces},
        {"havannah10", HexagonGrid(10), Column, TScheme::ColumnsAndLines, false, false, NoPieces},
        {"hex11", RhombusGrid(11, 11), Row, TScheme::LetteredColumnsNumberedRows, false, true, NoPieces},
        {"hex13", RhombusGrid(13, 13), Row, TScheme::LetteredColumnsNumberedRows, false, true, NoPieces},
        {"hex19", RhombusGrid(19, 19), Row, TScheme::LetteredColumnsNumberedRows, false, true, NoPieces},
    };
    return presets;
}

TNaming Naming(TScheme scheme, const TGrid& grid) {
    switch (scheme) {
        case TScheme::RowsAndDiagonals:
            return RowsAndDiagonals(grid);
        case TScheme::ColumnsAndLines:
            return ColumnsAndLines(grid);
        case TScheme::FilesAndBentRanks:
            return FilesAndBentRanks(grid);
        case TScheme::LetteredColumnsNumberedRows:
            break;
    }
    return LetteredColumnsNumberedRows(grid);
}

TGameBoard Build(std::string_view name, const TStart& start, const TPreset& preset) {
    TGameBoard board{std::string(name), std::string(start.name), preset.grid, preset.orientation, {}, {}, {}};
    TNaming naming = Naming(preset.scheme, preset.grid);
    for (const TAxial& c : GridCells(preset.grid))
        board.cells.push_back({c, preset.glinskiShades ? GlinskiShade(c) : TPaletteColor::Light, naming.label(c), {}});
    board.edgeLabels = std::move(naming.edges);
    if (preset.hexSides) board.edgeMarks = HexSides(preset.grid);
    for (const TPlacement& p : start.placements) {
        std::string_view cells = p.cells;
        while (!cells.empty()) {
            const std::size_t end = std::min(cells.find(' '), cells.size());
            const std::string_view label = cells.substr(0, end);
            const auto cell = std::find_if(board.cells.begin(), board.cells.end(),
                                           [&](const TCellStyle& c) { return c.label == label; });
            assert(cell != board.cells.end() && !cell->piece && "a start names each cell of its board once");
            if (cell != board.cells.end()) cell->piece = TPiece{p.color, std::string(p.glyph)};
            cells.remove_prefix(std::min(end + 1, cells.size()));
        }
    }
    return board;
}

// A whole number in 1..kMaxGridSide, all of text; 0 otherwise.
int ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return 0;
    return value >= 1 && value <= kMaxGridSide ? value : 0;
}

// Control bytes, a newline among them, as \xHH: the reason is one line whatever was typed.
std::string Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            out += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        else
            out += c;
    }
    return out + "\"";
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The preset a name stands for: a named one, or "side:N" / "rhombus:NxM" built into storage.
// Null, with error set, for anything else.
const TPreset* Resolve(std::string_view name, TPreset& storage, std::string& error) {
    for (const TPreset& p : Presets())
        if (p.name == name) return &p;
    constexpr std::string_view kSide = "side:", kRhombus = "rhombus:";
    if (name.substr(0, kSide.size()) == kSide) {
        const int side = ParseSide(name.substr(kSide.size()));
        if (side == 0) {
            error = "board " + Quoted(name) + ": the side must be a whole number in 1..40";
            return nullptr;
        }
        storage = {name, HexagonGrid(side), TOrientation::LongRow, TScheme::RowsAndDiagonals, false, false, NoPieces};
        return &storage;
    }
    if (name.substr(0, kRhombus.size()) == kRhombus) {
        const std::string_view sizes = name.substr(kRhombus.size());
        const std::size_t x = sizes.find('x');
        const int n = x == std::string_view::npos ? 0 : ParseSide(sizes.substr(0, x));
        const int m = x == std::string_view::npos ? 0 : ParseSide(sizes.substr(x + 1));
        if (n == 0 || m == 0) {
            error = "board " + Quoted(name) + ": both sizes must be whole numbers in 1..40, as NxM";
            return nullptr;
        }
        storage = {name,  RhombusGrid(n, m), TOrientation::LongRow, TScheme::LetteredColumnsNumberedRows, false,
                   false, NoPieces};
        return &storage;
    }
    error = "unknown board " + Quoted(name) + "; boards: " + Joined(GamePresetNames()) + ", side:N, rhombus:NxM";
    return nullptr;
}

}  // namespace

const TCellStyle* TGameBoard::Find(TAxial cell) const {
    const auto it = std::find_if(cells.begin(), cells.end(), [&](const TCellStyle& s) { return s.cell == cell; });
    return it == cells.end() ? nullptr : &*it;
}

const TCellStyle* TGameBoard::Find(std::string_view label) const {
    const auto it = std::find_if(cells.begin(), cells.end(), [&](const TCellStyle& s) { return s.label == label; });
    return it == cells.end() ? nullptr : &*it;
}

int TGameBoard::PieceCount(TPaletteColor color) const {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                          [&](const TCellStyle& s) { return s.piece && s.piece->color == color; }));
}

std::string LetterName(int index, bool upper) {
    std::string name;
    for (int i = index + 1; i > 0; i = (i - 1) / 26)
        name.insert(name.begin(), static_cast<char>((upper ? 'A' : 'a') + (i - 1) % 26));
    return name;
}

const std::vector<std::string>& GamePresetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const TPreset& p : Presets()) out.emplace_back(p.name);
        return out;
    }();
    return names;
}

std::vector<std::string> GameBoardStarts(std::string_view name) {
    TPreset storage{};
    std::string error;
    const TPreset* preset = Resolve(name, storage, error);
    std::vector<std::string> out;
    if (preset)
        for (const TStart& s : preset->starts()) out.emplace_back(s.name);
    return out;
}

TBoardLookup FindGameBoard(std::string_view name, std::string_view start) {
    TPreset storage{};
    std::string error;
    const TPreset* preset = Resolve(name, storage, error);
    if (!preset) return {{}, error};
    const std::vector<TStart>& starts = preset->starts();
    const auto it = start.empty()
                        ? starts.begin()
                        : std::find_if(starts.begin(), starts.end(), [&](const TStart& s) { return s.name == start; });
    if (it == starts.end())
        return {{},
                "board " + Quoted(name) + " has no start " + Quoted(start) +
                    "; its starts: " + Joined(GameBoardStarts(name))};
    return {Build(name, *it, *preset), {}};
}

std::ostream& operator<<(std::ostream& out, const TGameBoard& b) {
    return out << "{" << b.name << " (" << b.start << "), " << b.grid << ", " << b.orientation << ", " << b.cells.size()
               << " cells, " << b.edgeLabels.size() << " edge labels, " << b.edgeMarks.size() << " edge marks}";
}

}  // namespace tessaly
