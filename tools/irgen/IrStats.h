#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace irgen
{

    /** Figures that tell at a glance whether a response is sane. */
    struct IrStats
    {
        double peak = 0.0; // linear, both channels
        double correlation = 0.0; // left against right, whole response
        double headToTailDb = 0.0; // energy of the first tenth over the last tenth
        double earlyToLateDb = 0.0; // energy before 80 ms over the energy after
        double largestMean = 0.0; // DC, worst channel
        double largestStep = 0.0; // biggest sample-to-sample jump in the last tenth

        static IrStats measure (const juce::AudioBuffer<float>& response, double sampleRate);
    };

} // namespace irgen
