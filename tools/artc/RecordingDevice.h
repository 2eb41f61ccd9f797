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

    const ShapeRecorder &recorder() const { return *recorder_; }
    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    std::unique_ptr<ShapeRecorder> recorder_;
};

} // namespace pictavo::artwork
