/*
 * Runs biquad filters whose six coefficients move linearly across each block, from
 * previousCoefficients to coefficients. The caller sets that pair once per block with
 * updateCoefficients or jumpTo before calling process. rampFor turns the pair into per-sample
 * steps. filterChannels then runs the recursion for one or two filters over one or two channels
 * each, using the per-filter state history. processPair batches two stereo filters into one loop
 * when both blocks allow it, and otherwise calls process on each filter.
 */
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
    // The ramp of the next process starts from the previous coefficients. Calling this twice
    // before one process makes that ramp start from the first call's result.
    previousCoefficients = coefficients;

    // Equal rates give exactly 0.3. The filter rate falls back to 44.1 kHz at absurd host
    // rates; there the ratio could pass 1 and the glide would diverge, so it is capped.
    auto t = 0.3f * (float) (filterRate / sampleRate);

    // The negated test also catches NaN, and infinity from a sample rate of 0, since both fail t
    // <= 0.3.
    if (! (t <= 0.3f))
        t = 0.3f;

    // t weights the old coefficients, so 1 - t of the distance to the target is covered in one
    // call.
    for (size_t i = 0; i < coefficients.size(); ++i)
        coefficients[i] = (1.0f - t) * target[i] + t * coefficients[i];
}

void BiquadLimiter::jumpTo (const std::array<float, 6>& target) noexcept
{
    previousCoefficients = target;
    coefficients = target;
}

BiquadLimiter::Ramp BiquadLimiter::rampFor (int numSamples) const noexcept
{
    const auto length = (float) numSamples;
    Ramp ramp {};

    for (size_t i = 0; i < ramp.step.size(); ++i)
    {
        // filterChannels adds one step before each sample, so sample n uses previous + (n + 1) *
        // step, and the block's last sample uses the current coefficients. For example, a
        // difference of 0.4 over 4 samples gives a step of 0.1.
        ramp.step[i] = (coefficients[i] - previousCoefficients[i]) / length;

        // Changes this small are not worth ramping; they apply from the next block.
        if (std::abs (ramp.step[i]) <= 1.0e-8f)
            ramp.step[i] = 0.0f;
    }

    // a0 is exactly 1 unless someone hands in another target; dividing by 1 changes nothing
    // but sits in the recursion's critical path, so it is left out then.
    ramp.unitA0 = ramp.step[a0] == 0.0f && previousCoefficients[a0] == 1.0f;
    return ramp;
}

void BiquadLimiter::process (const juce::dsp::AudioBlock<float>& block) noexcept
{
    const auto numSamples = (int) block.getNumSamples();

    if (numSamples <= 0)
        return;

    // Single-element arrays let one filter share the template written for pairs.
    const Ramp ramps[] = { rampFor (numSamples) };
    // Channels past numChannels or past the block's width are left untouched; zero channels filter
    // nothing.
    const auto channelsToFilter = (int) std::min ((size_t) numChannels, block.getNumChannels());
    BiquadLimiter* const filters[] = { this };

    // Both channels see the same coefficient sequence, so they run side by side: two
    // independent recursions keep the processor busier than one after the other.
    float* const channels[1][2] = { { channelsToFilter > 0 ? block.getChannelPointer (0) : nullptr,
                                      channelsToFilter > 1 ? block.getChannelPointer (1) : nullptr } };

    if (channelsToFilter == 2)
    {
        if (ramps[0].unitA0)
            filterChannels<2, false> (filters, channels, numSamples, ramps);
        else
            filterChannels<2, true> (filters, channels, numSamples, ramps);
    }
    else if (channelsToFilter == 1)
    {
        if (ramps[0].unitA0)
            filterChannels<1, false> (filters, channels, numSamples, ramps);
        else
            filterChannels<1, true> (filters, channels, numSamples, ramps);
    }
}

void BiquadLimiter::processPair (BiquadLimiter& first, const juce::dsp::AudioBlock<float>& firstBlock, BiquadLimiter& second,
                                 const juce::dsp::AudioBlock<float>& secondBlock) noexcept
{
    const auto numSamples = (int) firstBlock.getNumSamples();
    const auto isStereo = [] (const BiquadLimiter& filter, const juce::dsp::AudioBlock<float>& block)
    { return std::min ((size_t) filter.numChannels, block.getNumChannels()) == 2; };

    // The batched path needs equal lengths, two stereo filters and unit a0 on both; any other case
    // takes two ordinary process calls.
    if (numSamples > 0 && (int) secondBlock.getNumSamples() == numSamples && isStereo (first, firstBlock)
        && isStereo (second, secondBlock))
    {
        const Ramp ramps[] = { first.rampFor (numSamples), second.rampFor (numSamples) };

        if (ramps[0].unitA0 && ramps[1].unitA0)
        {
            BiquadLimiter* const filters[] = { &first, &second };
            float* const channels[2][2] = { { firstBlock.getChannelPointer (0), firstBlock.getChannelPointer (1) },
                                            { secondBlock.getChannelPointer (0), secondBlock.getChannelPointer (1) } };
            filterChannels<2, false> (filters, channels, numSamples, ramps);
            return;
        }
    }

    first.process (firstBlock);
    second.process (secondBlock);
}

template <int channelCount, bool divideByA0, int filterCount>
void BiquadLimiter::filterChannels (BiquadLimiter* const (&filters)[filterCount], float* const (&channels)[filterCount][2],
                                    int numSamples, const Ramp (&ramps)[filterCount]) noexcept
{
    // The ramped coefficients accumulate in double, starting from the float previous coefficients,
    // while the history stays float.
    std::array<double, 6> k[filterCount];

    for (int f = 0; f < filterCount; ++f)
        for (size_t i = 0; i < k[f].size(); ++i)
            k[f][i] = filters[f]->previousCoefficients[i];

    for (int n = 0; n < numSamples; ++n)
    {
        for (int f = 0; f < filterCount; ++f)
        {
            for (size_t i = 0; i < k[f].size(); ++i)
                k[f][i] += ramps[f].step[i];

            for (int channel = 0; channel < channelCount; ++channel)
            {
                // Each channel owns four consecutive floats of state, so channel 1 starts at
                // offset 4.
                auto* history = filters[f]->state.data() + 4 * channel;
                const auto x = channels[f][channel][n];
                auto y =
                    k[f][b0] * x + k[f][b1] * history[0] + k[f][b2] * history[1] - k[f][a1] * history[2] - k[f][a2] * history[3];

                if constexpr (divideByA0)
                    y /= k[f][a0];

                // History shifts oldest first, so x[n-1] moves into x[n-2] before it is
                // overwritten.
                history[1] = history[0];
                history[0] = x;
                history[3] = history[2];
                history[2] = (float) y;
                channels[f][channel][n] = (float) y;
            }
        }
    }
}

// Every channel of the buffer is wrapped, but only the first two are filtered.
void BiquadLimiter::process (juce::AudioBuffer<float>& buffer) noexcept
{
    process (juce::dsp::AudioBlock<float> (buffer));
}
