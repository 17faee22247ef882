#include "BiquadLimiterDsp.h"

#include <algorithm>
#include <cmath>

BiquadLimiter::BiquadLimiter (const std::array<float, 6>& initialCoefficients) noexcept
    : coefficients (initialCoefficients),
      previousCoefficients (initialCoefficients)
{
}

void BiquadLimiter::updateCoefficients (const std::array<float, 6>& target, double filterRate) noexcept
{
    previousCoefficients = coefficients;

    // Equal rates give exactly 0.3. The filter rate falls back to 44.1 kHz at absurd host
    // rates; there the ratio could pass 1 and the glide would diverge, so it is capped.
    auto t = 0.3f * (float) (filterRate / sampleRate);

    if (! (t <= 0.3f))
        t = 0.3f;

    for (size_t i = 0; i < coefficients.size(); ++i)
        coefficients[i] = (1.0f - t) * target[i] + t * coefficients[i];
}

void BiquadLimiter::process (const juce::dsp::AudioBlock<float>& block) noexcept
{
    const auto numSamples = (int) block.getNumSamples();

    if (numSamples <= 0)
        return;

    const auto length = (float) numSamples;
    std::array<float, 6> step {};

    for (size_t i = 0; i < step.size(); ++i)
    {
        step[i] = (coefficients[i] - previousCoefficients[i]) / length;

        // Changes this small are not worth ramping; they apply from the next block.
        if (std::abs (step[i]) <= 1.0e-8f)
            step[i] = 0.0f;
    }

    // a0 is exactly 1 unless someone hands in another target; dividing by 1 changes nothing
    // but sits in the recursion's critical path, so it is left out then.
    const auto unitA0 = step[a0] == 0.0f && previousCoefficients[a0] == 1.0f;
    const auto channelsToFilter = (int) std::min ((size_t) numChannels, block.getNumChannels());

    // Both channels see the same coefficient sequence, so they run side by side: two
    // independent recursions keep the processor busier than one after the other.
    float* channels[2] = { channelsToFilter > 0 ? block.getChannelPointer (0) : nullptr,
                           channelsToFilter > 1 ? block.getChannelPointer (1) : nullptr };

    if (channelsToFilter == 2)
    {
        if (unitA0)
            filterChannels<2, false> (channels, numSamples, step);
        else
            filterChannels<2, true> (channels, numSamples, step);
    }
    else if (channelsToFilter == 1)
    {
        if (unitA0)
            filterChannels<1, false> (channels, numSamples, step);
        else
            filterChannels<1, true> (channels, numSamples, step);
    }
}

template <int channelCount, bool divideByA0>
void BiquadLimiter::filterChannels (float* const* channels, int numSamples, const std::array<float, 6>& step) noexcept
{
    std::array<double, 6> k;

    for (size_t i = 0; i < k.size(); ++i)
        k[i] = previousCoefficients[i];

    for (int n = 0; n < numSamples; ++n)
    {
        for (size_t i = 0; i < k.size(); ++i)
            k[i] += step[i];

        for (int channel = 0; channel < channelCount; ++channel)
        {
            auto* history = state.data() + 4 * channel;
            const auto x = channels[channel][n];
            auto y = k[b0] * x + k[b1] * history[0] + k[b2] * history[1] - k[a1] * history[2] - k[a2] * history[3];

            if constexpr (divideByA0)
                y /= k[a0];

            history[1] = history[0];
            history[0] = x;
            history[3] = history[2];
            history[2] = (float) y;
            channels[channel][n] = (float) y;
        }
    }
}

void BiquadLimiter::process (juce::AudioBuffer<float>& buffer) noexcept
{
    process (juce::dsp::AudioBlock<float> (buffer));
}
