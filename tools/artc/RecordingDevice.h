// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A paint device without pixels: whatever is painted on it goes to a ShapeRecorder.
#pragma once

#include "ShapeRecorder.h"

#include <QPaintDevice>
#include <QSize>

#include <memory>

namespace pictavo::artwork {

class RecordingDevice : public QPaintDevice
{
public:
    // size: the device's extent in pixels at 96 pixels per inch.
    explicit RecordingDevice(QSize size);

    const ShapeRecorder &recorder() const { return *m_recorder; }
    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<ShapeRecorder> m_recorder;
};

} // namespace pictavo::artwork
