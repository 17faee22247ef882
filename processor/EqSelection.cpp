/*
 * Maps a line's EQ shape and frequency parameters onto a filter type code and a sweep band with
 * fixed frequency limits, each by rounding or truncating the value to a table row.
 */
#include "EqSelection.h"

#include <cmath>

namespace EqSelection
{
    std::int32_t filterTypeForShape (float plainShape) noexcept
    {
        // std::round sends halves away from zero, so 0.5 becomes 1 and picks low-pass.
        const auto rounded = std::round (plainShape);

        if (rounded == 1.0f)
            return FilterTypeCode::lowPass;

        if (rounded == 2.0f)
            return FilterTypeCode::peak;

        return FilterTypeCode::highPass;
    }

    int sweepBandIndex (float normalisedFrequency) noexcept
    {
        const auto scaled = normalisedFrequency * 6.0f;

        // Keeps a value from outside the parameter's range away from an undefined conversion.
        if (! (scaled >= 0.0f && scaled < 7.0f))
            return -1;

        return (int) scaled;
    }

    std::optional<SweepBand> sweepBandForIndex (int index) noexcept
    {
        switch (index)
        {
            case 0: return SweepBand { 300.0f, 1500.0f };
            case 1: return SweepBand { 500.0f, 3000.0f };
            case 2: return SweepBand { 1800.0f, 4500.0f };
            case 3: return SweepBand { 5000.0f, 9000.0f };
            case 4: return SweepBand { 7000.0f, 14000.0f };
            // A normalised value of 1.0 scales to 6 and lands here; 0.9 gives 5 and keeps the
            // previous band.
            case 6: return SweepBand { 400.0f, 14000.0f };
            default: return std::nullopt;
        }
    }
}
