#pragma once

// Plain ranges and defaults of the float parameters, shared by the parameter set and by tests
// that build a stage with parameters of its own.
namespace ParameterRanges
{
    struct Range
    {
        float minimum;
        float maximum;
        float defaultValue;
        float interval = 0.01f; // the framework's step for a parameter made from a bare minimum and maximum
    };

    // Per line.
    constexpr Range time { 0.1f, 5000.0f, 500.0f };
    constexpr Range tempo { 0.1f, 5000.0f, 500.0f };
    constexpr Range feed { 0.01f, 0.9f, 0.5f };
    constexpr Range delayWet { 0.0f, 1.0f, 0.5f };
    constexpr Range freqEQShape { 0.0f, 3.0f, 0.0f };
    constexpr Range freq { 300.0f, 14500.0f, 300.0f };
    constexpr Range freqLevel { 0.0f, 16.0f, 1.0f };
    constexpr Range rate { 0.1f, 12.0f, 1.0f };
    constexpr Range mainPan { 0.0f, 1.0f, 0.5f, 0.0f };
    constexpr Range panShape { 0.0f, 2.0f, 0.0f };
    constexpr Range panLevel { 0.0f, 16.0f, 0.5f };
    constexpr Range shape { 0.0f, 1.0f, 0.5f };
    constexpr Range ambient { 0.0f, 1.0f, 0.4f };
    constexpr Range type { 1.0f, 8.0f, 1.0f };
    constexpr Range mix { 0.0f, 1.0f, 1.0f };

    // The hidden parameter through which the swept EQ frequency reaches the editor, in Hz.
    constexpr Range paramFrequency { 300.0f, 14500.0f, 300.0f };

    // Master.
    constexpr Range mainMix { 0.0f, 1.0f, 1.0f };
}
