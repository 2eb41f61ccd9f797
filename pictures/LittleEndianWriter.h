// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Little-endian writing, byte by byte, for the tools that make the stored formats.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace pictavo {

inline void appendUInt8(QByteArray &out, std::uint32_t value)
{
    out.append(static_cast<char>(value & 0xFF));
}

inline void appendUInt16(QByteArray &out, std::uint16_t value)
{
    appendUInt8(out, value);
    appendUInt8(out, static_cast<std::uint32_t>(value) >> 8);
}

inline void appendUInt32(QByteArray &out, std::uint32_t value)
{
    appendUInt16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    appendUInt16(out, static_cast<std::uint16_t>(value >> 16));
}

} // namespace pictavo
