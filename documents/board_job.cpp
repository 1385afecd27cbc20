// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/board_job.h"

namespace tessaly {

const char* Extension(TOutputFormat format) {
    switch (format) {
        case TOutputFormat::Png:
            return "png";
        case TOutputFormat::Svg:
            return "svg";
        case TOutputFormat::Pdf:
            return "pdf";
    }
    // Reached only by a value outside the enum; the empty text keeps the result a valid string.
    return "";
}

std::optional<TOutputFormat> FormatOf(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    // Cutting the folders off first keeps their dots out: "a.png/board" has no extension.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view suffix = name.substr(dot + 1);
    auto same = [&](const char* extension) {
        const std::string_view e(extension);
        if (suffix.size() != e.size()) return false;
        // Folds ASCII letters only, whatever the locale: "PnG" matches "png".
        for (std::size_t i = 0; i < e.size(); ++i)
            if ((suffix[i] >= 'A' && suffix[i] <= 'Z' ? suffix[i] - 'A' + 'a' : suffix[i]) != e[i]) return false;
        return true;
    };
    for (const TOutputFormat format : {TOutputFormat::Png, TOutputFormat::Svg, TOutputFormat::Pdf})
        if (same(Extension(format))) return format;
    return std::nullopt;
}

}  // namespace tessaly
