#include <gtest/gtest.h>

#include "processor/EqCoefficients.h"
#include "processor/EqSelection.h"
#include "processor/LineMixer.h"
#include "processor/TailLength.h"
#include "support/AllocationCounter.h"
#include "support/ProcessorTestSupport.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <complex>
#include <functional>
#include <thread>
#include <vector>

using namespace ProcessorTestSupport;
using Line = AmbrelAudioProcessor::Line;

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    // Levels of the output, in full scale, that the reported tail is held against.
    const auto minus80dB = std::pow (10.0, -80.0 / 20.0);
    const auto minus120dB = std::pow (10.0, -120.0 / 20.0);

    void process (AmbrelAudioProcessor& processor, juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    void processSilence (AmbrelAudioProcessor& processor, int numBlocks)
    {
        juce::AudioBuffer<float> buffer (2, blockSize);

        for (int b = 0; b < numBlocks; ++b)
        {
            buffer.clear();
            process (processor, buffer);
        }
    }

    // A tempo-synced step given as its index 0..15 (sixteenths of a bar less one).
    void setTempoStep (AmbrelAudioProcessor& processor, Line which, int step)
    {
        setNormalised (processor.line (which).tempoParam, (float) step / 15.0f);
    }

    struct TailCase
    {
        const char* name;
        std::vector<ChainScenarios::LineSetting> lines; // on top of each line's delay alone, line 2 bypassed
        std::function<void (AmbrelAudioProcessor&)> more; // anything a row cannot say
        double bpm = 120.0;
        bool eqHeldAtTop = false; // the host plays, stopped a quarter into a one-bar EQ cycle
    };

    std::ostream& operator<< (std::ostream& out, const TailCase& tailCase)
    {
        return out << tailCase.name;
    }

    // When the output of one 0 dBFS impulse was last above each level, in seconds after it.
    struct Render
    {
        double reported = 0.0;
        double lastAbove80dB = 0.0;
        double lastAbove120dB = 0.0;
    };

    // One processor in a case's settings at a rate, prepared once for a block size, rendering an
    // impulse in blocks of the usual size.
    class TailRenderer
    {
    public:
        void setUp (const TailCase& tailCase, double rate, int preparedBlockSize)
        {
            renderRate = rate;

            playHead.answer = juce::AudioPlayHead::PositionInfo();
            playHead.answer->setBpm (tailCase.bpm);
            playHead.answer->setIsPlaying (tailCase.eqHeldAtTop);

            // A quarter of a bar into the cycle, where the EQ's LFO is at its highest.
            if (tailCase.eqHeldAtTop)
                playHead.answer->setTimeInSamples ((juce::int64) (rate * 60.0 / tailCase.bpm));

            processor.setPlayHead (&playHead);

            setSwitch (processor.mainIsBypassParam, false);
            setPlain (processor.mainMixParam, 1.0f);
            setSwitch (processor.isAutogainParam, false);

            for (auto which : AmbrelAudioProcessor::bothLines)
                isolateDelay (processor, which);

            ChainScenarios::setLines (processor, { { "is_MS", 1.0f, 1.0f }, { "Delay_Wet", 0.5f, 0.5f } });
            setSwitch (processor.lowerIsBypassParam, true);

            for (const auto& row : tailCase.lines)
                ChainScenarios::setLines (processor, { row });

            if (tailCase.more)
                tailCase.more (processor);

            // Prepared once set, so that the only response each reverb is asked for is its own.
            prepare (processor, rate, preparedBlockSize);

            // Every glide at its target before the impulse.
            for (auto which : AmbrelAudioProcessor::bothLines)
            {
                settleDelay (processor, which);
                processor.line (which).ambientSmoothed = processor.line (which).ambientParam->get();
            }

            settleMixes (processor);

            // The responses of the lines that send load on their own threads; the tempo reaches the chain with a block.
            processSilence (processor, 20);
            ASSERT_TRUE (ChainScenarios::processUntilInstalled (
                processor, [this] { processSilence (processor, 1); }, std::chrono::seconds (60)));
        }

        Render renderImpulse()
        {
            Render render;
            render.reported = processor.getTailLengthSeconds();

            const auto totalSamples = (juce::int64) ((2.0 * render.reported + 3.0) * renderRate);
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::int64 last80 = 0, last120 = 0;

            for (juce::int64 start = 0; start < totalSamples; start += blockSize)
            {
                buffer.clear();

                if (start == 0)
                    for (int channel = 0; channel < 2; ++channel)
                        buffer.setSample (channel, 0, 1.0f);

                process (processor, buffer);

                for (int channel = 0; channel < 2; ++channel)
                {
                    const auto* samples = buffer.getReadPointer (channel);

                    for (int i = 0; i < blockSize; ++i)
                    {
                        const auto level = std::abs ((double) samples[i]);

                        if (level > minus120dB)
                            last120 = std::max (last120, start + i);

                        if (level > minus80dB)
                            last80 = std::max (last80, start + i);
                    }
                }
            }

            render.lastAbove80dB = (double) last80 / renderRate;
            render.lastAbove120dB = (double) last120 / renderRate;
            return render;
        }

        AmbrelAudioProcessor processor;
        TestPlayHead playHead;
        double renderRate = sampleRate;
    };

    // Silent within the reported tail, and the tail no blanket maximum.
    void expectTailHolds (const Render& render)
    {
        const auto reported = render.reported;

        EXPECT_GT (reported, 0.0);
        EXPECT_LE (render.lastAbove80dB, reported) << "still above -80 dBFS after the reported tail";
        EXPECT_LE (reported, 2.0 * render.lastAbove120dB + 1.0) << "last above -120 dBFS at " << render.lastAbove120dB << " s";
    }

    class TailRender : public testing::TestWithParam<TailCase>
    {
    protected:
        void SetUp() override { renderer.setUp (GetParam(), sampleRate, blockSize); }

        TailRenderer renderer;
    };

    const TailCase tailCases[] = {
        { "milliseconds", { { "Time", 500.0f, 500.0f }, { "Feed", 0.5f, 0.5f } }, {} },
        { "tempoSyncedTriplet",
          { { "is_MS", 0.0f, 1.0f }, { "Feed", 0.6f, 0.5f } },
          [] (AmbrelAudioProcessor& p)
          {
              setTempoStep (p, Line::upper, 5);
              setSwitch (p.upperIsTripleParam, true);
          },
          100.0 },
        // A bar at 20 bpm is 12 s: the eight-second memory wraps it to 4 s.
        { "tempoSyncedLongerThanTheMemory",
          { { "is_MS", 0.0f, 1.0f }, { "Feed", 0.2f, 0.5f } },
          [] (AmbrelAudioProcessor& p) { setTempoStep (p, Line::upper, 15); },
          20.0 },
        { "longTimeHighFeedback", { { "Time", 2000.0f, 500.0f }, { "Feed", 0.8f, 0.5f } }, {} },
        { "reverbWithMinimumFeedback",
          { { "Time", 300.0f, 500.0f }, { "Feed", 0.01f, 0.5f }, { "Ambient", 1.0f, 0.0f }, { "Type", 3.0f, 1.0f } },
          {} },
        { "shortReverbWithMinimumFeedback",
          { { "Time", 100.0f, 500.0f }, { "Feed", 0.01f, 0.5f }, { "Ambient", 1.0f, 0.0f }, { "Type", 8.0f, 1.0f } },
          {} },
        { "bothLinesWithAutoGain",
          { { "is_Bypass", 0.0f, 0.0f },
            { "Time", 700.0f, 300.0f },
            { "Feed", 0.7f, 0.5f },
            { "Ambient", 0.0f, 0.5f },
            { "Type", 1.0f, 6.0f } },
          [] (AmbrelAudioProcessor& p) { setSwitch (p.isAutogainParam, true); } },
        { "eqPeakAtItsHighestGain",
          { { "Time", 50.0f, 500.0f }, { "Feed", 0.5f, 0.5f }, { "Freq_EQShape", 2.0f, 0.0f }, { "Rate", 12.0f, 1.0f } },
          {} },
        // The echoes are gone within a millisecond; the resonance rings on far longer.
        { "resonantLowPassAfterTheShortestDelay",
          { { "Time", 0.1f, 500.0f }, { "Feed", 0.01f, 0.5f }, { "Freq_EQShape", 1.0f, 0.0f }, { "Rate", 12.0f, 1.0f } },
          {} },
        { "oneLineBypassedTheOtherLong",
          { { "is_Bypass", 0.0f, 1.0f }, { "Time", 300.0f, 5000.0f }, { "Feed", 0.5f, 0.9f }, { "Ambient", 0.0f, 1.0f } },
          {} },
    };
}

TEST_P (TailRender, TheOutputFallsSilentWithinTheReportedTailWhichIsNoBlanketMaximum)
{
    expectTailHolds (renderer.renderImpulse());
}

INSTANTIATE_TEST_SUITE_P (Settings, TailRender, testing::ValuesIn (tailCases),
                          [] (const testing::TestParamInfo<TailCase>& info) { return std::string (info.param.name); });

//==============================================================================
// The settings that ring longest where the rate or the prepared block size changes them: a
// resonant EQ near either end of the spectrum, and the reverbs' onset, which grows with the
// largest block the convolutions were prepared for.

namespace
{
    // The high band (7 to 14 kHz) with a resonant low-pass after the shortest delay.
    constexpr ChainScenarios::LineSetting resonantHighBand[] = {
        { "Time", 0.1f, 500.0f }, { "Feed", 0.01f, 0.5f },      { "Freq_EQShape", 1.0f, 0.0f },
        { "Rate", 12.0f, 1.0f },  { "Freq", 11000.0f, 300.0f },
    };

    std::vector<ChainScenarios::LineSetting> withRows (std::initializer_list<ChainScenarios::LineSetting> rows)
    {
        std::vector<ChainScenarios::LineSetting> all (std::begin (resonantHighBand), std::end (resonantHighBand));
        all.insert (all.end(), rows);
        return all;
    }

    const TailCase rateCases[] = {
        { "resonanceAtTheTopOfTheHighBand", withRows ({ { "Freq_Level", 1.0f, 0.0f } }), {}, 120.0, true },
        { "resonanceAtTheBottomOfTheHighBand", withRows ({ { "Freq_Level", 0.0f, 0.0f } }), {} },
        // The reversed response swells to its very end, so its onset shows in full.
        { "reversedReverb",
          { { "Time", 100.0f, 500.0f }, { "Feed", 0.01f, 0.5f }, { "Ambient", 1.0f, 0.0f }, { "Type", 6.0f, 1.0f } },
          {} },
    };

    // 800 Hz is below what the EQ can be designed for: its filter is designed at a fallback rate.
    constexpr double renderRates[] = { 800.0, 22050.0, 44100.0, 96000.0 };
    constexpr int preparedBlockSizes[] = { 512, 32768 };

    using RateCase = std::tuple<TailCase, double, int>;

    class TailAcrossRates : public testing::TestWithParam<RateCase>
    {
    protected:
        void SetUp() override
        {
            const auto& [tailCase, rate, preparedBlockSize] = GetParam();
            renderer.setUp (tailCase, rate, preparedBlockSize);
        }

        TailRenderer renderer;
    };

    std::string rateCaseName (const testing::TestParamInfo<RateCase>& info)
    {
        const auto& [tailCase, rate, preparedBlockSize] = info.param;
        return std::string (tailCase.name) + "_" + std::to_string ((int) rate) + "Hz_prepared"
            + std::to_string (preparedBlockSize);
    }
}

TEST_P (TailAcrossRates, TheOutputFallsSilentWithinTheReportedTail)
{
    expectTailHolds (renderer.renderImpulse());
}

INSTANTIATE_TEST_SUITE_P (RatesAndBlocks, TailAcrossRates,
                          testing::Combine (testing::ValuesIn (rateCases), testing::ValuesIn (renderRates),
                                            testing::ValuesIn (preparedBlockSizes)),
                          rateCaseName);

//==============================================================================
namespace
{
    class TailAnswer : public testing::Test
    {
    protected:
        void SetUp() override
        {
            setSwitch (processor.mainIsBypassParam, false);

            for (auto which : AmbrelAudioProcessor::bothLines)
                isolateDelay (processor, which);

            ChainScenarios::setLines (processor, { { "is_MS", 1.0f, 1.0f }, { "Time", 400.0f, 400.0f }, { "Feed", 0.5f, 0.5f } });
        }

        AmbrelAudioProcessor processor;
    };
}

TEST_F (TailAnswer, MainBypassReportsNoTailAndBothLinesBypassedNone)
{
    EXPECT_GT (processor.getTailLengthSeconds(), 0.0);

    setSwitch (processor.mainIsBypassParam, true);
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);

    setSwitch (processor.mainIsBypassParam, false);
    setSwitch (processor.upperIsBypassParam, true);
    setSwitch (processor.lowerIsBypassParam, true);
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
}

TEST_F (TailAnswer, OnlyTheLineThatSoundsCounts)
{
    const auto bothAlike = processor.getTailLengthSeconds();

    // The bypassed line rings far longer than the other could.
    ChainScenarios::setLines (processor, { { "Time", 400.0f, 5000.0f }, { "Feed", 0.5f, 0.9f } });
    setSwitch (processor.lowerIsBypassParam, true);
    EXPECT_EQ (processor.getTailLengthSeconds(), bothAlike);

    setSwitch (processor.lowerIsBypassParam, false);
    EXPECT_GT (processor.getTailLengthSeconds(), 100.0);
}

TEST_F (TailAnswer, FollowsTheDelayTimeInEitherModeAndTheHostTempo)
{
    const auto at400 = processor.getTailLengthSeconds();
    ChainScenarios::setLines (processor, { { "Time", 800.0f, 800.0f } });
    EXPECT_NEAR (processor.getTailLengthSeconds(), 2.0 * at400, 0.01);

    // A quarter bar at the unprepared processor's 120 bpm is 500 ms; its triplet a third less.
    ChainScenarios::setLines (processor, { { "is_MS", 0.0f, 0.0f }, { "Time", 400.0f, 400.0f } });
    setTempoStep (processor, Line::upper, 3);
    setTempoStep (processor, Line::lower, 3);
    const auto quarterBar = processor.getTailLengthSeconds();
    EXPECT_NEAR (quarterBar, at400 * 500.0 / 400.0, 0.01);

    for (auto which : AmbrelAudioProcessor::bothLines)
        setSwitch (processor.line (which).isTripletParam, true);

    EXPECT_NEAR (processor.getTailLengthSeconds(), quarterBar * 2.0 / 3.0, 0.01);

    // The tempo is the one of the last block.
    for (auto which : AmbrelAudioProcessor::bothLines)
        setSwitch (processor.line (which).isTripletParam, false);

    TestPlayHead playHead;
    playHead.answer = juce::AudioPlayHead::PositionInfo();
    playHead.answer->setBpm (60.0);
    processor.setPlayHead (&playHead);
    prepare (processor, sampleRate, blockSize);
    processSilence (processor, 1);
    EXPECT_NEAR (processor.getTailLengthSeconds(), 2.0 * quarterBar, 0.01);
}

TEST_F (TailAnswer, TheReverbAddsItsOnsetAndTheResponseOfItsType)
{
    const auto dry = processor.getTailLengthSeconds();
    ChainScenarios::setLines (processor, { { "Ambient", 0.3f, 0.0f }, { "Type", 3.0f, 1.0f } });
    const auto unprepared = processor.getTailLengthSeconds();
    EXPECT_NEAR (unprepared - dry, 8192.0 / 44100.0 + AmbientReverb::responseSeconds (3), 1.0e-6);

    prepare (processor, sampleRate, blockSize);
    EXPECT_NEAR (processor.getTailLengthSeconds() - dry, 8192.0 / sampleRate + AmbientReverb::responseSeconds (3), 1.0e-3);

    // The embedded files' own lengths, as the resource list gives them.
    const double listed[] = { 3.297, 2.417, 6.521, 2.632, 4.671, 0.392, 2.681, 0.160 };

    for (int type = AmbientReverb::firstType; type <= AmbientReverb::lastType; ++type)
        EXPECT_NEAR (AmbientReverb::responseSeconds (type), listed[type - 1], 0.001) << "type " << type;

    EXPECT_EQ (AmbientReverb::responseSeconds (0), 0.0);
    EXPECT_EQ (AmbientReverb::responseSeconds (9), 0.0);
}

TEST_F (TailAnswer, TheReverbOnsetIsTheOneItsConvolutionHasFromTheLargestPreparedBlock)
{
    // What the reverb adds to the tail, against the same line without a send.
    const auto reverbTerm = [this]
    {
        ChainScenarios::setLines (processor, { { "Ambient", 0.3f, 0.3f }, { "Type", 3.0f, 3.0f } });
        const auto sending = processor.getTailLengthSeconds();
        ChainScenarios::setLines (processor, { { "Ambient", 0.0f, 0.0f } });
        return sending - processor.getTailLengthSeconds();
    };

    const auto response = AmbientReverb::responseSeconds (3);

    prepare (processor, sampleRate, blockSize);
    EXPECT_NEAR (reverbTerm(), 8192.0 / sampleRate + response, 1.0e-6);

    // Grown for an offline render's blocks, and kept when shorter ones are asked for at that rate.
    prepare (processor, sampleRate, 32768);
    EXPECT_NEAR (reverbTerm(), 32768.0 / sampleRate + response, 1.0e-6);
    prepare (processor, sampleRate, blockSize);
    EXPECT_NEAR (reverbTerm(), 32768.0 / sampleRate + response, 1.0e-6);

    // A new rate builds the reverbs again for the block size of the moment.
    prepare (processor, 96000.0, 20000);
    EXPECT_NEAR (reverbTerm(), 32768.0 / 96000.0 + response, 1.0e-6);
    prepare (processor, 44100.0, blockSize);
    EXPECT_NEAR (reverbTerm(), 8192.0 / 44100.0 + response, 1.0e-6);
}

TEST_F (TailAnswer, AskedWithoutAllocatingAndFromAnotherThreadWhileBlocksRun)
{
    ChainScenarios::setLines (processor, { { "Ambient", 0.5f, 0.5f }, { "Freq_EQShape", 2.0f, 1.0f } });
    prepare (processor, sampleRate, blockSize);

    {
        AllocationCounter counter;
        const auto tail = processor.getTailLengthSeconds();
        EXPECT_EQ (counter.allocations(), 0u);
        EXPECT_GT (tail, 0.0);
    }

    // The blocks run on a thread of their own until enough answers came while they ran.
    constexpr int answersWanted = 100;
    std::atomic<bool> blocksRunning { true };
    std::atomic<int> answersWhileRunning { 0 };
    std::atomic<bool> allFinite { true };

    std::thread audioThread (
        [&]
        {
            for (int block = 0; block < 200 || answersWhileRunning.load() < answersWanted; ++block)
                processSilence (processor, 1);

            blocksRunning = false;
        });

    while (blocksRunning.load())
    {
        const auto tail = processor.getTailLengthSeconds();
        allFinite = allFinite && std::isfinite (tail) && tail > 0.0;

        if (blocksRunning.load())
            ++answersWhileRunning;
    }

    audioThread.join();
    EXPECT_GE (answersWhileRunning.load(), answersWanted);
    EXPECT_TRUE (allFinite.load());
}

//==============================================================================
// The gains the tail allows for against the filters and the limiter that make them.

namespace
{
    double magnitudeDb (const EqCoefficients::Target& t, double omega)
    {
        const auto z = std::polar (1.0, -omega);
        const auto numerator = (double) t[0] + (double) t[1] * z + (double) t[2] * z * z;
        const auto denominator = 1.0 + (double) t[3] * z + (double) t[4] * z * z;
        return TailLength::gainToDb (std::abs (numerator / denominator));
    }

    struct EqCase
    {
        std::int32_t filterType;
        float frequency;
        float level;
    };
}

TEST (TailEqGain, IsTheHighestGainOfTheDesignedFilter)
{
    const EqCase cases[] = {
        { FilterTypeCode::lowPass, 300.0f, 12.0f },    { FilterTypeCode::lowPass, 4000.0f, 2.0f },
        { FilterTypeCode::lowPass, 1000.0f, 0.7f },    { FilterTypeCode::lowPass, 1000.0f, 0.1f },
        { FilterTypeCode::highPass, 14500.0f, 12.0f }, { FilterTypeCode::highPass, 900.0f, 3.0f },
        { FilterTypeCode::peak, 300.0f, 12.0f },       { FilterTypeCode::peak, 7000.0f, 0.1f },
    };

    for (const auto& c : cases)
    {
        const auto target = EqCoefficients::doublePrecisionTarget (c.filterType, c.frequency, c.level, sampleRate);
        auto highest = -1000.0;

        for (int k = 1; k < 20000; ++k)
            highest = std::max (highest, magnitudeDb (target, juce::MathConstants<double>::pi * k / 20000.0));

        const auto bound = TailLength::eqGainDb (c.filterType, c.level);
        EXPECT_GE (bound + 0.05, highest) << "type " << c.filterType << " at " << c.frequency << " Hz, level " << c.level;
        EXPECT_LE (bound, std::max (0.0, highest) + 0.5) << "type " << c.filterType << " at " << c.frequency << " Hz";
    }
}

TEST (TailEqRing, FiltersOfTheDesignDieAwayWithinTheirRingTime)
{
    const EqCase cases[] = { { FilterTypeCode::lowPass, 300.0f, 12.0f },
                             { FilterTypeCode::highPass, 300.0f, 12.0f },
                             { FilterTypeCode::peak, 300.0f, 12.0f },
                             { FilterTypeCode::lowPass, 300.0f, 0.1f } };

    for (const auto& c : cases)
    {
        constexpr double dropDb = 100.0;
        const auto ring =
            TailLength::eqRingSeconds (c.filterType, { c.frequency, c.frequency }, c.level, sampleRate, sampleRate, dropDb);
        const auto t = EqCoefficients::doublePrecisionTarget (c.filterType, c.frequency, c.level, sampleRate);

        // The impulse response in double precision: its last sample above -100 dB (of the input).
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        const auto floor = std::pow (10.0, -dropDb / 20.0);
        int lastAbove = 0;

        for (int n = 0; n < (int) sampleRate * 2; ++n)
        {
            const auto x = n == 0 ? 1.0 : 0.0;
            const auto y = t[0] * x + t[1] * x1 + t[2] * x2 - t[3] * y1 - t[4] * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;

            if (std::abs (y) > floor)
                lastAbove = n;
        }

        const auto measured = lastAbove / sampleRate;
        EXPECT_GE (ring, measured) << "type " << c.filterType << ", level " << c.level;
        EXPECT_LE (ring, 2.0 * measured + 0.01) << "type " << c.filterType << ", level " << c.level;
    }
}

TEST (TailEqRing, IsTheLongestAnywhereInTheBandAsTheFilterIsDesigned)
{
    // Every band's ring against the longest of its own frequencies in fine steps, at rates where
    // the band's top lies below, near and beyond what the design allows.
    constexpr double dropDb = 130.0;
    const EqCase shapes[] = { { FilterTypeCode::lowPass, 0.0f, 12.0f },
                              { FilterTypeCode::highPass, 0.0f, 12.0f },
                              { FilterTypeCode::peak, 0.0f, 12.0f },
                              { FilterTypeCode::lowPass, 0.0f, 0.3f } };

    for (const auto rate : { 8000.0, 22050.0, 32000.0, 44100.0, 96000.0 })
        for (int row = 0; row <= 6; ++row)
            if (const auto band = EqSelection::sweepBandForIndex (row))
                for (const auto& c : shapes)
                {
                    auto longest = 0.0;

                    for (int step = 0; step <= 400; ++step)
                    {
                        const auto f = band->low + (band->high - band->low) * (float) step / 400.0f;
                        longest =
                            std::max (longest, TailLength::eqRingSeconds (c.filterType, { f, f }, c.level, rate, rate, dropDb));
                    }

                    const auto ring = TailLength::eqRingSeconds (c.filterType, *band, c.level, rate, rate, dropDb);
                    EXPECT_NEAR (ring, longest, longest * 1.0e-9)
                        << "type " << c.filterType << ", level " << c.level << ", row " << row << " at " << rate << " Hz";
                }
}

TEST (TailEqRing, LastsAsManySamplesAsTheDesignAtTheRateTheSamplesPass)
{
    // Below the lowest rate it designs for, the EQ is designed at a fallback rate and runs at the host's.
    const SweepBand band { 7000.0f, 14000.0f };
    const auto designed = TailLength::eqRingSeconds (FilterTypeCode::lowPass, band, 12.0f, 44100.0, 44100.0, 100.0);
    EXPECT_NEAR (TailLength::eqRingSeconds (FilterTypeCode::lowPass, band, 12.0f, 44100.0, 800.0, 100.0),
                 designed * 44100.0 / 800.0, 1.0e-9);
}

TEST (TailLimiter, AddsNoMoreThanItsMakeUpToAQuietSignal)
{
    juce::dsp::Limiter<float> limiter;
    LineMixer::prepareLimiter (limiter, { sampleRate, (juce::uint32) blockSize, 2 });

    // A sine at -60 dBFS, long enough for the make-up to reach its target.
    juce::AudioBuffer<float> buffer (2, blockSize);
    auto phase = 0.0;
    auto highest = 0.0f;

    for (int b = 0; b < 200; ++b)
    {
        for (int i = 0; i < blockSize; ++i, phase += 2.0 * juce::MathConstants<double>::pi * 1000.0 / sampleRate)
            for (int channel = 0; channel < 2; ++channel)
                buffer.setSample (channel, i, 0.001f * (float) std::sin (phase));

        juce::dsp::AudioBlock<float> block (buffer);
        limiter.process (juce::dsp::ProcessContextReplacing<float> (block));

        if (b >= 100)
            highest = std::max (highest, buffer.getMagnitude (0, blockSize));
    }

    EXPECT_NEAR (TailLength::gainToDb (highest / 0.001), LineMixer::limiterMakeUpDb, 0.05);
}

TEST (TailEchoes, CountWholeTripsUntilTheDrop)
{
    // Feedback 0.5 falls 6.02 dB a trip: 96 dB takes 16 more trips after the first echo.
    EXPECT_NEAR (TailLength::echoSeconds (0.25, 0.5, 96.0), 17 * 0.25, 1.0e-9);
    EXPECT_NEAR (TailLength::echoSeconds (0.25, 0.5, 96.4), 18 * 0.25, 1.0e-9);

    // No feedback: the first echo alone. More than the highest: counted as the highest.
    EXPECT_EQ (TailLength::echoSeconds (0.25, 0.0, 96.0), 0.25);
    EXPECT_EQ (TailLength::echoSeconds (0.25, std::nan (""), 96.0), 0.25);
    EXPECT_EQ (TailLength::echoSeconds (0.25, 1.0, 96.0), TailLength::echoSeconds (0.25, 0.9, 96.0));
}

TEST (TailEchoes, TheLoopIsTheDelayWrappedIntoTheMemoryPlusTheCarrySample)
{
    EXPECT_NEAR (DelayLine::loopSamples (500.0f, 48000), 24001.0, 0.01);
    EXPECT_NEAR (DelayLine::loopSamples (0.1f, 48000), 5.8, 0.05); // positions are single precision

    // Longer than the eight-second memory: whole memory lengths are dropped.
    EXPECT_NEAR (DelayLine::loopSamples (10000.0f, 48000), 2.0 * 48000 + 1.0, 0.01);

    EXPECT_EQ (DelayLine::loopSamples (500.0f, 0), 0.0);
}
