#include "LineMixer.h"

#include "Smoothing.h"

LineMixer::LineMixer (const LineInput& upperLine, const LineInput& lowerLine, const Master& masterSection) noexcept
    : upper (upperLine),
      lower (lowerLine),
      master (masterSection)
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

void LineMixer::settle() noexcept
{
    upper.mixSmoothed = upper.mix.get();
    lower.mixSmoothed = lower.mix.get();
    master.mainMixSmoothed = master.mainMix.get();
}

void LineMixer::mix (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    const auto outputChannels = juce::jmin (buffer.getNumChannels(), 2);

    if (numSamples <= 0 || numSamples > buffer.getNumSamples())
        return;

    for (const auto* workBuffer : { &upper.dry, &lower.dry, &upper.processed, &lower.processed })
        if (workBuffer->getNumChannels() < 2 || workBuffer->getNumSamples() < numSamples)
            return;

    // The dry buffers are exact copies of the block's input, and they exist for both sides
    // even when the host buffer carries fewer channels.
    const float* dryUpper[] = { upper.dry.getReadPointer (0), upper.dry.getReadPointer (1) };
    const float* dryLower[] = { lower.dry.getReadPointer (0), lower.dry.getReadPointer (1) };
    const float* wetUpper[] = { upper.processed.getReadPointer (0), upper.processed.getReadPointer (1) };
    const float* wetLower[] = { lower.processed.getReadPointer (0), lower.processed.getReadPointer (1) };
    float* out[] = { outputChannels > 0 ? buffer.getWritePointer (0) : nullptr,
                     outputChannels > 1 ? buffer.getWritePointer (1) : nullptr };

    // The glides run in locals and are stored back after the block: the output is float too, so
    // writing it would otherwise make the compiler reload them for every sample.
    auto upperMix = upper.mixSmoothed;
    auto lowerMix = lower.mixSmoothed;
    auto mainMix = master.mainMixSmoothed;

    for (int i = 0; i < numSamples; ++i)
    {
        upperMix = Smoothing::step (upperMix, upper.mix.get(), mixGlide);
        lowerMix = Smoothing::step (lowerMix, lower.mix.get(), mixGlide);
        mainMix = Smoothing::step (mainMix, master.mainMix.get(), mixGlide);

        // Switches are read per sample so a change lands on the next sample.
        const auto upperBypassed = upper.isBypass.get();
        const auto lowerBypassed = lower.isBypass.get();
        const auto gainApplies = master.isAutogain.get() && ! upperBypassed && ! lowerBypassed;
        const auto gain = autoGain (upperMix, lowerMix);

        for (int c = 0; c < outputChannels; ++c)
        {
            const auto in = dryUpper[c][i];
            const auto upperLine = upperBypassed ? 0.0f : wetUpper[c][i];
            const auto lowerLine = lowerBypassed ? 0.0f : wetLower[c][i];
            const auto a = dryUpper[c][i] * (1.0f - upperMix) + upperLine * upperMix;
            const auto b = dryLower[c][i] * (1.0f - lowerMix) + lowerLine * lowerMix;

            out[c][i] =
                gainApplies ? (1.0f - mainMix) * in + gain * ((a + b) * mainMix) : (1.0f - mainMix) * in + (a + b) * mainMix;
        }
    }

    upper.mixSmoothed = upperMix;
    lower.mixSmoothed = lowerMix;
    master.mainMixSmoothed = mainMix;
}

void LineMixer::limit (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    const auto outputChannels = juce::jmin (buffer.getNumChannels(), 2);

    if (outputChannels == 0 || numSamples <= 0 || numSamples > buffer.getNumSamples())
        return;

    // The limiter keeps per-channel state for the two channels it was prepared for.
    juce::dsp::AudioBlock<float> block (buffer.getArrayOfWritePointers(), (size_t) outputChannels, (size_t) numSamples);
    juce::dsp::ProcessContextReplacing<float> context (block);
    master.limiter.process (context);
}
