/*
 * Builds fresh bar-length tables for the tempo-synced LFO and delay to index.
 */
#include "NoteTables.h"

namespace NoteTables
{
    std::vector<float> makeLfoBarTable()
    {
        std::vector<float> table { 2.0f, 1.0f };

        for (int sixteenths = 15; sixteenths >= 1; --sixteenths)
            table.push_back ((float) sixteenths / 16.0f);

        return table;
    }

    std::vector<float> makeDelayBarTable()
    {
        std::vector<float> table;

        // 0.0625 is one sixteenth, so the entries run from 1/16 to a whole bar.
        for (int i = 1; i <= 16; ++i)
            table.push_back ((float) i * 0.0625f);

        return table;
    }
}
