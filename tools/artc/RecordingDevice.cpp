// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Describes the recording device to the painter as a plain 96-dpi surface, so nothing gets rescaled.
#include "RecordingDevice.h"

#include <climits>

namespace pictavo::artwork {

namespace {

constexpr int Dpi = 96;

int millimetres(int pixels)
{
    return pixels * 254 / (Dpi * 10);
}

} // namespace

RecordingDevice::RecordingDevice(QSize size) : m_size(size), m_recorder(std::make_unique<ShapeRecorder>()) {}

QPaintEngine *RecordingDevice::paintEngine() const
{
    return m_recorder.get();
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return millimetres(m_size.width());
    case PdmHeightMM:
        return millimetres(m_size.height());
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return Dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}

} // namespace pictavo::artwork
