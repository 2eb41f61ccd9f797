// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The options that Qt's own application object takes from the command line on X11 (QGuiApplication,
// QApplication and the xcb platform), which the toy accepts and leaves to it.
#pragma once

#include <QString>

#include <vector>

namespace pictavo {

struct QtOption
{
    QString name;     // without its dash
    bool takesValue;  // the next argument, or after '=' where Qt reads it so (-style=fusion)
};

const std::vector<QtOption> &qtOptions();

} // namespace pictavo
