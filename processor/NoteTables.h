#pragma once

#include <vector>

// Bar lengths used by the tempo-synced parts of the chain (a bar is always four beats).
namespace NoteTables
{
    // 17 LFO cycle lengths in bars: 2, 1, then 15/16 down to 1/16; indexed by a rounded rate 0..16.
    std::vector<float> makeLfoBarTable();

    // 16 delay lengths in bars: (i + 1) / 16; indexed by a tempo step 0..15.
    std::vector<float> makeDelayBarTable();
}
