// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A test seam: how many objects of a kind are alive, so that tests can see a destroyed scene give back everything it
// took. A class counts its objects by deriving privately from LiveInstances<itself>.
#pragma once

namespace pictavo::testing {

template <typename Kind>
class LiveInstances
{
public:
    static int count() { return s_count; }

protected:
    LiveInstances() { ++s_count; }
    LiveInstances(const LiveInstances &) { ++s_count; }
    LiveInstances &operator=(const LiveInstances &) = default;
    ~LiveInstances() { --s_count; }

private:
    static inline int s_count = 0;
};

} // namespace pictavo::testing
