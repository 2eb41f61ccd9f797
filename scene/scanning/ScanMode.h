// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How a child plays with switches: not at all, with one switch that chooses while the highlight moves by itself, or
// with two, one that moves the highlight and one that chooses.
#pragma once

namespace pictavo {

enum class ScanMode { Off, OneSwitch, TwoSwitch };

} // namespace pictavo
