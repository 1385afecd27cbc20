// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace tessaly {

// The face of every workbook text.
inline constexpr char kWorkbookFamily[] = "Liberation Sans";

// Which faces a job draws text with.
struct TFontNeeds {
    bool hints = false;  // the application's default font: the hints' digits
    bool workbook = false;  // kWorkbookFamily: titles, rules, footers and numbers
    bool operator==(const TFontNeeds&) const = default;
};

// Makes sure each needed face has its glyphs. The workbook takes kWorkbookFamily, or the face
// Qt puts in its place if fontconfig's rules name it for the family (not a last resort) and it
// has every printable ASCII letter. Where the system's fonts lack
// them (no font configured, a platform without fonts), Liberation Sans's files are found through
// fontconfig, from the configuration in use or else the system's own, and loaded; for the hints
// it becomes the default font. Otherwise the one-line reason, naming the missing font, so that
// no text is ever drawn as empty boxes. Needs a QGuiApplication.
std::optional<QString> EnsureFonts(TFontNeeds needs);

}  // namespace tessaly
