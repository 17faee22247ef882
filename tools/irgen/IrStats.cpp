/*
 * Measures a two-channel response. One pass gives the peak and the left-right correlation. Energy
 * ratios then compare the first tenth with the last tenth, and the part before 80 ms with the part
 * after. Per channel, it also finds the DC mean and the largest jump in the last tenth. Channels 0
 * and 1 are read directly, so the buffer needs both.
 */
#include "IrStats.h"

#include <algorithm>
#include <cmath>

namespace irgen
{

    namespace
    {
        double energy (const juce::AudioBuffer<float>& b, int start, int end)
        {
            double sum = 0.0;

            for (int ch = 0; ch < b.getNumChannels(); ++ch)
                for (int n = start; n < end; ++n)
                    sum += (double) b.getSample (ch, n) * b.getSample (ch, n);

            return sum;
        }

        double decibels (double ratio)
        {
            // Ratios are floored at 1e-30, giving -300 dB rather than minus infinity for silence;
            // an energy ratio of 1e6 reads 60 dB.
            return 10.0 * std::log10 (std::max (ratio, 1.0e-30));
        }
    }

    IrStats IrStats::measure (const juce::AudioBuffer<float>& response, double sampleRate)
    {
        IrStats stats;
        const auto numFrames = response.getNumSamples();
        const auto tenth = numFrames / 10;
        // 80 ms, capped at the response length: 3840 frames at 48 kHz.
        const auto early = std::min (numFrames, (int) (0.08 * sampleRate));

        double lr = 0.0, ll = 0.0, rr = 0.0;

        for (int n = 0; n < numFrames; ++n)
        {
            const double l = response.getSample (0, n), r = response.getSample (1, n);
            lr += l * r;
            ll += l * l;
            rr += r * r;
            stats.peak = std::max ({ stats.peak, std::abs (l), std::abs (r) });
        }

        // Normalised cross-correlation: 1 for identical channels, near 0 for independent ones and
        // -1 for inverted ones.
        stats.correlation = lr / std::sqrt (std::max (ll * rr, 1.0e-30));
        stats.headToTailDb = decibels (energy (response, 0, tenth) / energy (response, numFrames - tenth, numFrames));
        stats.earlyToLateDb = decibels (energy (response, 0, early) / energy (response, early, numFrames));

        for (int ch = 0; ch < response.getNumChannels(); ++ch)
        {
            double sum = 0.0;

            for (int n = 0; n < numFrames; ++n)
                sum += response.getSample (ch, n);

            stats.largestMean = std::max (stats.largestMean, std::abs (sum / numFrames));

            for (int n = numFrames - tenth; n < numFrames; ++n)
                stats.largestStep =
                    std::max (stats.largestStep, (double) std::abs (response.getSample (ch, n) - response.getSample (ch, n - 1)));
        }

        return stats;
    }

} // namespace irgen
