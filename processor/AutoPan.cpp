/*
 * Pans one line buffer per block. process reads the parameters and works out the block's target
 * left and right gains through targetGains, which swings the main pan position by lfoValue when
 * the auto-pan is on. It stores those targets in the caller's four-element gains array and ramps
 * each channel with applyGainRamp from the gain reached in the last block to the new target. The
 * array carries the reached gains between blocks, so successive blocks must pass the same array.
 */
#include "AutoPan.h"

#include "TempoLfo.h"

#include <algorithm>
#include <cmath>

AutoPan::AutoPan (const Parameters& parametersToRead, float (&gainsToGlide)[4],
                  juce::AudioBuffer<float>& lineBufferToPan) noexcept
    : parameters (parametersToRead),
      gains (gainsToGlide),
      lineBuffer (lineBufferToPan)
{
}

void AutoPan::process (int numSamples, float panPhase, bool startSettled) noexcept
{
    // Bypass returns before the targets are written, so the gains array keeps the last block's
    // values.
    if (parameters.isBypass.get())
        return;

    // Element order: left reached, left target, right reached, right target.
    const auto target = targetGains (parameters.isOn.get(), parameters.mainPan.get(), parameters.panShape.get(),
                                     parameters.depth.get(), panPhase);
    gains[1] = target.left;
    gains[3] = target.right;

    if (startSettled)
    {
        gains[0] = gains[1];
        gains[2] = gains[3];
    }

    // The ramp covers at most the buffer's own length, even when numSamples asks for more.
    const auto length = std::min (numSamples, lineBuffer.getNumSamples());

    if (lineBuffer.getNumChannels() > 0)
        applyGainRamp (lineBuffer.getWritePointer (0), length, gains[0], gains[1]);

    if (lineBuffer.getNumChannels() > 1)
        applyGainRamp (lineBuffer.getWritePointer (1), length, gains[2], gains[3]);

    // The targets become the reached gains, so the next block ramps on from exactly here.
    gains[0] = gains[1];
    gains[2] = gains[3];
}

float AutoPan::lfoValue (float shapeValue, float phase) noexcept
{
    // Rounding picks the shape: 1.4 gives the square, and 0.5 also rounds up to the square.
    const auto shape = std::round (shapeValue);

    if (shape == 0.0f)
        return 0.5f * std::sin (TempoLfo::twoPi * phase) + 0.5f;

    if (shape == 1.0f)
        return phase > 0.5f ? 1.0f : 0.0f;

    return phase;
}

AutoPan::Gains AutoPan::targetGains (bool autoPanOn, float mainPan, float shapeValue, float depth, float phase) noexcept
{
    // Main pan 0.75 gives position 0.5, so with auto-pan off the gains are left 0.5 and right 1.
    // With it on, depth 1 and an LFO value of 1, pan is (1 + 0.5) * 0.5 = 0.75, giving left 0.25
    // and right 1.
    const auto position = 2.0f * mainPan - 1.0f;
    auto pan = position;

    if (autoPanOn)
        pan = (depth * (2.0f * lfoValue (shapeValue, phase) - 1.0f) + position) * 0.5f;

    // The louder side is capped at 1 while the other side falls linearly; pan 0 gives unity on
    // both sides.
    return { std::min (1.0f, 1.0f - pan), std::min (1.0f, 1.0f + pan) };
}

void AutoPan::applyGainRamp (float* samples, int numSamples, float startGain, float endGain) noexcept
{
    if (numSamples <= 0)
        return;

    // A flat gain of 1 leaves the samples untouched. A flat gain of 0 writes zeros rather than
    // multiplying.
    if (startGain == endGain)
    {
        if (startGain == 1.0f)
            return;

        if (startGain == 0.0f)
        {
            std::fill (samples, samples + numSamples, 0.0f);
            return;
        }

        for (int i = 0; i < numSamples; ++i)
            samples[i] *= startGain;

        return;
    }

    // For startGain 0, endGain 1 and 4 samples, the gains used are 0, 0.25, 0.5 and 0.75. The
    // block stops one step short of endGain, and the next block starts there.
    const auto increment = (endGain - startGain) / (float) numSamples;
    auto gain = startGain;

    for (int i = 0; i < numSamples; ++i)
    {
        samples[i] *= gain;
        gain += increment;
    }
}
