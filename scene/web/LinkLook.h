// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The three looks of the site link: start, hover and rest.
#pragma once

#include <QColor>
#include <QFont>

namespace pictavo {

enum class LinkLook { Start, Hover, Rest };

// Tahoma 11 px, bold in every look, so the label keeps its size whichever look it shows.
QFont linkFont(LinkLook look);
QColor linkColour(LinkLook look);

} // namespace pictavo
