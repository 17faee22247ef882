#include "LineMixer.h"

#include "Smoothing.h"

LineMixer::LineMixer (AmbrelAudioProcessor& processorToMix) noexcept
    : processor (processorToMix)
{
}

void LineMixer::prepareLimiter (juce::dsp::Limiter<float>& limiter, const juce::dsp::ProcessSpec& spec)
{
    limiter.reset();
    limiter.prepare (spec);
    limiter.setRelease (limiterReleaseMs);
    limiter.setThreshold (limiterThresholdDb);
}

void LineMixer::process (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    mix (buffer, numSamples);
    limit (buffer, numSamples);
}

void LineMixer::mix (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    auto& p = processor;
    const auto outputChannels = juce::jmin (buffer.getNumChannels(), 2);

    if (numSamples <= 0 || numSamples > buffer.getNumSamples())
        return;

    for (const auto* workBuffer : { &p.upperDryBuffer, &p.lowerDryBuffer, &p.upperLineBuffer, &p.lowerLineBuffer })
        if (workBuffer->getNumChannels() < 2 || workBuffer->getNumSamples() < numSamples)
            return;

    // The dry buffers are exact copies of the block's input, and they exist for both sides
    // even when the host buffer carries fewer channels.
    const float* dryUpper[] = { p.upperDryBuffer.getReadPointer (0), p.upperDryBuffer.getReadPointer (1) };
    const float* dryLower[] = { p.lowerDryBuffer.getReadPointer (0), p.lowerDryBuffer.getReadPointer (1) };
    const float* wetUpper[] = { p.upperLineBuffer.getReadPointer (0), p.upperLineBuffer.getReadPointer (1) };
    const float* wetLower[] = { p.lowerLineBuffer.getReadPointer (0), p.lowerLineBuffer.getReadPointer (1) };
    float* out[] = { outputChannels > 0 ? buffer.getWritePointer (0) : nullptr,
                     outputChannels > 1 ? buffer.getWritePointer (1) : nullptr };

    for (int i = 0; i < numSamples; ++i)
    {
        const auto upperMix = p.upperMixSmoothed = Smoothing::step (p.upperMixSmoothed, p.upperMixParam->get(), mixGlide);
        const auto lowerMix = p.lowerMixSmoothed = Smoothing::step (p.lowerMixSmoothed, p.lowerMixParam->get(), mixGlide);
        const auto mainMix = p.mainMixSmoothed = Smoothing::step (p.mainMixSmoothed, p.mainMixParam->get(), mixGlide);

        // Switches are read per sample so a change lands on the next sample.
        const auto upperBypassed = p.upperIsBypassParam->get();
        const auto lowerBypassed = p.lowerIsBypassParam->get();
        const auto gainApplies = p.isAutogainParam->get() && ! upperBypassed && ! lowerBypassed;
        const auto gain = autoGain (upperMix, lowerMix);

        for (int c = 0; c < outputChannels; ++c)
        {
            const auto in = dryUpper[c][i];
            const auto upperLine = upperBypassed ? 0.0f : wetUpper[c][i];
            const auto lowerLine = lowerBypassed ? 0.0f : wetLower[c][i];
            const auto a = dryUpper[c][i] * (1.0f - upperMix) + upperLine * upperMix;
            const auto b = dryLower[c][i] * (1.0f - lowerMix) + lowerLine * lowerMix;

            out[c][i] = gainApplies ? (1.0f - mainMix) * in + gain * ((a + b) * mainMix)
                                    : (1.0f - mainMix) * in + (a + b) * mainMix;
        }
    }

}

void LineMixer::limit (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    const auto outputChannels = juce::jmin (buffer.getNumChannels(), 2);

    if (outputChannels == 0 || numSamples <= 0 || numSamples > buffer.getNumSamples())
        return;

    // The limiter keeps per-channel state for the two channels it was prepared for.
    juce::dsp::AudioBlock<float> block (buffer.getArrayOfWritePointers(), (size_t) outputChannels, (size_t) numSamples);
    juce::dsp::ProcessContextReplacing<float> context (block);
    processor.outputLimiter.process (context);
}
