// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells assistive technology beyond what Qt says by itself: that it is a window, and what its
// banner is.
#pragma once

// Every main window and banner queried from now on answers with these; installing twice does no harm.
void installMainWindowAccessibility();
