// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The metafile records a stored picture may contain: a function number and its 16-bit parameter words.
#pragma once

#include "MetafileFormat.h"

#include <QList>
#include <QtGlobal>

namespace pictavo::artwork {

using MetafileFunction = metafile::RecordFunction;

struct MetafileRecord
{
    MetafileFunction function;
    QList<quint16> parameters;

    // The record's size as stored: its head (size and function) and its parameters, in 16-bit words.
    quint32 sizeInWords() const { return quint32(metafile::RecordHeadWords + parameters.size()); }
};

} // namespace pictavo::artwork
