#pragma once

#include <cstdint>
#include <vector>

// Tempo-locked LFO maths. A cycle spans a whole number of bars (or sixteenths of one) on the
// host's timeline while it plays, and on the processor's own sample counter while it is stopped.
namespace TempoLfo
{
    constexpr float twoPi = 6.2831855f;

    // Where the LFOs take their time from in one block.
    struct TimeBase
    {
        float time = 0.0f; // host position, or the stopped-transport counter
        float timeScale = 1.0f; // the counter advances twice per block, so it counts at half speed
        float barSamples = 0.0f; // four beats, in samples
    };

    TimeBase makeTimeBase (bool hostPlaying, float positionSamples, std::int32_t stoppedCounter, float barSamples) noexcept;

    // Below one whole sample per bar no LFO runs.
    bool hasWholeBar (const TimeBase& timeBase) noexcept;

    // Rate value rounded halves away from zero, kept inside the table.
    int rateIndex (float rateValue, const std::vector<float>& barTable) noexcept;

    // Position inside the current cycle: 0 <= phase < 1 for a time that is not negative.
    // Times far beyond 32-bit sample counts keep wrapping instead of overflowing.
    float cyclePhase (float cycleBars, const TimeBase& timeBase) noexcept;

    // The phase of the rate's cycle; 0 when no whole bar fits.
    float phaseForRate (float rateValue, const std::vector<float>& barTable, const TimeBase& timeBase) noexcept;

    // The EQ LFO: 0.5 at the start of a cycle, 1 at a quarter, 0 at three quarters.
    // A rate of exactly `rateOff` switches it off (value 0).
    float eqLfoValue (float rateValue, float rateOff, const std::vector<float>& barTable, const TimeBase& timeBase) noexcept;

    // The stopped-transport counter restarts from 0 instead of overflowing (after about
    // six hours of stopped transport at 48 kHz); the LFOs then start a fresh cycle.
    std::int32_t advanceStoppedCounter (std::int32_t counter, int numSamples) noexcept;
}
