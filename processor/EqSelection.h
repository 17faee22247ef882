#pragma once

#include "SweepBand.h"

#include <cstdint>
#include <optional>

// Filter type codes shared by the parameter listener and the swept EQ. The gaps are deliberate.
namespace FilterTypeCode
{
    constexpr std::int32_t lowPass = 0;
    constexpr std::int32_t highPass = 1;
    constexpr std::int32_t peak = 6;
}

// How a line's EQ shape and EQ frequency selector map onto a filter type and a sweep band.
namespace EqSelection
{
    // Plain EQ shape 0..3, rounded halves away from zero: 1 low-pass, 2 peak, anything else high-pass.
    std::int32_t filterTypeForShape (float plainShape) noexcept;

    // Normalised EQ frequency 0..1 times six, truncated: the row of the band table.
    int sweepBandIndex (float normalisedFrequency) noexcept;

    // Row 5 (and anything outside the table) has no band: the previous band stays.
    std::optional<SweepBand> sweepBandForIndex (int index) noexcept;
}
