// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Bounds-checked little-endian reading of untrusted bytes; every read reports whether the bytes were there.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace pictavo {

class LittleEndianReader
{
public:
    explicit LittleEndianReader(QByteArrayView data) : m_data(data) {}

    [[nodiscard]] qsizetype position() const { return m_position; }
    [[nodiscard]] qsizetype remaining() const { return m_data.size() - m_position; }

    [[nodiscard]] std::optional<std::uint8_t> u8()
    {
        if (remaining() < 1)
            return std::nullopt;
        return byteAt(m_position++);
    }

    [[nodiscard]] std::optional<std::uint16_t> u16()
    {
        if (remaining() < 2)
            return std::nullopt;
        const auto value = static_cast<std::uint16_t>(byteAt(m_position) | (byteAt(m_position + 1) << 8));
        m_position += 2;
        return value;
    }

    [[nodiscard]] std::optional<std::int16_t> i16()
    {
        const auto value = u16();
        if (!value)
            return std::nullopt;
        return static_cast<std::int16_t>(*value);
    }

    [[nodiscard]] std::optional<std::uint32_t> u32()
    {
        if (remaining() < 4)
            return std::nullopt;
        const auto low = static_cast<std::uint32_t>(*u16());
        const auto high = static_cast<std::uint32_t>(*u16());
        return low | (high << 16);
    }

    [[nodiscard]] std::optional<std::int32_t> i32()
    {
        const auto value = u32();
        if (!value)
            return std::nullopt;
        return static_cast<std::int32_t>(*value);
    }

    // Takes the next count bytes as a view into the same data.
    [[nodiscard]] std::optional<QByteArrayView> bytes(qsizetype count)
    {
        if (count < 0 || remaining() < count)
            return std::nullopt;
        const QByteArrayView view = m_data.sliced(m_position, count);
        m_position += count;
        return view;
    }

    // Steps over count bytes of fields read only to get past them; false, moving nowhere, when they are not all
    // there.
    [[nodiscard]] bool skip(qsizetype count)
    {
        if (count < 0 || remaining() < count)
            return false;
        m_position += count;
        return true;
    }

    [[nodiscard]] QByteArrayView rest() const { return m_data.sliced(m_position); }

private:
    std::uint8_t byteAt(qsizetype index) const
    {
        Q_ASSERT(index >= 0 && index < m_data.size());
        return static_cast<std::uint8_t>(m_data[index]);
    }

    QByteArrayView m_data;
    qsizetype m_position = 0;
};

} // namespace pictavo
