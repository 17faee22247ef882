/*
 * Runs one line's swept EQ once per block. prepareBlock places the centre frequency inside the
 * chosen sweep band by the LFO value, stores it in the line's filter state and publishes it, then
 * designs a target for the filter type and level. It either jumps the biquad to that target or
 * lets it glide there, and returns the part of the line buffer to filter. process filters that
 * block for one line. processPair prepares both lines and runs the two filters together only when
 * both are active, and otherwise runs whichever one is.
 */
#include "SweptEq.h"

#include "BiquadLimiterDsp.h"
#include "EqCoefficients.h"

#include <algorithm>

namespace
{
    // The editor's frequency display listens to the hidden parameter and takes the
    // notified value in Hz; the stored value serves a display opened later.
    void publishSweptFrequency (FloatParameter& hiddenFrequency, float frequency) noexcept
    {
        auto& parameter = static_cast<juce::AudioProcessorParameter&> (hiddenFrequency);
        // setValue takes the normalised value and notifies no one, so listeners are told
        // separately, and in Hz rather than 0 to 1.
        parameter.setValue (hiddenFrequency.range.convertTo0to1 (frequency));
        parameter.sendValueChangedMessageToListeners (frequency);
    }
}

SweptEq::SweptEq (const Parameters& parametersToRead, const Selection& selectionToFollow, const Filter& filterToRun,
                  FloatParameter* frequencyToPublish, juce::AudioBuffer<float>& lineBufferToFilter, Design designToUse) noexcept
    : parameters (parametersToRead),
      selection (selectionToFollow),
      filter (filterToRun),
      publishedFrequency (frequencyToPublish),
      lineBuffer (lineBufferToFilter),
      design (designToUse)
{
}

void SweptEq::process (int numSamples, float eqLfoValue, double filterRate, bool startSettled) noexcept
{
    if (const auto block = prepareBlock (numSamples, eqLfoValue, filterRate, startSettled))
        filter.biquad.process (*block);
}

void SweptEq::processPair (SweptEq& upper, float upperLfoValue, SweptEq& lower, float lowerLfoValue, int numSamples,
                           double filterRate, bool startSettled) noexcept
{
    // Both lines are prepared before either filters, so each publishes its frequency even when
    // only one filter runs.
    const auto upperBlock = upper.prepareBlock (numSamples, upperLfoValue, filterRate, startSettled);
    const auto lowerBlock = lower.prepareBlock (numSamples, lowerLfoValue, filterRate, startSettled);

    if (upperBlock && lowerBlock)
        BiquadLimiter::processPair (upper.filter.biquad, *upperBlock, lower.filter.biquad, *lowerBlock);
    else if (upperBlock)
        upper.filter.biquad.process (*upperBlock);
    else if (lowerBlock)
        lower.filter.biquad.process (*lowerBlock);
}

bool SweptEq::isActive (const Parameters& parameters) noexcept
{
    // An eqShape of 0.5 or below counts as the EQ being off.
    return ! parameters.isBypass.get() && parameters.eqShape.get() > 0.5f;
}

std::optional<juce::dsp::AudioBlock<float>> SweptEq::prepareBlock (int numSamples, float eqLfoValue, double filterRate,
                                                                   bool startSettled) noexcept
{
    if (! isActive (parameters))
        return std::nullopt;

    const auto band = selection.sweepBand.load();
    // Linear in the LFO value: with a band of 200 to 2000 Hz and an LFO value of 0.25, the centre
    // is 200 + 0.25 × 1800 = 650 Hz.
    const auto frequency = band.low + eqLfoValue * (band.high - band.low);
    filter.sweepFreq = frequency;

    // This runs before the rate check, so the editor follows the sweep even before preparation.
    if (publishedFrequency != nullptr)
        publishSweptFrequency (*publishedFrequency, frequency);

    // Only a prepared chain has a filter rate to design for.
    if (! (filterRate > 0.0))
        return std::nullopt;

    // Line 2 designs in single precision, as the framework's coefficient objects do, but
    // without making one on the audio thread.
    const auto filterType = selection.filterType.load (std::memory_order_relaxed);
    const auto level = parameters.level.get();
    const auto target = design == Design::doublePrecision
        ? EqCoefficients::doublePrecisionTarget (filterType, frequency, level, filterRate)
        : EqCoefficients::singlePrecisionTarget (filterType, frequency, level, filterRate);

    // The last target's five coefficients are kept even when the filter jumps straight to them.
    std::copy (target.begin(), target.end(), std::begin (filter.targetCoefficients));

    if (startSettled)
        filter.biquad.jumpTo (EqCoefficients::filterSet (target));
    else
        filter.biquad.updateCoefficients (EqCoefficients::filterSet (target), filterRate);

    // A negative count gives an empty block. A count above the buffer's length is cut to it: 600
    // samples into a 512-sample buffer gives 512.
    const auto length = (size_t) std::clamp (numSamples, 0, lineBuffer.getNumSamples());
    return juce::dsp::AudioBlock<float> (lineBuffer).getSubBlock (0, length);
}
