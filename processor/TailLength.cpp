#include "TailLength.h"

#include "EqCoefficients.h"
#include "EqSelection.h"
#include "ParameterRanges.h"

#include <algorithm>
#include <cmath>

namespace TailLength
{
    double echoSeconds (double loopSeconds, double feedback, double dropDb) noexcept
    {
        if (! (feedback > 0.0))
            return loopSeconds;

        const auto perTripDb = -gainToDb (std::min (feedback, (double) ParameterRanges::feed.maximum));
        const auto laterTrips = std::ceil (std::max (0.0, dropDb) / perTripDb);
        return (1.0 + laterTrips) * loopSeconds;
    }

    double lineSeconds (const LineRing& line) noexcept
    {
        return echoSeconds (line.loopSeconds, line.feedback, line.dropDb) + line.filterRingSeconds + line.reverbSeconds;
    }

    double eqGainDb (std::int32_t filterType, float level) noexcept
    {
        // The peak's level is its gain in dB at the centre.
        if (filterType == FilterTypeCode::peak)
            return std::max (0.0, (double) level);

        // The low- and high-pass resonate above a quality factor of 1/sqrt 2, to Q / sqrt (1 - 1/4Q^2)
        // at the corner; the bilinear design keeps the analogue filter's highest gain.
        const auto q = (double) level;

        if (! (q * q > 0.5))
            return 0.0;

        return gainToDb (q / std::sqrt (1.0 - 1.0 / (4.0 * q * q)));
    }

    namespace
    {
        // Samples the filter designed for one frequency rings until it has fallen dropDb.
        double ringSamples (std::int32_t filterType, float frequency, float level, double designRate, double dropDb) noexcept
        {
            const auto target = EqCoefficients::doublePrecisionTarget (filterType, frequency, level, designRate);
            const auto a1 = (double) target[3];
            const auto a2 = (double) target[4];

            // The slower of the two poles of z^2 + a1 z + a2 sets how long the filter rings.
            const auto discriminant = a1 * a1 - 4.0 * a2;
            const auto radius = discriminant < 0.0
                ? std::sqrt (a2)
                : std::max (std::abs (-a1 + std::sqrt (discriminant)), std::abs (-a1 - std::sqrt (discriminant))) * 0.5;

            // A filter without poles stops at once; an unstable one has no end to report.
            if (! (radius > 0.0 && radius < 1.0))
                return 0.0;

            return std::max (0.0, dropDb) / -gainToDb (radius);
        }
    }

    double eqRingSeconds (std::int32_t filterType, SweepBand band, float level, double designRate, double runRate,
                          double dropDb) noexcept
    {
        if (! (designRate > 0.0 && runRate > 0.0))
            return 0.0;

        // The poles creep toward the unit circle as the centre nears 0 Hz or half the rate, and
        // the design never places it beyond its cap: across a band the longest ring is at an end.
        const auto longest = std::max (ringSamples (filterType, band.low, level, designRate, dropDb),
                                       ringSamples (filterType, band.high, level, designRate, dropDb));
        return longest / runRate;
    }

    double gainToDb (double gain) noexcept
    {
        return gain > 0.0 ? 20.0 * std::log10 (gain) : 0.0;
    }
}
