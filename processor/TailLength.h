#pragma once

#include "SweepBand.h"

#include <cstdint>

// How long the output can stay audible once the input stops: the arithmetic behind the tail the
// processor reports to the host. Plain functions of plain values, so any thread may use them.
namespace TailLength
{
    // An echo counts as gone once it has fallen this far below what went in.
    constexpr double fallDb = 96.0;

    // What one sounding line holds that rings on after the input stops.
    struct LineRing
    {
        double loopSeconds = 0.0; // one trip round the feedback loop
        double feedback = 0.0; // gain of one trip
        double dropDb = fallDb; // how far the echoes must fall: more where later stages can raise them
        double filterRingSeconds = 0.0; // how long the line's EQ rings on after its input stops
        double reverbSeconds = 0.0; // the reverb's onset and response; 0 when nothing is sent to it
    };

    // Time for the echoes of one loop to fall `dropDb` below the first, in whole trips, the first
    // included. A feedback of 0 or less gives the first echo alone; one of 1 or more counts as the
    // highest a line allows.
    double echoSeconds (double loopSeconds, double feedback, double dropDb) noexcept;

    // The line's echoes until they have fallen far enough, then the EQ's ringing and the reverb's response.
    double lineSeconds (const LineRing& line) noexcept;

    // The highest gain, in dB, of the swept EQ with a filter type and level, wherever it sweeps.
    double eqGainDb (std::int32_t filterType, float level) noexcept;

    // How long the EQ keeps ringing, once its input stops, until it has fallen `dropDb`, wherever it
    // sweeps in its band: from the poles of the filter designed at designRate, whose samples pass
    // at runRate (the two differ where the rate is too low to design for).
    double eqRingSeconds (std::int32_t filterType, SweepBand band, float level, double designRate, double runRate,
                          double dropDb) noexcept;

    // Decibels of a gain; a gain of 0 or less adds nothing.
    double gainToDb (double gain) noexcept;
}
