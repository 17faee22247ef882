/*
 * Turns the block's timing into tempo-locked LFO phases and values. makeTimeBase picks either the
 * host position or the stopped-transport counter as the time. rateIndex chooses a bar-table entry
 * for a rate. cyclePhase wraps the scaled time into a fraction of one bar, and eqLfoValue maps
 * that fraction onto a sine between 0 and 1. advanceStoppedCounter keeps the counter in
 * non-negative 32-bit range from one block to the next.
 */
#include "TempoLfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TempoLfo
{
    TimeBase makeTimeBase (bool hostPlaying, float positionSamples, std::int32_t stoppedCounter, float barSamples) noexcept
    {
        if (hostPlaying)
            return { positionSamples, 1.0f, barSamples };

        return { (float) stoppedCounter, 0.5f, barSamples };
    }

    bool hasWholeBar (const TimeBase& timeBase) noexcept
    {
        // A NaN bar length fails the comparison and an infinite one fails isfinite. Below, the bar
        // therefore truncates to at least 1, and fmod never gets a zero or non-finite divisor.
        return timeBase.barSamples >= 1.0f && std::isfinite (timeBase.barSamples);
    }

    int rateIndex (float rateValue, const std::vector<float>& barTable) noexcept
    {
        const auto lastIndex = (float) barTable.size() - 1.0f;
        const auto rounded = std::round (rateValue);

        // The negated test sends NaN as well as negative rates to 0. With a 4-entry table, a rate
        // of 3.6 rounds to 4 and is clamped to 3. An empty table would give -1, so phaseForRate
        // checks for that first.
        if (! (rounded >= 0.0f))
            return 0;

        return (int) std::min (rounded, lastIndex);
    }

    float cyclePhase (float cycleBars, const TimeBase& timeBase) noexcept
    {
        if (! hasWholeBar (timeBase))
            return 0.0f;

        // Scaled time in whole samples, wrapped every whole bar. The remainder is taken in
        // double precision, which is exact here and never overflows as 32-bit integers would.
        const auto scaledTime = ((1.0f / cycleBars) * timeBase.timeScale) * timeBase.time;

        // A cycleBars of 0 makes the scale infinite. The product is then infinite, or NaN when
        // time is 0, and both give phase 0.
        if (! std::isfinite (scaledTime))
            return 0.0f;

        // Example: barSamples 96000, cycleBars 2, time 240000 at scale 1 gives scaledTime 120000,
        // then fmod 24000, then phase 0.25. Dividing by the untruncated bar keeps the result below
        // 1.
        const auto wholeBar = std::trunc ((double) timeBase.barSamples);
        const auto remainder = std::fmod (std::trunc ((double) scaledTime), wholeBar);

        return (float) remainder / timeBase.barSamples;
    }

    float phaseForRate (float rateValue, const std::vector<float>& barTable, const TimeBase& timeBase) noexcept
    {
        if (barTable.empty())
            return 0.0f;

        return cyclePhase (barTable[(size_t) rateIndex (rateValue, barTable)], timeBase);
    }

    float eqLfoValue (float rateValue, float rateOff, const std::vector<float>& barTable, const TimeBase& timeBase) noexcept
    {
        // The whole-bar test is repeated here so that the result is 0 rather than the 0.5 that
        // phase 0 would give.
        if (! hasWholeBar (timeBase) || rateValue == rateOff)
            return 0.0f;

        return std::sin (phaseForRate (rateValue, barTable, timeBase) * twoPi) * 0.5f + 0.5f;
    }

    std::int32_t advanceStoppedCounter (std::int32_t counter, int numSamples) noexcept
    {
        // The sum is widened to 64 bits first so it cannot wrap. Example: 2147483000 plus 1000
        // exceeds the 32-bit maximum and resets to 0. A negative numSamples that drives the sum
        // below zero also resets to 0.
        const auto advanced = (std::int64_t) counter + numSamples;

        if (advanced > std::numeric_limits<std::int32_t>::max() || advanced < 0)
            return 0;

        return (std::int32_t) advanced;
    }
}
