// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/png_encode.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tessaly {

namespace {

using TBytes = std::vector<std::uint8_t>;

// Turns a QImage into the bytes of a PNG file held in memory. EncodePng first tries to store the
// pixels as palette indices, row by row, with one TPalette shared by the rows; if a 257th colour
// turns up, it starts again with RGB rows in the same buffer. The finished rows, each led by its
// filter byte, go through zlib in a single call. Chunk then frames the header, the palette if
// there is one, and the compressed data in the order PNG demands, with PutBE32 writing the
// big-endian numbers.
void PutBE32(TBytes& out, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The type must point to at least four characters; exactly four are used. The length counts the
// data alone, so an empty chunk such as IEND still takes 12 bytes.
void Chunk(QByteArray& file, const char* type, const TBytes& data) {
    TBytes head;
    PutBE32(head, static_cast<std::uint32_t>(data.size()));
    head.insert(head.end(), type, type + 4);
    // The CRC covers the type and then the data, but not the length, so it starts here and is
    // carried on over the data.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // crc32 of a null buffer restarts at 0, whatever the length.
    if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    TBytes tail;
    PutBE32(tail, static_cast<std::uint32_t>(crc));
    file.append(reinterpret_cast<const char*>(head.data()), static_cast<qsizetype>(head.size()));
    file.append(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    file.append(reinterpret_cast<const char*>(tail.data()), static_cast<qsizetype>(tail.size()));
}

// The palette: colours (0xRRGGBB) in order of first use, each with its index.
struct TPalette {
    // A colour's position here is the index stored in the pixels and its place in PLTE, so entries
    // are only ever appended.
    std::vector<QRgb> colours;
    std::unordered_map<QRgb, std::uint8_t> known;

    // The colour's index, or -1 once there would be more than 256.
    int IndexOf(QRgb raw) {
        // Without the top byte, pixels that differ only in alpha share an entry: 0xFF102030 and
        // 0x80102030 both become 0x102030.
        const QRgb pixel = raw & 0xffffffu;
        const auto found = known.find(pixel);
        if (found != known.end()) return found->second;
        // Tested after the lookup, so a full palette still serves the colours it knows. The
        // highest index is thus 255, which fits the byte in known.
        if (colours.size() == 256) return -1;
        colours.push_back(pixel);
        return known.emplace(pixel, static_cast<std::uint8_t>(colours.size() - 1)).first->second;
    }
};

// One row's palette indices, run by run; false when the palette overflows.
bool IndexRow(const QRgb* line, int width, TPalette& palette, std::uint8_t* out) {
    for (int x = 0; x < width;) {
        const QRgb raw = line[x];
        // One lookup serves a whole run. Runs are compared with their alpha, so a change of alpha
        // alone starts a new run that gets the same index.
        const int index = palette.IndexOf(raw);
        if (index < 0) return false;
        int end = x + 1;
        while (end < width && line[end] == raw) ++end;
        std::memset(out + x, index, static_cast<std::size_t>(end - x));
        x = end;
    }
    return true;
}

// One row's indices at Depth bits each, the leftmost pixel in the high bits, as PNG packs them.
template <int Depth>
std::uint8_t* Pack(const std::uint8_t* indices, int width, std::uint8_t* row) {
    constexpr int kPerByte = 8 / Depth;
    int x = 0;
    for (; x + kPerByte <= width; x += kPerByte) {
        unsigned byte = 0;
        // At Depth 2 the indices 1, 2, 3, 0 become the bits 01 10 11 00, which is 0x6C.
        for (int k = 0; k < kPerByte; ++k) byte = byte << Depth | indices[x + k];
        *row++ = static_cast<std::uint8_t>(byte);
    }
    // A last, partly filled byte keeps its pixels in the high bits and zeros below: at Depth 4,
    // indices 5, 6, 7 give 0x56 and 0x70.
    if (x < width) {
        unsigned byte = 0;
        for (int k = 0; k < kPerByte; ++k) byte = byte << Depth | (x + k < width ? indices[x + k] : 0u);
        *row++ = static_cast<std::uint8_t>(byte);
    }
    return row;
}

std::uint8_t* Pack(const std::uint8_t* indices, int width, int depth, std::uint8_t* row) {
    switch (depth) {
        case 1: return Pack<1>(indices, width, row);
        case 2: return Pack<2>(indices, width, row);
        case 4: return Pack<4>(indices, width, row);
        default: return std::copy(indices, indices + width, row);
    }
}

}  // namespace

QByteArray EncodePng(const QImage& source) {
    if (source.isNull()) return {};
    // Both formats hold a pixel as a 32-bit QRgb, which is how the rows are read below; anything
    // else is converted first.
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    auto line = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };

    // Each row behind its filter byte: none for indices, Sub for RGB, which turns a run of one
    // colour into zeros. Either way runs, which Z_RLE finds at once. Indexed at 8 bits first,
    // packed tighter once the palette is known.
    TPalette palette;
    const std::size_t indexBytes = static_cast<std::size_t>(width) + 1;
    // Sized for RGB rows, the largest layout, because the choice is not yet made: a width of 100
    // takes 301 bytes a row, against 101 for indices.
    std::unique_ptr<std::uint8_t[]> raw(new std::uint8_t[(3 * static_cast<std::size_t>(width) + 1) * height]);
    bool indexed = true;
    for (int y = 0; y < height && indexed; ++y) {
        std::uint8_t* row = raw.get() + y * indexBytes;
        row[0] = 0;
        indexed = IndexRow(line(y), width, palette, row + 1);
    }
    // The fewest bits that hold the highest index: 5 colours need 4 bits, since PNG has no depth
    // of 3. For RGB the 8 is per channel.
    const int depth =
        !indexed ? 8 : palette.colours.size() <= 2 ? 1 : palette.colours.size() <= 4 ? 2 : palette.colours.size() <= 16 ? 4 : 8;
    // Bits are rounded up to whole bytes, plus one for the filter: width 10 at depth 1 gives (10 +
    // 7) / 8 + 1 = 3.
    std::size_t rowBytes = (static_cast<std::size_t>(width) * depth + 7) / 8 + 1;
    if (indexed && depth < 8) {
        // In place: a packed row ends before the row of indices it comes from begins.
        for (int y = 0; y < height; ++y) {
            std::uint8_t* packed = raw.get() + y * rowBytes;
            const std::uint8_t* indices = raw.get() + y * indexBytes + 1;
            packed[0] = 0;
            // Row 0 is packed over its own indices. That works because Pack reads the indices of a
            // byte before writing it, and its output never gets ahead of its input; rows must go
            // from top to bottom.
            Pack(indices, width, depth, packed + 1);
        }
    } else if (!indexed) {
        // The indices written so far are simply overwritten, as the pixels are read from the image
        // again.
        rowBytes = 3 * static_cast<std::size_t>(width) + 1;
        for (int y = 0; y < height; ++y) {
            std::uint8_t* out = raw.get() + y * rowBytes;
            *out++ = 1;
            const QRgb* pixels = line(y);
            // Sub takes the pixel before the first as zero, so each row starts afresh. Differences
            // wrap modulo 256: 5 after 250 is stored as 11.
            QRgb left = 0;
            for (int x = 0; x < width; ++x) {
                *out++ = static_cast<std::uint8_t>(qRed(pixels[x]) - qRed(left));
                *out++ = static_cast<std::uint8_t>(qGreen(pixels[x]) - qGreen(left));
                *out++ = static_cast<std::uint8_t>(qBlue(pixels[x]) - qBlue(left));
                left = pixels[x];
            }
        }
    }
    const std::size_t rawSize = rowBytes * static_cast<std::size_t>(height);

    z_stream stream{};
    // Level 1 favours speed, and window bits of 15 give the zlib wrapper that IDAT requires.
    if (deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return {};
    // The bound is a worst case for these settings, so one deflate call with Z_FINISH has room to
    // complete.
    TBytes packed(deflateBound(&stream, static_cast<uLong>(rawSize)));
    stream.next_in = raw.get();
    stream.avail_in = static_cast<uInt>(rawSize);
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // Tested only after deflateEnd, so that zlib's state is released on failure too.
    if (result != Z_STREAM_END) return {};

    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    TBytes header;
    PutBE32(header, static_cast<std::uint32_t>(width));
    PutBE32(header, static_cast<std::uint32_t>(height));
    // Bit depth, then colour type (3 for palette, 2 for RGB), then the standard compression and
    // filter methods and no interlacing.
    header.insert(header.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(indexed ? 3 : 2), 0, 0, 0});
    Chunk(file, "IHDR", header);
    // PLTE has to come before IDAT, and its length gives the reader the number of colours.
    if (indexed) {
        TBytes colours;
        for (const QRgb c : palette.colours)
            colours.insert(colours.end(), {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                                           static_cast<std::uint8_t>(qBlue(c))});
        Chunk(file, "PLTE", colours);
    }
    Chunk(file, "IDAT", packed);
    Chunk(file, "IEND", {});
    return file;
}

}  // namespace tessaly
