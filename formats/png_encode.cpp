// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/png_encode.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tessaly {

namespace {

using TBytes = std::vector<std::uint8_t>;

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void ZeroUpperAvx() { _mm256_zeroupper(); }
#endif

// Qt's AVX2 fills (QPainter::fillRect on a 32-bit image, for one) can leave the upper halves of
// the vector registers dirty; while they are, each SSE instruction of zlib's window sliding
// waits on them: the RGB puzzle poster's deflate took 3.7 times as long on AMD EPYC.
void ZeroUpperVectors() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) ZeroUpperAvx();
#endif
}

void PutBE32(TBytes& out, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk of the file: length, type, data and the CRC of type and data.
bool Chunk(const TPngSink& sink, const char* type, const std::uint8_t* data, std::size_t size) {
    TBytes head;
    PutBE32(head, static_cast<std::uint32_t>(size));
    head.insert(head.end(), type, type + 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // crc32 of a null buffer restarts at 0, whatever the length.
    if (size != 0) crc = crc32(crc, data, static_cast<uInt>(size));
    TBytes tail;
    PutBE32(tail, static_cast<std::uint32_t>(crc));
    return sink(reinterpret_cast<const char*>(head.data()), head.size()) &&
           (size == 0 || sink(reinterpret_cast<const char*>(data), size)) &&
           sink(reinterpret_cast<const char*>(tail.data()), tail.size());
}
bool Chunk(const TPngSink& sink, const char* type, const TBytes& data) {
    return Chunk(sink, type, data.data(), data.size());
}

// The palette: colours (0xRRGGBB) in order of first use, each with its index.
struct TPalette {
    std::vector<QRgb> colours;
    std::unordered_map<QRgb, std::uint8_t> known;

    // The colour's index, or -1 once there would be more than 256.
    int IndexOf(QRgb raw) {
        const QRgb pixel = raw & 0xffffffu;
        const auto found = known.find(pixel);
        if (found != known.end()) return found->second;
        if (colours.size() == 256) return -1;
        colours.push_back(pixel);
        return known.emplace(pixel, static_cast<std::uint8_t>(colours.size() - 1)).first->second;
    }
};

// One row's palette indices, run by run; false when the palette overflows.
bool IndexRow(const QRgb* line, int width, TPalette& palette, std::uint8_t* out) {
    for (int x = 0; x < width;) {
        const QRgb raw = line[x];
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
        for (int k = 0; k < kPerByte; ++k) byte = byte << Depth | indices[x + k];
        *row++ = static_cast<std::uint8_t>(byte);
    }
    if (x < width) {
        unsigned byte = 0;
        for (int k = 0; k < kPerByte; ++k) byte = byte << Depth | (x + k < width ? indices[x + k] : 0u);
        *row++ = static_cast<std::uint8_t>(byte);
    }
    return row;
}

std::uint8_t* Pack(const std::uint8_t* indices, int width, int depth, std::uint8_t* row) {
    switch (depth) {
        case 1:
            return Pack<1>(indices, width, row);
        case 2:
            return Pack<2>(indices, width, row);
        case 4:
            return Pack<4>(indices, width, row);
        default:
            return std::copy(indices, indices + width, row);
    }
}

// The picture's bands, each as 32-bit pixels, one row at a time, with the row above it.
class TRows {
public:
    TRows(int width, const TPngBands& band) : band_(band), above_(static_cast<std::size_t>(width)) {}

    // Row y's pixels, rows taken in order from the top; null when its band failed.
    const QRgb* Row(int y) {
        if (!image_ || y < top_ || y >= top_ + image_->height()) {
            if (y == 0) {
                top_ = 0;
                std::fill(above_.begin(), above_.end(), QRgb{0});
            } else {
                // The band's last row outlives it as the next band's row above.
                const auto* last = reinterpret_cast<const QRgb*>(image_->constScanLine(image_->height() - 1));
                std::copy(last, last + above_.size(), above_.begin());
                top_ += image_->height();
            }
            image_ = band_(top_);
            if (!image_ || image_->isNull()) return nullptr;
            if (image_->format() != QImage::Format_RGB32 && image_->format() != QImage::Format_ARGB32) {
                converted_ = image_->convertToFormat(QImage::Format_RGB32);
                image_ = &converted_;
            }
        }
        return Line(y - top_);
    }
    // The pixels of the row above the one Row(y) gave last: black above the picture, as PNG
    // takes them.
    const QRgb* Above(int y) const { return y == top_ ? above_.data() : Line(y - 1 - top_); }
    void Restart() { image_ = nullptr; }

private:
    const QRgb* Line(int y) const { return reinterpret_cast<const QRgb*>(image_->constScanLine(y)); }
    const TPngBands& band_;
    const QImage* image_ = nullptr;
    QImage converted_;
    int top_ = 0;
    std::vector<QRgb> above_;
};

// The first x in [from, width) where pixels[x] is not prior[x], else width. Whole words are
// compared, alpha too: a pixel that differs in alpha only is filtered to zeros all the same.
int Mismatch(const QRgb* pixels, const QRgb* prior, int from, int width) {
    int x = from;
    constexpr int kBlock = 64;  // pixels compared by memcmp first: up to twice as fast as words on a poster
    while (x + kBlock <= width && std::memcmp(pixels + x, prior + x, kBlock * sizeof(QRgb)) == 0) x += kBlock;
    for (; x + 4 <= width; x += 4) {
        std::uint64_t p[2], q[2];
        std::memcpy(p, pixels + x, sizeof p);
        std::memcpy(q, prior + x, sizeof q);
        if (((p[0] ^ q[0]) | (p[1] ^ q[1])) != 0) break;
    }
    while (x < width && pixels[x] == prior[x]) ++x;
    return x;
}

// Pixels [0, width) that are not prior's, counted up to most.
int Changes(const QRgb* pixels, const QRgb* prior, int width, int most) {
    int changes = 0;
    for (int x = Mismatch(pixels, prior, 0, width); x < width && changes < most;
         x = Mismatch(pixels, prior, x + 1, width))
        ++changes;
    return changes;
}

// RGB bytes of pixels [0, width) less those of prior's, bytewise, as PNG's filters take them.
void Differences(const QRgb* pixels, const QRgb* prior, int width, std::uint8_t* out) {
    for (int x = 0; x < width;) {
        const int end = Mismatch(pixels, prior, x, width);
        std::memset(out + 3 * static_cast<std::ptrdiff_t>(x), 0, 3 * static_cast<std::size_t>(end - x));
        if (end == width) return;
        const QRgb p = pixels[end], q = prior[end];
        std::uint8_t* at = out + 3 * static_cast<std::ptrdiff_t>(end);
        at[0] = static_cast<std::uint8_t>(qRed(p) - qRed(q));
        at[1] = static_cast<std::uint8_t>(qGreen(p) - qGreen(q));
        at[2] = static_cast<std::uint8_t>(qBlue(p) - qBlue(q));
        x = end + 1;
    }
}

// One RGB row behind its filter byte: Up (less the row above) or Sub (less the left
// neighbour), whichever changes fewer pixels, Up on a tie. Runs of unchanged pixels are runs of
// zeros, which deflate packs at once.
void FilterRgb(const QRgb* pixels, const QRgb* above, int width, std::uint8_t* row) {
    const int up = Changes(pixels, above, width, width);
    if (Changes(pixels + 1, pixels, width - 1, up) + 1 < up) {
        row[0] = 1;
        row[1] = static_cast<std::uint8_t>(qRed(pixels[0]));
        row[2] = static_cast<std::uint8_t>(qGreen(pixels[0]));
        row[3] = static_cast<std::uint8_t>(qBlue(pixels[0]));
        Differences(pixels + 1, pixels, width - 1, row + 4);
    } else {
        row[0] = 2;
        Differences(pixels, above, width, row + 1);
    }
}

// zlib's checksum (Adler-32) of the bytes, long runs of zeros taken at once: a filtered row of
// a board is mostly zeros.
uLong Adler32(uLong adler, const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kWord = 8, kRun = 64;  // bytes
    auto zero = [&](std::size_t at) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + at, kWord);
        return word == 0;
    };
    std::size_t begin = 0;  // bytes [begin, at) are not summed yet
    for (std::size_t at = 0; at + kWord <= size;) {
        std::size_t end = at;
        while (end + kWord <= size && zero(end)) end += kWord;
        if (end - at < kRun) {
            at = end + kWord;
            continue;
        }
        adler = adler32(adler, data + begin, static_cast<uInt>(at - begin));
        const std::size_t zeros = end - at;
        // The two sums of n zero bytes are 1 and n.
        adler = adler32_combine(adler, (zeros % 65521) << 16 | 1, static_cast<z_off_t>(zeros));
        begin = at = end;
    }
    return adler32(adler, data + begin, static_cast<uInt>(size - begin));
}

// The picture's data in zlib's format as IDAT chunks of up to a buffer's size: raw deflate in a
// frame of our own, for the checksum above: six times as fast as zlib's on the puzzle poster.
class TIdat {
public:
    explicit TIdat(const TPngSink& sink) : sink_(sink), buffer_(kBuffer) {}
    ~TIdat() {
        if (started_) deflateEnd(&stream_);
    }
    TIdat(const TIdat&) = delete;
    TIdat& operator=(const TIdat&) = delete;

    bool Start() {
        // Level 1 with Z_RLE: boards are long runs, which it finds at once. Memory level 6, a
        // quarter of the default hash, which Z_RLE never reads but zlib slides every 32 KB all
        // the same: 15 % less time on the puzzle poster, and a file 0.3 % larger.
        started_ = deflateInit2(&stream_, 1, Z_DEFLATED, -15, 6, Z_RLE) == Z_OK;
        Reset();
        static constexpr std::uint8_t kHeader[] = {0x78, 0x01};  // deflate, 32 KB window, fastest level
        return started_ && Put(kHeader, sizeof kHeader);
    }
    bool Add(const std::uint8_t* data, std::size_t size, bool last) {
        adler_ = Adler32(adler_, data, size);
        stream_.next_in = const_cast<std::uint8_t*>(data);
        stream_.avail_in = static_cast<uInt>(size);
        ZeroUpperVectors();
        for (;;) {
            const int result = deflate(&stream_, last ? Z_FINISH : Z_NO_FLUSH);
            if (result == Z_STREAM_ERROR) return false;
            if (stream_.avail_out == 0 && !Emit()) return false;
            if (last && result == Z_STREAM_END) break;
            if (!last && stream_.avail_in == 0 && stream_.avail_out != 0) return true;
        }
        TBytes tail;
        PutBE32(tail, static_cast<std::uint32_t>(adler_));
        return Put(tail.data(), tail.size()) && (stream_.avail_out == buffer_.size() || Emit());
    }

private:
    static constexpr std::size_t kBuffer = 1 << 18;  // bytes a chunk
    void Reset() {
        stream_.next_out = buffer_.data();
        stream_.avail_out = static_cast<uInt>(buffer_.size());
    }
    bool Emit() {
        const bool sent = Chunk(sink_, "IDAT", buffer_.data(), buffer_.size() - stream_.avail_out);
        Reset();
        return sent;
    }
    // Bytes of the frame into the buffer, as deflate's own go.
    bool Put(const std::uint8_t* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            *stream_.next_out++ = bytes[i];
            if (--stream_.avail_out == 0 && !Emit()) return false;
        }
        return true;
    }
    const TPngSink& sink_;
    TBytes buffer_;
    z_stream stream_{};
    bool started_ = false;
    uLong adler_ = adler32(0, nullptr, 0);
};

}  // namespace

std::uint32_t PixelsPerMetre(double dpi) {
    if (!(dpi > 0)) return 0;
    return static_cast<std::uint32_t>(std::min(4.0e9, std::round(dpi * 1000 / kMmAnInch)));
}

bool StreamPng(int width, int height, const TPngBands& band, const TPngSink& sink, double dpi) {
    if (width <= 0 || height <= 0) return false;
    TRows rows(width, band);
    // First the palette, in order of first use, over every row; then the rows, each behind its
    // filter byte: none for indices; for RGB, Sub or Up, which turn runs of one colour into zeros.
    TPalette palette;
    TBytes indices(static_cast<std::size_t>(width));
    bool indexed = true;
    for (int y = 0; y < height && indexed; ++y) {
        const QRgb* line = rows.Row(y);
        if (!line) return false;
        indexed = IndexRow(line, width, palette, indices.data());
    }
    const std::size_t colours = palette.colours.size();
    const int depth = !indexed ? 8 : colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;

    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (!sink(kSignature, 8)) return false;
    TBytes header;
    PutBE32(header, static_cast<std::uint32_t>(width));
    PutBE32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(),
                  {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(indexed ? 3 : 2), 0, 0, 0});
    if (!Chunk(sink, "IHDR", header)) return false;
    if (indexed) {
        TBytes table;
        for (const QRgb c : palette.colours)
            table.insert(table.end(), {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                                       static_cast<std::uint8_t>(qBlue(c))});
        if (!Chunk(sink, "PLTE", table)) return false;
    }
    if (const std::uint32_t perMetre = PixelsPerMetre(dpi)) {
        TBytes physical;
        PutBE32(physical, perMetre);
        PutBE32(physical, perMetre);
        physical.push_back(1);  // the unit is the metre
        if (!Chunk(sink, "pHYs", physical)) return false;
    }

    TIdat idat(sink);
    if (!idat.Start()) return false;
    TBytes row(indexed ? (static_cast<std::size_t>(width) * depth + 7) / 8 + 1
                       : 3 * static_cast<std::size_t>(width) + 1);
    rows.Restart();
    for (int y = 0; y < height; ++y) {
        const QRgb* pixels = rows.Row(y);
        if (!pixels) return false;
        if (indexed) {
            row[0] = 0;
            IndexRow(pixels, width, palette, indices.data());
            Pack(indices.data(), width, depth, row.data() + 1);
        } else {
            FilterRgb(pixels, rows.Above(y), width, row.data());
        }
        if (!idat.Add(row.data(), row.size(), y + 1 == height)) return false;
    }
    return Chunk(sink, "IEND", nullptr, 0);
}

QByteArray EncodePng(const QImage& image, double dpi) {
    if (image.isNull()) return {};
    QByteArray file;
    const bool done = StreamPng(
        image.width(), image.height(), [&](int) { return &image; },
        [&](const char* bytes, std::size_t size) {
            file.append(bytes, static_cast<qsizetype>(size));
            return true;
        },
        dpi);
    return done ? file : QByteArray();
}

}  // namespace tessaly
