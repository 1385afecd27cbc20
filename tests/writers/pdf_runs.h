// SPDX-License-Identifier: GPL-3.0-or-later
// Reads back the text runs of a PDF that TCompactPdf wrote: each BT … ET with its font, size,
// start and text, the glyphs turned back into characters through the font's ToUnicode map.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRegularExpression>
#include <QString>
#include <map>
#include <ostream>
#include <vector>
#include <zlib.h>

namespace tessaly::test {

// Turns the bytes of a finished PDF into a flat list of text runs that a test can compare.
// ReadRuns has ReadObjects split the file into dictionaries and unpacked streams by object number,
// gathers fonts and page contents from the dictionaries, then walks each page's content operator
// by operator. Fonts must be complete before the first page is walked, because glyphs are
// translated as soon as a string is read. The patterns rely on exact spacing and line breaks, so
// this is no general PDF parser.
struct TPdfRun {
    int page = 0;  // 0-based
    QString font;  // the base font, without its subset's tag
    double size = 0;  // px per em
    QPointF start;  // the baseline's start, device units (y downward)
    QString text;
    friend std::ostream& operator<<(std::ostream& out, const TPdfRun& run) {
        return out << "page " << run.page << " " << run.font.toStdString() << " " << run.size << " at " << run.start.x()
                   << "," << run.start.y() << ": " << run.text.toStdString();
    }
};

// An object with a stream has an entry in both maps under the same number; one without is in
// dictionaries alone.
struct TPdfObjects {
    std::map<int, QByteArray> dictionaries;  // by object number
    std::map<int, QByteArray> streams;  // unpacked
};

// Unpacks a zlib stream in 64 KiB steps. Truncated or damaged data stops the loop with a result
// other than Z_STREAM_END and gives an empty array, not the part unpacked so far.
inline QByteArray Inflate(const QByteArray& packed) {
    QByteArray out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    z.avail_in = static_cast<uInt>(packed.size());
    char chunk[1 << 16];
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        result = inflate(&z, Z_NO_FLUSH);
        // The last chunk is rarely full: 70000 bytes arrive as 65536 and then 4464.
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - z.avail_out));
    }
    inflateEnd(&z);
    return result == Z_STREAM_END ? out : QByteArray();
}

inline TPdfObjects ReadObjects(const QByteArray& pdf) {
    TPdfObjects out;
    static const QRegularExpression start(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\n"));
    // Latin-1 makes one character of each byte, so offsets matched in the string are also byte
    // offsets in pdf.
    for (auto it = start.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        const int number = m.captured(1).toInt();
        const qsizetype from = m.capturedEnd();
        const qsizetype streamAt = pdf.indexOf(">>\nstream\n", from), endAt = pdf.indexOf("endobj", from);
        // The search for a stream runs on into later objects; a hit beyond this object's endobj
        // belongs to one of those.
        if (streamAt < 0 || streamAt > endAt) {
            out.dictionaries[number] = pdf.mid(from, endAt - from);
            continue;
        }
        const QByteArray dictionary = pdf.mid(from, streamAt + 2 - from);
        out.dictionaries[number] = dictionary;
        static const QRegularExpression length(QStringLiteral("/Length (\\d+)"));
        const qsizetype size = length.match(QString::fromLatin1(dictionary)).captured(1).toLongLong();
        // The 10 skips ">>\nstream\n". The data is cut by its stated length, since packed bytes
        // may contain any sequence.
        const QByteArray data = pdf.mid(streamAt + 10, size);
        out.streams[number] = dictionary.contains("/FlateDecode") ? Inflate(data) : data;
    }
    return out;
}

// The glyph ids of a literal string, two bytes each.
inline std::vector<unsigned> Glyphs(const QByteArray& bytes) {
    std::vector<unsigned> out;
    // High byte first: 0x01 0x2C gives 300. The casts stop a signed char from spreading its sign
    // bit, and an odd last byte is dropped.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<unsigned char>(bytes[i]) << 8 | static_cast<unsigned char>(bytes[i + 1]));
    return out;
}

inline std::vector<TPdfRun> ReadRuns(const QByteArray& pdf) {
    const TPdfObjects objects = ReadObjects(pdf);
    // Finds the object a key refers to: "/Contents 7 0 R" gives 7. A missing key gives 0.
    const auto number = [](const QByteArray& text, const char* key) {
        const QRegularExpression re(QStringLiteral("%1 (\\d+) 0 R").arg(QLatin1String(key)));
        return re.match(QString::fromLatin1(text)).captured(1).toInt();
    };
    struct TFont {
        QString name;
        std::map<unsigned, QString> unicode;
    };
    std::map<QString, TFont> fonts;  // by resource name
    // The dictionaries come in ascending object number, and that order sets the page numbers of
    // the runs.
    std::vector<int> contents;
    double height = 0;  // pt: PDF's y runs upward from the page's foot
    for (const auto& [n, dictionary] : objects.dictionaries) {
        // The space after Page keeps the "/Type /Pages" node out.
        if (dictionary.contains("/Type /Page ")) {
            contents.push_back(number(dictionary, "/Contents"));
            static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 [\\d.]+ ([\\d.]+)\\]"));
            height = box.match(QString::fromLatin1(dictionary)).captured(1).toDouble();
        }
        if (!dictionary.contains("/Font <<")) continue;
        static const QRegularExpression entry(QStringLiteral("/(F\\d+) (\\d+) 0 R"));
        for (auto it = entry.globalMatch(QString::fromLatin1(dictionary)); it.hasNext();) {
            const auto m = it.next();
            const QByteArray& type0 = objects.dictionaries.at(m.captured(2).toInt());
            TFont font;
            static const QRegularExpression base(QStringLiteral("/BaseFont /[A-Z]{6}\\+(\\S+)"));
            font.name = base.match(QString::fromLatin1(type0)).captured(1);
            static const QRegularExpression pair(QStringLiteral("<([0-9A-F]{4})> <([0-9A-F]+)>"));
            const QByteArray cmap = objects.streams.at(number(type0, "/ToUnicode"));
            for (auto p = pair.globalMatch(QString::fromLatin1(cmap)); p.hasNext();) {
                const auto g = p.next();
                QString text;
                const QString hex = g.captured(2);
                // Four hex digits make one UTF-16 unit, so a ligature's <00660069> becomes "fi"
                // and a surrogate pair takes two rounds.
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) text += QChar(hex.mid(i, 4).toUShort(nullptr, 16));
                font.unicode[g.captured(1).toUInt(nullptr, 16)] = text;
            }
            fonts[m.captured(1)] = font;
        }
    }
    std::vector<TPdfRun> runs;
    for (std::size_t page = 0; page < contents.size(); ++page) {
        const QByteArray& content = objects.streams.at(contents[page]);
        TPdfRun run;
        QString resource;
        std::vector<std::pair<QString, TPdfRun>> saved;
        std::vector<QByteArray> words;  // operands since the last operator
        for (qsizetype i = 0; i < content.size();) {
            const char c = content[i];
            if (c == '(') {
                QByteArray bytes;
                for (++i; i < content.size() && content[i] != ')'; ++i) {
                    // An escaped character is taken here, before the loop tests for ')', so "\)"
                    // does not end the string.
                    if (content[i] == '\\') {
                        ++i;
                        bytes += content[i] == 'r' ? '\r' : content[i];
                    } else {
                        bytes += content[i];
                    }
                }
                ++i;
                // Text is added when the string is read, not at its show operator, so Tf must come
                // first. Several strings within one BT … ET join into one run; an unmapped glyph
                // adds nothing.
                for (const unsigned g : Glyphs(bytes)) run.text += fonts[resource].unicode[g];
                continue;
            }
            // Brackets count as blanks, which flattens an array of strings and offsets into its
            // elements.
            if (c == ' ' || c == '\n' || c == '[' || c == ']') {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < content.size() && !QByteArray(" \n[]()").contains(content[end])) ++end;
            const QByteArray word = content.mid(i, end - i);
            i = end;
            // The font is part of the graphics state: it lasts from BT to BT, and Q gives back q's.
            if (word == "BT") {
                run.page = static_cast<int>(page);
                run.text.clear();
            } else if (word == "q") {
                saved.push_back({resource, run});
            } else if (word == "Q" && !saved.empty()) {
                resource = saved.back().first;
                run = saved.back().second;
                saved.pop_back();
            } else if (word == "Tf" && words.size() >= 2) {
                resource = QString::fromLatin1(words[words.size() - 2].mid(1));
                run.font = fonts[resource].name;
                run.size = words.back().toDouble();
            } else if ((word == "Tm" && words.size() >= 6) || (word == "Td" && words.size() >= 2)) {
                // Both operators end in x and y. With a height of 842, "1 0 0 1 72 700 Tm" starts
                // the run at (72, 142). Td's offset is read as a position, which holds for the
                // first one after BT.
                run.start = QPointF(words[words.size() - 2].toDouble(), height - words.back().toDouble());
            } else if (word == "ET") {
                runs.push_back(run);
            }
            // Names and numbers are operands and wait for their operator; any other word is an
            // operator and uses them up.
            if (word.front() == '/' || word.front() == '-' || word.front() == '.' ||
                (word.front() >= '0' && word.front() <= '9'))
                words.push_back(word);
            else
                words.clear();
        }
    }
    return runs;
}

}  // namespace tessaly::test
