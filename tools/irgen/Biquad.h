/*
 * Declares the double-precision filter. The factories make the coefficients, and process runs one
 * sample or a whole vector in place through the same two-value state.
 */
#pragma once

#include <vector>

namespace irgen
{

    /** Second-order section (RBJ cookbook), double precision, transposed direct form II. */
    class Biquad
    {
    public:
        static Biquad lowPass (double sampleRate, double frequency, double q = 0.7071067811865476);
        static Biquad highPass (double sampleRate, double frequency, double q = 0.7071067811865476);
        static Biquad peak (double sampleRate, double frequency, double q, double gainDecibels);

        double process (double x) noexcept
        {
            // z1 and z2 carry over between calls, so one instance must filter one continuous
            // signal; a fresh instance starts from silence.
            const auto y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }

        void process (std::vector<double>& samples) noexcept
        {
            for (auto& s : samples)
                s = process (s);
        }

    private:
        Biquad (double b0, double b1, double b2, double a0, double a1, double a2) noexcept;

        double b0, b1, b2, a1, a2;
        double z1 = 0.0, z2 = 0.0;
    };

} // namespace irgen
