// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jpeg_decode.h"

#include <climits>
#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace tessaly {

namespace {

struct TErrorManager {
    jpeg_error_mgr base;  // first member: libjpeg hands callbacks a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct TDecoder {
    jpeg_decompress_struct info;
    TErrorManager error;
};

[[noreturn]] void ExitOnError(j_common_ptr info) {
    auto* error = reinterpret_cast<TErrorManager*>(info->err);
    (*error->base.format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Level -1 is a warning, raised for instance when the data ends early; libjpeg would
// go on and fill the rest with grey. Levels 0 and up are trace messages.
void FailOnWarning(j_common_ptr info, int level) {
    if (level < 0) ExitOnError(info);
}

// The two phases below each set their own jump point, since a jmp_buf dies with the
// function that filled it. Neither may hold an object with a destructor: longjmp
// skips destructors. Both leave decoder.error.message set when they return false.

bool StartDecoding(TDecoder& decoder, const unsigned char* data, std::size_t size) {
    decoder.info.err = jpeg_std_error(&decoder.error.base);
    decoder.error.base.error_exit = ExitOnError;
    decoder.error.base.emit_message = FailOnWarning;
    if (setjmp(decoder.error.jump)) return false;

    jpeg_create_decompress(&decoder.info);
    // jpeg_mem_src reports a null or empty buffer itself.
    const unsigned long length = size > ULONG_MAX ? ULONG_MAX : static_cast<unsigned long>(size);
    jpeg_mem_src(&decoder.info, data, length);
    jpeg_read_header(&decoder.info, TRUE);
    if (decoder.info.image_width > static_cast<JDIMENSION>(kMaxJpegSide) ||
        decoder.info.image_height > static_cast<JDIMENSION>(kMaxJpegSide)) {
        ERREXIT1(&decoder.info, JERR_IMAGE_TOO_BIG, kMaxJpegSide);
    }
    decoder.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder.info);  // fails here for CMYK and YCCK
    if (decoder.info.output_components != 3) ERREXIT(&decoder.info, JERR_CONVERSION_NOTIMPL);
    return true;
}

bool FinishDecoding(TDecoder& decoder, unsigned char* bits, qsizetype bytesPerLine) {
    if (setjmp(decoder.error.jump)) return false;

    while (decoder.info.output_scanline < decoder.info.output_height) {
        JSAMPROW row = bits + static_cast<qsizetype>(decoder.info.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&decoder.info, &row, 1);
    }
    jpeg_finish_decompress(&decoder.info);
    return true;
}

}  // namespace

QImage DecodeJpeg(const unsigned char* data, std::size_t size) {
    // Zeroed so that destroying it is safe even if jpeg_create_decompress never ran.
    TDecoder decoder{};
    QImage image;
    if (StartDecoding(decoder, data, size)) {
        image = QImage(static_cast<int>(decoder.info.output_width), static_cast<int>(decoder.info.output_height),
                       QImage::Format_RGB888);
        if (image.isNull()) {
            std::snprintf(decoder.error.message, sizeof decoder.error.message, "out of memory for %u x %u pixels",
                          decoder.info.output_width, decoder.info.output_height);
        } else if (!FinishDecoding(decoder, image.bits(), image.bytesPerLine())) {
            image = QImage();
        }
    }
    jpeg_destroy_decompress(&decoder.info);
    if (image.isNull()) std::fprintf(stderr, "tessaly: cannot decode picture: %s\n", decoder.error.message);
    return image;
}

QImage StretchedPicture(const QImage& picture, QSize pixels) {
    return picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace tessaly
