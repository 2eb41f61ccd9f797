// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one sink routine that is not inlined: it is chosen once for the processor it runs on.
#include "CoverageSinks.h"

namespace pictavo {

// Runs of opaque pixels are most of what a picture writes; where the processor has 256-bit stores, they are used.
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target_clones("avx2", "default")))
#endif
void fillPixels(std::uint32_t *pixels, int count, std::uint32_t colour)
{
    for (int i = 0; i < count; ++i)
        pixels[i] = colour;
}

} // namespace pictavo
