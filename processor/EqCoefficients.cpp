/*
 * Builds the swept EQ's biquad coefficients from a filter type, frequency and level. design
 * produces the six raw terms in either precision. The two target functions first cap the frequency
 * with designFrequency, then divide by a0 to give five normalised terms. filterSet reorders a
 * target, with a0 set to 1, for the limiter's filter.
 */
#include "EqCoefficients.h"

#include "EqSelection.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

namespace EqCoefficients
{
    // The operations follow juce::dsp::IIR::ArrayCoefficients in order and precision,
    // so the single-precision design matches the framework's bit for bit.
    template <typename Real>
    std::array<Real, 6> design (std::int32_t filterType, float frequency, float level, double filterRate) noexcept
    {
        constexpr auto pi = juce::MathConstants<Real>::pi;
        const auto f = static_cast<Real> (frequency);
        const auto rate = static_cast<Real> (filterRate);

        // Peak: the level is in dB, so 6 dB gives a gain of 10^0.3 ≈ 1.995 and A ≈ 1.413. The gain
        // is computed in double and rounded to float whichever Real is used, and frequencies below
        // 2 Hz are designed at 2 Hz.
        if (filterType == FilterTypeCode::peak)
        {
            const auto gain = static_cast<float> (std::pow (10.0, 0.05 * static_cast<double> (level)));
            const auto a = std::max (0.0f, std::sqrt (gain));
            const Real q = 3;
            const auto omega = (2 * pi * std::max (f, static_cast<Real> (2))) / rate;
            const auto alpha = std::sin (omega) / (q * 2);
            const auto c2 = -2 * std::cos (omega);
            const auto alphaTimesA = alpha * static_cast<Real> (a);
            const auto alphaOverA = alpha / static_cast<Real> (a);

            return { 1 + alphaTimesA, c2, 1 - alphaTimesA, 1 + alphaOverA, c2, 1 - alphaOverA };
        }

        // For the low- and high-pass the level is the quality factor; c1 already divides through,
        // so a0 comes out as exactly 1.
        const auto q = static_cast<Real> (level);
        const auto invQ = 1 / q;

        if (filterType == FilterTypeCode::lowPass)
        {
            const auto n = 1 / std::tan (pi * f / rate);
            const auto nSquared = n * n;
            const auto c1 = 1 / (1 + invQ * n + nSquared);

            return { c1, c1 * 2, c1, 1, c1 * 2 * (1 - nSquared), c1 * (1 - invQ * n + nSquared) };
        }

        // High-pass: the same form with n = tan instead of its reciprocal, and b1 negated.
        const auto n = std::tan (pi * f / rate);
        const auto nSquared = n * n;
        const auto c1 = 1 / (1 + invQ * n + nSquared);

        return { c1, c1 * -2, c1, 1, c1 * 2 * (nSquared - 1), c1 * (1 - invQ * n + nSquared) };
    }

    template std::array<float, 6> design<float> (std::int32_t, float, float, double) noexcept;
    template std::array<double, 6> design<double> (std::int32_t, float, float, double) noexcept;

    Target doublePrecisionTarget (std::int32_t filterType, float frequency, float level, double filterRate) noexcept
    {
        const auto raw = design<double> (filterType, designFrequency (frequency, filterRate), level, filterRate);
        const auto scale = 1.0 / raw[3];

        return { (float) (raw[0] * scale), (float) (raw[1] * scale), (float) (raw[2] * scale), (float) (raw[4] * scale),
                 (float) (raw[5] * scale) };
    }

    Target singlePrecisionTarget (std::int32_t filterType, float frequency, float level, double filterRate) noexcept
    {
        const auto raw = design<float> (filterType, designFrequency (frequency, filterRate), level, filterRate);
        const auto a0Inverse = raw[3] != 0.0f ? 1.0f / raw[3] : 0.0f;

        return { raw[0] * a0Inverse, raw[1] * a0Inverse, raw[2] * a0Inverse, raw[4] * a0Inverse, raw[5] * a0Inverse };
    }

    std::array<float, 6> filterSet (const Target& target) noexcept
    {
        // a0 is set to 1 because the target is already normalised.
        return { 1.0f, target[3], target[4], target[0], target[1], target[2] };
    }

    float designFrequency (float frequency, double filterRate) noexcept
    {
        // At 44.1 kHz the cap is 21609 Hz, so a 14 kHz band passes unchanged.
        return std::min (frequency, static_cast<float> (filterRate * 0.49));
    }
}
