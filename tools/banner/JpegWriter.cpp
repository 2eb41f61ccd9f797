// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every call into libjpeg happens inside JpegCompressor::compress, which set its jump target first; the buffer
// libjpeg grows for its output is freed with the compressor on every path.
#include "JpegWriter.h"

#include "JpegErrorManager.h"

#include <cstdlib>

namespace pictavo {

namespace {

// The density of the JFIF header: an aspect ratio of 1 and no physical unit.
constexpr UINT16 JfifDensity = 100;

int componentsOf(JpegSampleModel model)
{
    return model == JpegSampleModel::Cmyk ? 4 : 3;
}

class JpegCompressor
{
public:
    JpegCompressor() { m_info.err = installJpegErrorManager(m_errors); }

    ~JpegCompressor()
    {
        jpeg_destroy_compress(&m_info);
        std::free(m_output);
    }

    JpegCompressor(const JpegCompressor &) = delete;
    JpegCompressor &operator=(const JpegCompressor &) = delete;

    int failureCode() const { return m_errors.library.msg_code; }
    QByteArray output() const
    {
        return QByteArray(reinterpret_cast<const char *>(m_output), static_cast<qsizetype>(m_outputSize));
    }

    // Must not hold C++ objects with destructors: a library error leaves it by longjmp.
    bool compress(const JpegSamples &samples, int quality)
    {
        if (setjmp(m_errors.failure))
            return false;
        jpeg_create_compress(&m_info);
        jpeg_mem_dest(&m_info, &m_output, &m_outputSize);
        m_info.image_width = static_cast<JDIMENSION>(samples.size.width());
        m_info.image_height = static_cast<JDIMENSION>(samples.size.height());
        m_info.input_components = componentsOf(samples.model);
        m_info.in_color_space = samples.model == JpegSampleModel::Cmyk ? JCS_CMYK : JCS_RGB;
        jpeg_set_defaults(&m_info);
        jpeg_set_quality(&m_info, quality, TRUE);
        for (int component = 0; component < m_info.num_components; ++component) {
            m_info.comp_info[component].h_samp_factor = 1;
            m_info.comp_info[component].v_samp_factor = 1;
        }
        m_info.optimize_coding = TRUE;
        // The defaults write a JFIF header for YCbCr only; where they do, it says version 1.02.
        m_info.JFIF_major_version = 1;
        m_info.JFIF_minor_version = 2;
        m_info.density_unit = 0;
        m_info.X_density = JfifDensity;
        m_info.Y_density = JfifDensity;
        jpeg_start_compress(&m_info, TRUE);
        const qsizetype rowBytes = static_cast<qsizetype>(samples.size.width()) * m_info.input_components;
        // libjpeg only reads the rows, though its interface does not say so.
        auto *pixels = reinterpret_cast<JSAMPLE *>(const_cast<char *>(samples.interleaved.constData()));
        while (m_info.next_scanline < m_info.image_height) {
            JSAMPROW row = pixels + rowBytes * static_cast<qsizetype>(m_info.next_scanline);
            jpeg_write_scanlines(&m_info, &row, 1);
        }
        jpeg_finish_compress(&m_info);
        return true;
    }

private:
    JpegErrorManager m_errors{};
    jpeg_compress_struct m_info{};
    unsigned char *m_output = nullptr;
    unsigned long m_outputSize = 0;
};

} // namespace

QByteArray encodeJpeg(const JpegSamples &samples, int quality)
{
    const qsizetype expected = static_cast<qsizetype>(samples.size.width()) * samples.size.height()
                               * componentsOf(samples.model);
    if (samples.size.isEmpty() || samples.interleaved.size() != expected)
        throw JpegWriteError("the samples do not fill the picture's size");
    JpegCompressor compressor;
    if (!compressor.compress(samples, quality))
        throw JpegWriteError(jpegErrorMessage(compressor.failureCode()));
    return compressor.output();
}

} // namespace pictavo
