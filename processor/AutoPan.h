#pragma once

#include "MetaParameter.h"

#include <juce_audio_basics/juce_audio_basics.h>

// One line's auto-pan: a linear balance law around the main pan position, swung by a
// tempo-locked LFO with a sine, square or ramp shape. The gains glide from block to block.
class AutoPan
{
public:
    // What the panner reads, once per block.
    struct Parameters
    {
        const BoolParameter& isBypass;
        const BoolParameter& isOn; // the line's auto-pan switch
        const FloatParameter& mainPan;
        const FloatParameter& panShape;
        const FloatParameter& depth; // the line's pan level
    };

    struct Gains
    {
        float left = 0.0f;
        float right = 0.0f;
    };

    // gains holds, in this order: left gain reached, left target, right gain reached, right target.
    AutoPan (const Parameters& parameters, float (&gains)[4], juce::AudioBuffer<float>& lineBuffer) noexcept;

    // Pans the first numSamples samples of the line buffer for the block's LFO phase. Settled,
    // the gains start at the block's target instead of ramping from the last block's.
    void process (int numSamples, float panPhase, bool startSettled = false) noexcept;

    const Parameters& getParameters() const noexcept { return parameters; }

    // Shape value 0..2 rounded halves away from zero: 0 sine, 1 square, anything else ramp.
    static float lfoValue (float shapeValue, float phase) noexcept;

    // The block's target gains. Main pan 0 is full left, 0.5 centre, 1 full right; with the
    // auto-pan on, the position and the swing share the range, so each moves half as far.
    static Gains targetGains (bool autoPanOn, float mainPan, float shapeValue, float depth, float phase) noexcept;

    // Multiplies the samples by a gain moving linearly from startGain toward endGain,
    // so that the next block starts exactly at endGain.
    static void applyGainRamp (float* samples, int numSamples, float startGain, float endGain) noexcept;

private:
    Parameters parameters;
    float (&gains)[4];
    juce::AudioBuffer<float>& lineBuffer;
};
