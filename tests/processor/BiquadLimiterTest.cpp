/*
 * Checks EqCoefficients' biquad designs against JUCE's IIR coefficient makers, and the
 * BiquadLimiter built from them. Coefficients move through two layouts: the five-value Target (b0,
 * b1, b2, a1, a2), and the six-value set from filterSet, ordered a0, a1, a2, b0, b1, b2, that
 * BiquadLimiter stores. The limiter's tests cover its start as a pass-through, how
 * updateCoefficients glides 70% of the way per call, and how process ramps each sample from
 * previousCoefficients to coefficients. They also cover block-to-block history, division by a0 and
 * per-channel state. A last group settles a filter and measures its sine gain against JUCE's
 * double-precision magnitude.
 */
#include <gtest/gtest.h>

#include "processor/BiquadLimiterDsp.h"
#include "processor/EqCoefficients.h"
#include "processor/EqSelection.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>
#include <vector>

namespace
{
    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    // In the six-value layout, index 0 is a0 and index 3 is b0, so this set makes y = x with no
    // feedback or delayed terms.
    constexpr std::array<float, 6> passThrough { 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f };

    // Level is the Q for low- and high-pass designs and the gain in dB for the peak design, as
    // frameworkCoefficients shows.
    struct DesignCase
    {
        std::int32_t type;
        float frequency;
        float level;
        double rate;
    };

    // The framework's own coefficient object for the same design, made the way a
    // straightforward implementation would make it every block.
    Coefficients::Ptr frameworkCoefficients (const DesignCase& c)
    {
        if (c.type == FilterTypeCode::lowPass)
            return Coefficients::makeLowPass (c.rate, c.frequency, c.level);

        if (c.type == FilterTypeCode::highPass)
            return Coefficients::makeHighPass (c.rate, c.frequency, c.level);

        // Converts dB to linear gain as 10^(level/20), so 6 dB becomes about 1.995; the peak
        // design always uses a Q of 3.
        const auto gain = (float) std::pow (10.0, 0.05 * (double) c.level);
        return Coefficients::makePeakFilter (c.rate, c.frequency, 3.0f, gain);
    }

    const DesignCase designCases[] = {
        { FilterTypeCode::lowPass, 1000.0f, 1.0f, 48000.0 },   { FilterTypeCode::lowPass, 300.0f, 0.1f, 44100.0 },
        { FilterTypeCode::lowPass, 14000.0f, 12.0f, 96000.0 }, { FilterTypeCode::highPass, 1000.0f, 1.0f, 48000.0 },
        { FilterTypeCode::highPass, 4567.8f, 7.3f, 44100.0 },  { FilterTypeCode::highPass, 400.0f, 0.7f, 192000.0 },
        { FilterTypeCode::peak, 1000.0f, 6.0f, 48000.0 },      { FilterTypeCode::peak, 9000.0f, 0.1f, 44100.0 },
        { FilterTypeCode::peak, 1234.5f, 12.0f, 88200.0 },     { FilterTypeCode::peak, 14000.0f, 3.3f, 48000.0 },
    };

    // Compares with EXPECT_EQ rather than a tolerance, so the single-precision path must reproduce
    // JUCE's float arithmetic bit for bit.
    TEST (EqCoefficients, SinglePrecisionTargetEqualsTheFrameworksCoefficientObjectExactly)
    {
        for (const auto& c : designCases)
        {
            const auto ours = EqCoefficients::singlePrecisionTarget (c.type, c.frequency, c.level, c.rate);
            const auto theirs = frameworkCoefficients (c);

            // JUCE keeps a second-order design normalised as five values in the same b0, b1, b2,
            // a1, a2 order as Target, which lets the loop compare index by index.
            ASSERT_EQ (theirs->coefficients.size(), 5);

            for (int i = 0; i < 5; ++i)
                EXPECT_EQ (ours[(size_t) i], theirs->coefficients[i])
                    << "type " << c.type << " f " << c.frequency << " coefficient " << i;
        }
    }

    TEST (EqCoefficients, DoublePrecisionTargetAgreesToSinglePrecision)
    {
        for (const auto& c : designCases)
        {
            const auto precise = EqCoefficients::doublePrecisionTarget (c.type, c.frequency, c.level, c.rate);
            const auto single = EqCoefficients::singlePrecisionTarget (c.type, c.frequency, c.level, c.rate);

            for (size_t i = 0; i < precise.size(); ++i)
                EXPECT_NEAR (precise[i], single[i], 2.0e-5f * std::max (1.0f, std::abs (precise[i])))
                    << "type " << c.type << " f " << c.frequency << " coefficient " << i;
        }
    }

    TEST (EqCoefficients, WorkedValuesAtOneKilohertz)
    {
        struct Worked
        {
            std::int32_t type;
            float level;
            EqCoefficients::Target expected; // b0, b1, b2, a1, a2
        };

        // Low-pass and high-pass at the same frequency and Q share their poles, so both rows carry
        // identical a1 and a2; for the peak, a1 equals b1.
        const Worked cases[] = {
            { FilterTypeCode::lowPass, 1.0f, { 0.0040155f, 0.0080310f, 0.0040155f, -1.8614085f, 0.8774705f } },
            { FilterTypeCode::highPass, 1.0f, { 0.9347197f, -1.8694395f, 0.9347197f, -1.8614085f, 0.8774705f } },
            { FilterTypeCode::peak, 6.0f, { 1.0150955f, -1.9528146f, 0.9545699f, -1.9528146f, 0.9696653f } },
        };

        for (const auto& c : cases)
        {
            // Both precision paths are held to the same reference table.
            for (auto target : { EqCoefficients::doublePrecisionTarget (c.type, 1000.0f, c.level, 48000.0),
                                 EqCoefficients::singlePrecisionTarget (c.type, 1000.0f, c.level, 48000.0) })
            {
                for (size_t i = 0; i < target.size(); ++i)
                    EXPECT_NEAR (target[i], c.expected[i], 2.0e-7f + 1.0e-6f * std::abs (c.expected[i]))
                        << "type " << c.type << " coefficient " << i;
            }
        }

        // filterSet moves a1 and a2 (4, 5) behind a new a0 of 1, then appends b0, b1, b2 (1, 2,
        // 3).
        const auto set = EqCoefficients::filterSet ({ 1.0f, 2.0f, 3.0f, 4.0f, 5.0f });
        EXPECT_EQ (set, (std::array<float, 6> { 1.0f, 4.0f, 5.0f, 1.0f, 2.0f, 3.0f }));
    }

    TEST (EqCoefficients, FrequenciesPastHalfTheRateStayStable)
    {
        // At 22.05 kHz the top of the bands lies beyond half the rate.
        for (auto type : { FilterTypeCode::lowPass, FilterTypeCode::highPass, FilterTypeCode::peak })
        {
            // Here 14 kHz lies above the 11.025 kHz half rate, so the design must clamp the
            // frequency rather than use it as given.
            const auto target = EqCoefficients::doublePrecisionTarget (type, 14000.0f, 0.1f, 22050.0);

            // A biquad is stable when |a2| < 1 and |a1| < 1 + a2.
            EXPECT_LT (std::abs (target[4]), 1.0f) << "type " << type;
            // target[3] and target[4] are a1 and a2 in the Target order.
            EXPECT_LT (std::abs (target[3]), 1.0f + target[4]) << "type " << type;

            for (auto value : target)
                EXPECT_TRUE (std::isfinite (value));
        }

        // Below half the rate designFrequency leaves the frequency untouched, while at 22.05 kHz
        // it pulls 14 kHz under 11.025 kHz.
        EXPECT_EQ (EqCoefficients::designFrequency (14000.0f, 48000.0), 14000.0f);
        EXPECT_LT (EqCoefficients::designFrequency (14000.0f, 22050.0), 11025.0f);
    }

    //==============================================================================
    TEST (BiquadLimiter, StartsAsAPassThroughWithClearedHistory)
    {
        // The constructor's set seeds both coefficients and previousCoefficients, and the history
        // starts at zero for two channels.
        BiquadLimiter filter (passThrough);

        EXPECT_EQ (filter.numChannels, 2);
        EXPECT_EQ (filter.coefficients, passThrough);
        EXPECT_EQ (filter.previousCoefficients, passThrough);

        for (auto value : filter.state)
            EXPECT_EQ (value, 0.0f);

        juce::AudioBuffer<float> buffer (2, 64);

        for (int i = 0; i < 64; ++i)
        {
            // Channel 1 carries values up to 63, so an exact match shows the pass-through applies
            // no scaling at all.
            buffer.setSample (0, i, std::sin ((float) i));
            buffer.setSample (1, i, (float) i);
        }

        juce::AudioBuffer<float> original (buffer);
        filter.process (buffer);

        // Exact equality matters here because any rounding in the pass-through path would show up
        // as a mismatch.
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 64; ++i)
                EXPECT_EQ (buffer.getSample (channel, i), original.getSample (channel, i));
    }

    TEST (BiquadLimiter, GlidesSeventyPercentOfTheWayPerBlock)
    {
        BiquadLimiter filter (passThrough);
        filter.sampleRate = 48000.0;

        const auto target =
            EqCoefficients::filterSet (EqCoefficients::doublePrecisionTarget (FilterTypeCode::lowPass, 1000.0f, 1.0f, 48000.0));

        // One update moves only coefficients, leaving previousCoefficients on the old set.
        filter.updateCoefficients (target, 48000.0);

        EXPECT_EQ (filter.previousCoefficients, passThrough);

        // The blend is checked exactly, so it must be computed in float with weights 0.7 on the
        // target and 0.3 on the current value.
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ (filter.coefficients[i], 0.7f * target[i] + 0.3f * passThrough[i]) << "coefficient " << i;

        // Each call shrinks the remaining gap to 0.3 of itself, so after block n the gap is 0.3^n
        // of the first one; for block 2 that is 0.09.
        for (int block = 2; block <= 8; ++block)
        {
            filter.updateCoefficients (target, 48000.0);

            for (size_t i = 0; i < 6; ++i)
                EXPECT_NEAR (filter.coefficients[i] - target[i], std::pow (0.3, block) * (passThrough[i] - target[i]), 1.0e-6);
        }

        // a0 stays exactly 1 all the way.
        EXPECT_EQ (filter.coefficients[BiquadLimiter::a0], 1.0f);
    }

    TEST (BiquadLimiter, AnAbsurdHostRateDoesNotMakeTheGlideDiverge)
    {
        BiquadLimiter filter (passThrough);
        filter.sampleRate = 800.0; // the filter rate falls back to 44.1 kHz below 1 kHz

        const std::array<float, 6> target { 1.0f, -1.0f, 0.5f, 0.2f, 0.4f, 0.2f };

        // The update passes 44100 while sampleRate is 800; 60 calls must still bring every
        // coefficient within 1e-6 of the target.
        for (int block = 0; block < 60; ++block)
            filter.updateCoefficients (target, 44100.0);

        for (size_t i = 0; i < 6; ++i)
            EXPECT_NEAR (filter.coefficients[i], target[i], 1.0e-6f);
    }

    TEST (BiquadLimiter, RampsEachCoefficientLinearlyAcrossTheBlock)
    {
        BiquadLimiter filter (passThrough);
        // b0 ramps from 0 to 0.4 while every feedback and delayed term stays 0, so each output is
        // simply the ramped b0 times 1.
        filter.previousCoefficients = { 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f };
        filter.coefficients = { 1.0f, 0.0f, 0.0f, 0.4f, 0.0f, 0.0f };

        juce::AudioBuffer<float> buffer (2, 4);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 4; ++i)
                buffer.setSample (channel, i, 1.0f);

        filter.process (buffer);

        for (int channel = 0; channel < 2; ++channel)
        {
            // The step is (0.4 − 0) / 4 = 0.1 per sample, and the ramp lands exactly on the new b0
            // at the last sample.
            EXPECT_NEAR (buffer.getSample (channel, 0), 0.1f, 1.0e-7f);
            EXPECT_NEAR (buffer.getSample (channel, 1), 0.2f, 1.0e-7f);
            EXPECT_NEAR (buffer.getSample (channel, 2), 0.3f, 1.0e-7f);
            EXPECT_NEAR (buffer.getSample (channel, 3), 0.4f, 1.0e-7f);
        }
    }

    TEST (BiquadLimiter, StepsOfAtMostOneHundredMillionthAreNotRamped)
    {
        BiquadLimiter filter (passThrough);
        filter.previousCoefficients = { 1.0f, 0.0f, 0.0f, 0.001f, 0.0f, 0.0f };
        // The two b0 values differ by about 3e-8.
        filter.coefficients = { 1.0f, 0.0f, 0.0f, 0.00100003f, 0.0f, 0.0f };

        juce::AudioBuffer<float> buffer (2, 4);

        for (int i = 0; i < 4; ++i)
            buffer.setSample (0, i, 1.0f + (float) i);

        filter.process (buffer);

        for (int i = 0; i < 4; ++i)
            EXPECT_EQ (buffer.getSample (0, i), (float) (0.001f * (double) (1.0f + (float) i)));
    }

    TEST (BiquadLimiter, HistoryCarriesAcrossBlocksAndAnEmptyBlockFiltersNothing)
    {
        const auto target =
            EqCoefficients::filterSet (EqCoefficients::doublePrecisionTarget (FilterTypeCode::peak, 2000.0f, 9.0f, 48000.0));

        // Both filters start on the target set, so no ramping takes place and only the history can
        // make their outputs differ.
        BiquadLimiter whole (target), split (target);
        juce::AudioBuffer<float> one (2, 256), two (2, 256);

        for (int i = 0; i < 256; ++i)
            for (int channel = 0; channel < 2; ++channel)
                one.setSample (channel, i, std::sin (0.05f * (float) i + (float) channel));

        two.makeCopyOf (one);
        whole.process (one);

        juce::dsp::AudioBlock<float> block (two);
        // The pieces are 100, 0 and 156 samples, 256 in all; the empty middle call must leave the
        // history untouched.
        split.process (block.getSubBlock (0, 100));
        split.process (block.getSubBlock (100, 0));
        split.process (block.getSubBlock (100, 156));

        // Exact equality requires block boundaries to change nothing in the recursion.
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 256; ++i)
                EXPECT_EQ (one.getSample (channel, i), two.getSample (channel, i));
    }

    TEST (BiquadLimiter, DividesByAnA0OtherThanOne)
    {
        // With a0 = 2 and b0 = 1 the filter is a gain of 0.5, so inputs 1, 2, 3 give 0.5, 1, 1.5.
        BiquadLimiter filter ({ 2.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f });
        juce::AudioBuffer<float> buffer (2, 3);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 3; ++i)
                buffer.setSample (channel, i, 1.0f + (float) i);

        filter.process (buffer);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ (buffer.getSample (channel, i), 0.5f * (1.0f + (float) i));
    }

    TEST (BiquadLimiter, ChannelsKeepTheirOwnHistoryAndAMonoBlockFiltersOneChannel)
    {
        const auto target =
            EqCoefficients::filterSet (EqCoefficients::doublePrecisionTarget (FilterTypeCode::lowPass, 500.0f, 3.0f, 48000.0));

        // An impulse goes into channel 0 and silence into channel 1, so any sharing of history
        // between channels would put sound on channel 1.
        BiquadLimiter stereo (target), mono (target);
        juce::AudioBuffer<float> both (2, 128), left (1, 128);

        for (int i = 0; i < 128; ++i)
        {
            both.setSample (0, i, i == 0 ? 1.0f : 0.0f);
            both.setSample (1, i, 0.0f);
            left.setSample (0, i, i == 0 ? 1.0f : 0.0f);
        }

        stereo.process (both);
        mono.process (left);

        for (int i = 0; i < 128; ++i)
        {
            // The stereo left output must match the mono output sample for sample, and the right
            // output must stay silent.
            EXPECT_EQ (both.getSample (0, i), left.getSample (0, i));
            EXPECT_EQ (both.getSample (1, i), 0.0f);
        }

        // Indices 4 to 7 hold the second channel's history, which a one-channel block must never
        // write.
        for (size_t i = 4; i < 8; ++i)
            EXPECT_EQ (mono.state[i], 0.0f);
    }

    //==============================================================================
    // A settled filter against the textbook (RBJ) response that the framework computes.
    double measuredGain (BiquadLimiter& filter, double frequency, double rate)
    {
        // 100 measured blocks of 480 samples: one second, a whole number of periods.
        constexpr int blockSize = 480;
        // The same sine feeds both channels, but only channel 0 is measured.
        juce::AudioBuffer<float> buffer (2, blockSize);
        double inputEnergy = 0.0, outputEnergy = 0.0;
        int64_t sample = 0;

        for (int block = 0; block < 150; ++block)
        {
            std::vector<float> input ((size_t) blockSize);

            for (int i = 0; i < blockSize; ++i, ++sample)
            {
                input[(size_t) i] = (float) std::sin (juce::MathConstants<double>::twoPi * frequency * (double) sample / rate);
                buffer.setSample (0, i, input[(size_t) i]);
                buffer.setSample (1, i, input[(size_t) i]);
            }

            filter.process (buffer);

            // The first 50 blocks, half a second, are discarded so the filter's transient dies out
            // before energy is summed.
            if (block >= 50)
            {
                for (int i = 0; i < blockSize; ++i)
                {
                    inputEnergy += (double) input[(size_t) i] * input[(size_t) i];
                    outputEnergy += (double) buffer.getSample (0, i) * buffer.getSample (0, i);
                }
            }
        }

        // The square root of the energy ratio is the RMS gain, which is the magnitude at the probe
        // frequency.
        return std::sqrt (outputEnergy / inputEnergy);
    }

    struct ResponseCase
    {
        std::int32_t type;
        float cutoff;
        float level;
        // The probe is the sine frequency the gain is measured at, while cutoff is the design
        // frequency.
        double probe;
    };

    class BiquadResponse : public testing::TestWithParam<ResponseCase>
    {};

    TEST_P (BiquadResponse, MatchesTheTextbookMagnitude)
    {
        const auto& c = GetParam();
        constexpr double rate = 48000.0;

        const auto target = EqCoefficients::filterSet (EqCoefficients::doublePrecisionTarget (c.type, c.cutoff, c.level, rate));
        BiquadLimiter filter (passThrough);
        filter.sampleRate = rate;

        // Forty glide steps leave a gap of 0.3^40 of the start, which is below float resolution.
        for (int block = 0; block < 40; ++block)
            filter.updateCoefficients (target, rate);

        // Equal previous and current sets stop process from ramping during the measurement.
        filter.previousCoefficients = filter.coefficients;

        using Reference = juce::dsp::IIR::Coefficients<double>;
        // The reference repeats the same design in double precision, with Q 3 and a dB-to-linear
        // gain for the peak.
        const auto reference = c.type == FilterTypeCode::lowPass ? Reference::makeLowPass (rate, c.cutoff, c.level)
            : c.type == FilterTypeCode::highPass
            ? Reference::makeHighPass (rate, c.cutoff, c.level)
            : Reference::makePeakFilter (rate, c.cutoff, 3.0, std::pow (10.0, c.level / 20.0));

        const auto expected = reference->getMagnitudeForFrequency (c.probe, rate);
        const auto measured = measuredGain (filter, c.probe, rate);

        // The measured and reference gains must agree within 0.05 dB.
        EXPECT_NEAR (juce::Decibels::gainToDecibels (measured), juce::Decibels::gainToDecibels (expected), 0.05)
            << "type " << c.type << " probe " << c.probe;
    }

    // Each family probes below, at and above its cutoff, and one case raises Q to test a resonant
    // peak.
    INSTANTIATE_TEST_SUITE_P (LowPass, BiquadResponse,
                              testing::Values (ResponseCase { FilterTypeCode::lowPass, 1000.0f, 0.707f, 100.0 },
                                               ResponseCase { FilterTypeCode::lowPass, 1000.0f, 0.707f, 1000.0 },
                                               ResponseCase { FilterTypeCode::lowPass, 1000.0f, 4.0f, 1000.0 },
                                               ResponseCase { FilterTypeCode::lowPass, 1000.0f, 0.707f, 4000.0 }));

    INSTANTIATE_TEST_SUITE_P (HighPass, BiquadResponse,
                              testing::Values (ResponseCase { FilterTypeCode::highPass, 2000.0f, 0.707f, 250.0 },
                                               ResponseCase { FilterTypeCode::highPass, 2000.0f, 2.0f, 2000.0 },
                                               ResponseCase { FilterTypeCode::highPass, 2000.0f, 0.707f, 10000.0 }));

    INSTANTIATE_TEST_SUITE_P (Peak, BiquadResponse,
                              testing::Values (ResponseCase { FilterTypeCode::peak, 3000.0f, 12.0f, 3000.0 },
                                               ResponseCase { FilterTypeCode::peak, 3000.0f, 6.0f, 2500.0 },
                                               ResponseCase { FilterTypeCode::peak, 3000.0f, 6.0f, 300.0 },
                                               ResponseCase { FilterTypeCode::peak, 3000.0f, 6.0f, 15000.0 }));
}
