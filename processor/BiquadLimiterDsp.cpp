#include "BiquadLimiterDsp.h"

BiquadLimiter::BiquadLimiter (const std::array<float, 6>& initialCoefficients) noexcept
    : coefficients (initialCoefficients)
{
}
