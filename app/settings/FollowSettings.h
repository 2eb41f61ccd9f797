// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How a feature listens to the settings: it takes their value now and again after every change, for as long as it
// lives. A feature needs no more than an applySettings(const Settings &) of its own.
#pragma once

#include "settings/SettingsStore.h"

namespace pictavo {

template <typename Feature>
void followSettings(SettingsStore &store, Feature &feature)
{
    feature.applySettings(store.value());
    QObject::connect(&store, &SettingsStore::changed, &feature, [&store, &feature] { feature.applySettings(store.value()); });
}

} // namespace pictavo
