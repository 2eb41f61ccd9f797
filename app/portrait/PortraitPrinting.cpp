// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The painter of a printer starts at the top-left corner of the printable area, in the printer's device pixels.
#include "portrait/PortraitPrinting.h"

#include "language/Translations.h"
#include "state/Portrait.h"

#include <QPainter>
#include <QPrinter>

namespace pictavo {

std::optional<QString> printPortrait(QPrinter &printer, const Portrait &portrait, const SceneState &state)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            return translated("Portrait", "the file %1 cannot be written").arg(printer.outputFileName());
        return translated("Portrait", "the printer %1 cannot be used").arg(printer.printerName());
    }
    const QRectF printable(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    portrait.draw(painter, Portrait::fittedInto(printable), state);
    if (!painter.end())
        return translated("Portrait", "the printer %1 did not take the page").arg(printer.printerName());
    return std::nullopt;
}

} // namespace pictavo
