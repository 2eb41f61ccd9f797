// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The error a data file built into the program raises when a row cannot be read: its text names file and line.
#pragma once

#include <QString>

#include <stdexcept>

namespace pictavo {

class DataFileError : public std::runtime_error
{
public:
    explicit DataFileError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

} // namespace pictavo
