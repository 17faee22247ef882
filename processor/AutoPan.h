#pragma once

// Auto-pan maths: a linear balance law around the main pan position, swung by a
// tempo-locked LFO with a sine, square or ramp shape.
namespace AutoPan
{
    struct Gains
    {
        float left = 0.0f;
        float right = 0.0f;
    };

    // Shape value 0..2 rounded halves away from zero: 0 sine, 1 square, anything else ramp.
    float lfoValue (float shapeValue, float phase) noexcept;

    // The block's target gains. Main pan 0 is full left, 0.5 centre, 1 full right; with the
    // auto-pan on, the position and the swing share the range, so each moves half as far.
    Gains targetGains (bool autoPanOn, float mainPan, float shapeValue, float depth, float phase) noexcept;

    // Multiplies the samples by a gain moving linearly from startGain toward endGain,
    // so that the next block starts exactly at endGain.
    void applyGainRamp (float* samples, int numSamples, float startGain, float endGain) noexcept;
}
