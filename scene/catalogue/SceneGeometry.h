// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The size of the play surface, which is also the main window's client area: the figures' spots lie in it and the
// window is made to fit it.
#pragma once

#include <QSize>

namespace pictavo {

inline constexpr QSize SceneSize(829, 578);

} // namespace pictavo
