#pragma once

#include <array>

// One line's swept EQ filter.
class BiquadLimiter
{
public:
    explicit BiquadLimiter (const std::array<float, 6>& initialCoefficients) noexcept;

    double sampleRate = 0.0;
    std::array<float, 6> coefficients {};
};
