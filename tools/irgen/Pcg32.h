#pragma once

#include <cstdint>

namespace irgen
{

    /** PCG32 (O'Neill): our own generator, so the same seed gives the same responses on every
    platform and standard library. std::random distributions are not specified bit-exactly.
*/
    class Pcg32
    {
    public:
        explicit Pcg32 (std::uint64_t seed, std::uint64_t stream = 0x5eedu) noexcept
            : increment ((stream << 1u) | 1u)
        {
            next();
            state += seed;
            next();
        }

        std::uint32_t next() noexcept
        {
            const auto old = state;
            state = old * 6364136223846793005ull + increment;
            const auto xorShifted = static_cast<std::uint32_t> (((old >> 18u) ^ old) >> 27u);
            const auto rotation = static_cast<std::uint32_t> (old >> 59u);
            return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
        }

        /** Uniform in [0, 1), 24 bits of resolution. */
        double uniform() noexcept { return static_cast<double> (next() >> 8u) * (1.0 / 16777216.0); }

        /** Uniform in [-1, 1). */
        double bipolar() noexcept { return 2.0 * uniform() - 1.0; }

        /** Zero mean, unit variance, roughly Gaussian (sum of four uniforms): bounded, and
        needs no log or sqrt whose last bits could differ between maths libraries. */
        double gaussianish() noexcept
        {
            constexpr double unitVariance = 1.7320508075688772; // sqrt (3)
            return (uniform() + uniform() + uniform() + uniform() - 2.0) * unitVariance;
        }

    private:
        std::uint64_t state = 0;
        std::uint64_t increment;
    };

} // namespace irgen
