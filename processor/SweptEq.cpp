#include "PluginProcessor.h"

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
        parameter.setValue (hiddenFrequency.range.convertTo0to1 (frequency));
        parameter.sendValueChangedMessageToListeners (frequency);
    }
}

void AmbrelAudioProcessor::processSweptEq (Line which, int numSamples, float eqLfoValue) noexcept
{
    auto l = line (which);

    if (l.isBypassParam->get() || ! (l.freqEQShapeParam->get() > 0.5f))
        return;

    const auto band = l.sweepBand.load();
    const auto frequency = band.low + eqLfoValue * (band.high - band.low);
    l.sweepFreq = frequency;

    if (l.paramFrequency != nullptr)
        publishSweptFrequency (*l.paramFrequency, frequency);

    // Only a prepared chain has a filter rate to design for.
    if (! (filterSpec.sampleRate > 0.0))
        return;

    // Line 2 designs in single precision, as the framework's coefficient objects do, but
    // without making one on the audio thread.
    const auto filterType = l.filterType.load (std::memory_order_relaxed);
    const auto level = l.rateParam->get();
    const auto target = which == Line::upper
                          ? EqCoefficients::doublePrecisionTarget (filterType, frequency, level, filterSpec.sampleRate)
                          : EqCoefficients::singlePrecisionTarget (filterType, frequency, level, filterSpec.sampleRate);

    std::copy (target.begin(), target.end(), std::begin (l.filterCoefficients));

    l.biquad->updateCoefficients (EqCoefficients::filterSet (target), filterSpec.sampleRate);

    const auto length = (size_t) std::clamp (numSamples, 0, l.lineBuffer.getNumSamples());
    l.biquad->process (juce::dsp::AudioBlock<float> (l.lineBuffer).getSubBlock (0, length));
}
