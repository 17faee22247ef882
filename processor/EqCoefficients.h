#pragma once

#include <array>
#include <cstdint>

// Target coefficients of the swept EQ. Line 1 designs in double precision; line 2
// designs in single precision and normalises exactly as juce::dsp::IIR::Coefficients
// would, but without making a reference-counted object on the audio thread.
namespace EqCoefficients
{
    // Normalised target in the order b0, b1, b2, a1, a2.
    using Target = std::array<float, 5>;

    // Unnormalised design in the order b0, b1, b2, a0, a1, a2. The level is the quality
    // factor of the low- and high-pass and the gain in dB of the peak (quality factor 3).
    template <typename Real>
    std::array<Real, 6> design (std::int32_t filterType, float frequency, float level, double filterRate) noexcept;

    Target doublePrecisionTarget (std::int32_t filterType, float frequency, float level, double filterRate) noexcept;
    Target singlePrecisionTarget (std::int32_t filterType, float frequency, float level, double filterRate) noexcept;

    // The set handed to BiquadLimiter: a0, a1, a2, b0, b1, b2.
    std::array<float, 6> filterSet (const Target& target) noexcept;

    // The bands reach 14 kHz; below about 28.6 kHz that would pass half the rate and the
    // low- and high-pass formulas would turn unstable, so the design stays just under it.
    float designFrequency (float frequency, double filterRate) noexcept;
}
