/*
 * Builds RBJ cookbook low-pass, high-pass and peaking coefficients from a sample rate, frequency
 * and Q. All six go to the private constructor, which divides five of them by a0 so the per-sample
 * loop never needs a0.
 */
#include "Biquad.h"

#include <cmath>

namespace irgen
{

    namespace
    {
        constexpr double twoPi = 6.283185307179586;
    }

    Biquad::Biquad (double nb0, double nb1, double nb2, double a0, double na1, double na2) noexcept
        : b0 (nb0 / a0),
          b1 (nb1 / a0),
          b2 (nb2 / a0),
          a1 (na1 / a0),
          a2 (na2 / a0)
    {
    }

    Biquad Biquad::lowPass (double sampleRate, double frequency, double q)
    {
        const auto w = twoPi * frequency / sampleRate;
        const auto cosW = std::cos (w);
        const auto alpha = std::sin (w) / (2.0 * q);
        // Example: at 48 kHz, 12 kHz and Q 0.7071 give w = pi/2, cosW 0 and alpha 0.7071. The
        // numerator sum is 2 and the denominator sum is 1.7071 + 0.2929 = 2, so the gain at DC is
        // exactly 1.
        return { (1.0 - cosW) * 0.5, 1.0 - cosW, (1.0 - cosW) * 0.5, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha };
    }

    Biquad Biquad::highPass (double sampleRate, double frequency, double q)
    {
        const auto w = twoPi * frequency / sampleRate;
        const auto cosW = std::cos (w);
        const auto alpha = std::sin (w) / (2.0 * q);
        return { (1.0 + cosW) * 0.5, -(1.0 + cosW), (1.0 + cosW) * 0.5, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha };
    }

    Biquad Biquad::peak (double sampleRate, double frequency, double q, double gainDecibels)
    {
        // a is 10^(dB/40), so a squared is the linear gain at the centre: +8 dB gives a = 1.585
        // and a gain of 2.512. At DC the numerator and denominator match, so the gain there is 1.
        const auto a = std::pow (10.0, gainDecibels / 40.0);
        const auto w = twoPi * frequency / sampleRate;
        const auto cosW = std::cos (w);
        const auto alpha = std::sin (w) / (2.0 * q);
        return { 1.0 + alpha * a, -2.0 * cosW, 1.0 - alpha * a, 1.0 + alpha / a, -2.0 * cosW, 1.0 - alpha / a };
    }

} // namespace irgen
