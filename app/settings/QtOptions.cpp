// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6 on xcb; -title, -icon and -geometry are the X11 names of -qwindowtitle, -qwindowicon and -qwindowgeometry.
#include "settings/QtOptions.h"

namespace pictavo {

const std::vector<QtOption> &qtOptions()
{
    static const std::vector<QtOption> options{
        // QGuiApplication
        {QStringLiteral("platform"), true},
        {QStringLiteral("platformpluginpath"), true},
        {QStringLiteral("platformtheme"), true},
        {QStringLiteral("plugin"), true},
        {QStringLiteral("qwindowgeometry"), true},
        {QStringLiteral("qwindowicon"), true},
        {QStringLiteral("qwindowtitle"), true},
        {QStringLiteral("geometry"), true},
        {QStringLiteral("icon"), true},
        {QStringLiteral("title"), true},
        {QStringLiteral("session"), true},
        {QStringLiteral("qmljsdebugger"), true},
        {QStringLiteral("reverse"), false},
        {QStringLiteral("testability"), false},
        // QApplication
        {QStringLiteral("style"), true},
        {QStringLiteral("stylesheet"), true},
        {QStringLiteral("widgetcount"), false},
        {QStringLiteral("qdevel"), false},
        {QStringLiteral("qdebug"), false},
        // the xcb platform
        {QStringLiteral("display"), true},
        {QStringLiteral("name"), true},
        {QStringLiteral("visual"), true},
        {QStringLiteral("nograb"), false},
        {QStringLiteral("dograb"), false},
    };
    return options;
}

} // namespace pictavo
