#pragma once

#include "FactoryPreset.h"

namespace FactoryPresetTable
{
    constexpr int numSlots = 9;

    // The built-in preset of slot 1 to 9.
    FactoryPreset make (int slot);
}
