// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every call into libjpeg happens inside a JpegDecompressor step that set its jump target first, so a library
// error lands back in that step, which reports the message code; the C++ side then throws with the
// decompressor already on its way to jpeg_destroy_decompress.
#include "JpegDecoder.h"

#include "JpegErrorManager.h"

#include <jerror.h>

#include <QList>

namespace pictavo {

namespace {

// libjpeg's own big buffers (the coefficients of a progressive image, the two-pass quantiser's image copy) are
// virtual arrays; above this total it fails instead of allocating. Enough for four full-size components of the
// largest image the decode cap lets through.
constexpr long LibraryMemoryCap = 3 * static_cast<long>(MaxDecodedJpegBytes);
constexpr int PaletteColours = 236;

// One libjpeg decompressor reading bytes in memory. Each step returns false on a library error, whose message
// code failureCode() then gives. Steps must not hold C++ objects with destructors: a library error leaves them
// by longjmp.
class JpegDecompressor
{
public:
    explicit JpegDecompressor(QByteArrayView data) : m_data(data)
    {
        m_info.err = installJpegErrorManager(m_errors);
    }

    // Safe whatever step failed: a decompressor that was never created has no memory manager to free.
    ~JpegDecompressor() { jpeg_destroy_decompress(&m_info); }

    JpegDecompressor(const JpegDecompressor &) = delete;
    JpegDecompressor &operator=(const JpegDecompressor &) = delete;

    int failureCode() const { return m_errors.library.msg_code; }

    bool readHeader()
    {
        if (setjmp(m_errors.failure))
            return false;
        jpeg_create_decompress(&m_info);
        m_info.mem->max_memory_to_use = LibraryMemoryCap;
        jpeg_mem_src(&m_info, reinterpret_cast<const unsigned char *>(m_data.data()),
                     static_cast<unsigned long>(m_data.size()));
        jpeg_read_header(&m_info, TRUE);
        const std::uint64_t decodedBytes = std::uint64_t{m_info.image_width} * m_info.image_height * 3u;
        if (decodedBytes > MaxDecodedJpegBytes) {
            m_errors.library.msg_code = JERR_IMAGE_TOO_BIG;
            return false;
        }
        m_header = {QSize(static_cast<int>(m_info.image_width), static_cast<int>(m_info.image_height)),
                    m_info.jpeg_color_space == JCS_GRAYSCALE, jpeg_has_multiple_scans(&m_info) == TRUE};
        return true;
    }

    const JpegHeader &header() const { return m_header; }

    bool start(JpegPixelFormat format)
    {
        if (setjmp(m_errors.failure))
            return false;
        m_info.scale_num = 1;
        m_info.scale_denom = 1;
        m_info.out_color_space = JCS_RGB;
        m_info.dct_method = JDCT_FLOAT;
        m_info.do_block_smoothing = TRUE;
        m_info.quantize_colors = FALSE;
        if (format == JpegPixelFormat::Palette236) {
            m_info.quantize_colors = TRUE;
            m_info.desired_number_of_colors = PaletteColours;
            m_info.two_pass_quantize = TRUE;
            m_info.dither_mode = JDITHER_FS;
        }
        jpeg_start_decompress(&m_info);
        return true;
    }

    QSize outputSize() const
    {
        return QSize(static_cast<int>(m_info.output_width), static_cast<int>(m_info.output_height));
    }

    // Rows of output_width * output_components samples, bytesPerLine apart, top row first.
    bool readRows(unsigned char *firstRow, qsizetype bytesPerLine)
    {
        Q_ASSERT(firstRow && bytesPerLine >= qsizetype{m_info.output_width} * m_info.output_components);
        if (setjmp(m_errors.failure))
            return false;
        // The memory source never suspends: at the end of the data it feeds an end marker, so every call
        // delivers a row.
        while (m_info.output_scanline < m_info.output_height) {
            JSAMPROW row = firstRow + bytesPerLine * static_cast<qsizetype>(m_info.output_scanline);
            jpeg_read_scanlines(&m_info, &row, 1);
        }
        return true;
    }

    bool finish()
    {
        if (setjmp(m_errors.failure))
            return false;
        jpeg_finish_decompress(&m_info);
        return true;
    }

    // The colours the quantiser chose, in the order the indexes of the rows refer to; there until finish().
    QList<QRgb> palette() const
    {
        Q_ASSERT(m_info.quantize_colors && m_info.colormap && m_info.out_color_components == 3);
        QList<QRgb> colours;
        colours.reserve(m_info.actual_number_of_colors);
        for (int index = 0; index < m_info.actual_number_of_colors; ++index)
            colours.append(qRgb(m_info.colormap[0][index], m_info.colormap[1][index], m_info.colormap[2][index]));
        return colours;
    }

private:
    QByteArrayView m_data;
    JpegErrorManager m_errors{};
    jpeg_decompress_struct m_info{};
    JpegHeader m_header;
};

} // namespace

JpegHeader readJpegHeader(QByteArrayView data)
{
    JpegDecompressor decompressor(data);
    if (!decompressor.readHeader())
        throwJpegError(decompressor.failureCode());
    return decompressor.header();
}

QImage decodeJpeg(QByteArrayView data, JpegPixelFormat format)
{
    JpegDecompressor decompressor(data);
    if (!decompressor.readHeader() || !decompressor.start(format))
        throwJpegError(decompressor.failureCode());
    const bool palette = format == JpegPixelFormat::Palette236;
    QImage bitmap(decompressor.outputSize(), palette ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (bitmap.isNull())
        throwJpegError(JERR_OUT_OF_MEMORY);
    if (!decompressor.readRows(bitmap.bits(), bitmap.bytesPerLine()))
        throwJpegError(decompressor.failureCode());
    // The quantiser's colour map is freed when the decompression finishes.
    if (palette)
        bitmap.setColorTable(decompressor.palette());
    if (!decompressor.finish())
        throwJpegError(decompressor.failureCode());
    return bitmap;
}

} // namespace pictavo
