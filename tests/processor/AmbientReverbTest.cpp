/*
 * Tests the ambient reverb send. It covers the mapping from type values to embedded
 * impulse-response resources and CustomConvReverb's fixed latency with its starting one-sample
 * response. It also covers the AmbientReverb stage, which is built afresh each block from
 * parameter references, persistent state and buffers. ReverbRig owns everything one stage needs
 * and hands out a new stage value through stage(). The cached type, smoothed amount and reverb
 * live in the rig and carry across blocks. Tests that need decoded responses are skipped when the
 * build holds no embedded data, and they wait on the loader thread with a deadline.
 */
#include <gtest/gtest.h>

#include "processor/AmbientReverb.h"
#include "processor/CustomConvReverb.h"
#include "support/ProcessorTestSupport.h"
#include "support/StageParameters.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace
{
    using namespace StageParameters;
    using ProcessorTestSupport::setPlain;
    using ProcessorTestSupport::setSwitch;

    constexpr int blockSize = 512;
    // The starting unit impulse returns its input exactly this many samples later.
    constexpr int reverbLatency = 8192;
    // The framework's starting response is a one-sample impulse at 44.1 kHz; at other rates it
    // is resampled, so the exact-delay checks run at 44.1 kHz.
    const juce::dsp::ProcessSpec spec { 44100.0, (juce::uint32) blockSize, 2 };

    bool isEmbedded (int type)
    {
        // A type counts as embedded only when its resource bytes are present; a name alone is not
        // enough.
        return AmbientReverb::impulseResponseForType (type).data != nullptr;
    }

    TEST (AmbientReverbTypes, TypeValuesTruncate)
    {
        const std::pair<float, int> cases[] = { { 1.0f, 1 }, { 1.5f, 1 },   { 1.99f, 1 }, { 3.2f, 3 },
                                                { 3.7f, 3 }, { 7.999f, 7 }, { 8.0f, 8 } };

        // Values truncate toward zero: 1.99 gives 1 and 7.999 gives 7.
        for (const auto& [value, type] : cases)
            EXPECT_EQ (AmbientReverb::typeFromValue (value), type) << "value " << value;
    }

    TEST (AmbientReverbTypes, EachTypeNamesItsResource)
    {
        const char* names[] = { "Gold_Plated_flac",    "BIG_HALL_E001_M2S_wav", "Huge_hall_1_flac", "Large_Light_flac",
                                "Concert_Waveng_flac", "Reverse_1_flac",        "Whispers_flac",    "woodenbox_flac" };

        for (int type = 1; type <= 8; ++type)
        {
            const auto response = AmbientReverb::impulseResponseForType (type);
            ASSERT_NE (response.resourceName, nullptr);
            EXPECT_STREQ (response.resourceName, names[type - 1]);
            // Data and size are absent together, so a build without embedded bytes still names
            // each resource.
            EXPECT_EQ (response.data == nullptr, response.size == 0);
        }

        // Types outside 1 to 8 yield neither a name nor data.
        for (auto type : { -1, 0, 9 })
        {
            const auto response = AmbientReverb::impulseResponseForType (type);
            EXPECT_EQ (response.resourceName, nullptr);
            EXPECT_EQ (response.data, nullptr);
        }
    }

    TEST (CustomConvReverb, ANewReverbReturnsItsInputAfterTheFixedLatency)
    {
        CustomConvReverb reverb;
        EXPECT_EQ (reverb.latency, reverbLatency);
        reverb.convolution->prepare (spec);

        juce::AudioBuffer<float> buffer (2, blockSize);
        std::vector<float> out[2];

        // Twenty blocks of 512 give 10240 samples, enough to pass the 8192-sample latency.
        for (int block = 0; block < 20; ++block)
        {
            buffer.clear();

            if (block == 0)
            {
                buffer.setSample (0, 0, 1.0f);
                // A second, scaled impulse on channel 1 at sample 3 checks that each channel keeps
                // its own delay and sign; it must reappear at 8195.
                buffer.setSample (1, 3, -0.5f);
            }

            juce::dsp::AudioBlock<float> audio (buffer);
            reverb.convolution->process (juce::dsp::ProcessContextReplacing<float> (audio));

            for (int channel = 0; channel < 2; ++channel)
                out[channel].insert (out[channel].end(), buffer.getReadPointer (channel),
                                     buffer.getReadPointer (channel) + blockSize);
        }

        for (size_t i = 0; i < out[0].size(); ++i)
        {
            // Every other sample must be zero within 1e-5, so the response is a pure delay.
            EXPECT_NEAR (out[0][i], i == reverbLatency ? 1.0f : 0.0f, 1.0e-5f) << "sample " << i;
            EXPECT_NEAR (out[1][i], i == reverbLatency + 3 ? -0.5f : 0.0f, 1.0e-5f) << "sample " << i;
        }
    }

    TEST (CustomConvReverb, AtOtherRatesTheStartingResponseStillSitsAtTheLatency)
    {
        CustomConvReverb reverb;
        // At 48 kHz the starting response is resampled, so only the peak position and the silence
        // before it are checked.
        reverb.convolution->prepare ({ 48000.0, (juce::uint32) blockSize, 2 });

        juce::AudioBuffer<float> buffer (2, blockSize);
        std::vector<float> out;

        for (int block = 0; block < 20; ++block)
        {
            buffer.clear();

            if (block == 0)
                buffer.setSample (0, 0, 1.0f);

            juce::dsp::AudioBlock<float> audio (buffer);
            reverb.convolution->process (juce::dsp::ProcessContextReplacing<float> (audio));
            out.insert (out.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + blockSize);
        }

        const auto peak =
            std::max_element (out.begin(), out.end(), [] (float a, float b) { return std::abs (a) < std::abs (b); });
        // The peak must land exactly at the latency. The strict zero check stops 64 samples early
        // to leave room for resampling spread just ahead of the peak.
        EXPECT_EQ (peak - out.begin(), reverbLatency);

        for (int i = 0; i < reverbLatency - 64; ++i)
            ASSERT_NEAR (out[(size_t) i], 0.0f, 1.0e-5f) << "sample " << i;
    }

    //==============================================================================
    // One line's ambient send on its own: the parameters it reads, its reverb with its type
    // cache and smoothed amount, its line and reverb buffers.
    struct ReverbRig
    {
        // The smoothed amount starts at the parameter's value, so the first block has no glide
        // from zero.
        ReverbRig()
        {
            reverb->prepare (spec);
            lineBuffer.clear();
            reverbBuffer.clear();
            ambientSmoothed = ambientParam.get();
        }

        AmbientReverb stage()
        {
            // The tests show irType and ambientSmoothed changing after process, so the stage
            // writes back into these rig fields.
            return { { isBypassParam, ambientParam, typeParam },
                     { reverb.get(), irType, ambientSmoothed },
                     lineBuffer,
                     reverbBuffer };
        }

        // Runs the stage on one block holding `input` at sample `at` of channel 0; returns channel 0.
        std::vector<float> runBlock (float input = 0.0f, int at = 0)
        {
            // Each block holds either one sample or silence. The stage works in place, so the line
            // buffer carries the result.
            lineBuffer.clear();
            lineBuffer.setSample (0, at, input);
            stage().process (blockSize, loading);
            return { lineBuffer.getReadPointer (0), lineBuffer.getReadPointer (0) + blockSize };
        }

        // Keeps processing silent blocks until the convolution holds a real response.
        bool waitForInstalledResponse()
        {
            // The deadline makes a stalled loader fail the test rather than hang it.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (30);

            while (std::chrono::steady_clock::now() < deadline)
            {
                runBlock();

                // A size above 1 means the one-sample starting response has been replaced.
                if (reverb->convolution->getCurrentIRSize() > 1)
                    return true;

                std::this_thread::sleep_for (std::chrono::milliseconds (2));
            }

            return false;
        }

        BoolParameter isBypassParam = makeSwitch ("is_Bypass");
        FloatParameter ambientParam = makeFloat ("Ambient", ParameterRanges::ambient);
        FloatParameter typeParam = makeFloat ("Type", ParameterRanges::type);
        std::unique_ptr<CustomConvReverb> reverb = std::make_unique<CustomConvReverb>();
        // -1 means no type cached yet, so the first unbypassed block requests a load unless a test
        // sets this first.
        std::int32_t irType = -1;
        float ambientSmoothed = 0.0f;
        AmbientReverb::Loading loading = AmbientReverb::Loading::background;
        juce::AudioBuffer<float> lineBuffer { 2, blockSize };
        juce::AudioBuffer<float> reverbBuffer { 2, blockSize };
    };

    class AmbientReverbStage : public testing::Test
    {
    protected:
        float ambient() const { return upper.ambientParam.get(); }

        ReverbRig upper, lower;
    };

    TEST_F (AmbientReverbStage, UntilAResponseIsInstalledTheReturnIsTheSendDelayed)
    {
        // The type is already cached, so nothing is loaded and the convolution keeps its unit impulse.
        setPlain (&upper.typeParam, 3.0f);
        // Matching the cache to the parameter's type leaves the stage nothing to load.
        upper.irType = 3;

        std::vector<float> output;

        for (int block = 0; block < 20; ++block)
        {
            const auto out = upper.runBlock (block == 0 ? 1.0f : 0.0f, 0);
            output.insert (output.end(), out.begin(), out.end());
        }

        const auto a = upper.ambientSmoothed;
        EXPECT_FLOAT_EQ (a, ambient());
        EXPECT_EQ (output[0], 1.0f);
        // Sample 0 is the unchanged send. The return at the latency is the unit impulse scaled by
        // 2 × the smoothed amount.
        EXPECT_NEAR (output[reverbLatency], 2.0f * a, 1.0e-5f);

        for (size_t i = 1; i < output.size(); ++i)
        {
            if (i != reverbLatency)
            {
                EXPECT_NEAR (output[i], 0.0f, 1.0e-5f) << "sample " << i;
            }
        }

        // requestedLoads counts load requests; zero confirms the cached type suppressed any.
        EXPECT_EQ (upper.reverb->requestedLoads, 0);
    }

    TEST_F (AmbientReverbStage, AmountFollowsOnePercentPerBlockAndZeroBypassesTheConvolution)
    {
        setPlain (&lower.ambientParam, 0.0f);
        lower.irType = AmbientReverb::typeFromValue (lower.typeParam.get());

        // After the 50 ms crossfade the bypassed convolution passes the send straight back.
        auto expectedAmount = 0.4f;

        for (int block = 0; block < 12; ++block)
        {
            lower.runBlock();
            // Each block moves 1% of the remaining distance toward 0. After 12 blocks that gives
            // 0.4 × 0.99^12 ≈ 0.3546.
            expectedAmount = expectedAmount + (expectedAmount - 0.0f) * -0.01f;
        }

        auto& buffer = lower.lineBuffer;

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (channel, i, 1.0f);

        lower.stage().process (blockSize, lower.loading);
        // The thirteenth block steps once more, to ≈ 0.3510. Each unit input then comes back as 1
        // + 2 × that amount.
        expectedAmount = expectedAmount + expectedAmount * -0.01f;

        EXPECT_FLOAT_EQ (lower.ambientSmoothed, expectedAmount);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                EXPECT_NEAR (buffer.getSample (channel, i), 1.0f + 2.0f * expectedAmount, 1.0e-5f);
    }

    TEST_F (AmbientReverbStage, ABypassedLineIsLeftAloneAndLoadsOnlyWhenItComesBack)
    {
        setSwitch (&upper.isBypassParam, true);
        setPlain (&upper.typeParam, 4.0f);

        const auto out = upper.runBlock (0.5f, 10);
        // A bypassed line is unchanged, caches no type and leaves the amount where it was.
        EXPECT_EQ (out[10], 0.5f);
        EXPECT_EQ (upper.irType, -1);
        EXPECT_FLOAT_EQ (upper.ambientSmoothed, ambient());

        setSwitch (&upper.isBypassParam, false);
        upper.runBlock();
        EXPECT_EQ (upper.irType, 4);
        // Leaving bypass caches type 4 and requests a load only if that response is embedded.
        EXPECT_EQ (upper.reverb->requestedLoads, isEmbedded (4) ? 1 : 0);
    }

    TEST_F (AmbientReverbStage, ATypeChangeLoadsOnce)
    {
        if (! isEmbedded (3) || ! isEmbedded (6))
            GTEST_SKIP() << "impulse responses not embedded in this build";

        // 3.7 truncates to type 3. The later 3.2 is still type 3 and so must not load again.
        setPlain (&upper.typeParam, 3.7f);

        for (int block = 0; block < 5; ++block)
            upper.runBlock();

        EXPECT_EQ (upper.irType, 3);
        EXPECT_EQ (upper.reverb->requestedLoads, 1);

        setPlain (&upper.typeParam, 3.2f);

        for (int block = 0; block < 5; ++block)
            upper.runBlock();

        EXPECT_EQ (upper.reverb->requestedLoads, 1);

        setPlain (&upper.typeParam, 6.0f);

        for (int block = 0; block < 5; ++block)
            upper.runBlock();

        EXPECT_EQ (upper.irType, 6);
        EXPECT_EQ (upper.reverb->requestedLoads, 2);
        EXPECT_EQ (lower.reverb->requestedLoads, 0);
    }

    TEST_F (AmbientReverbStage, TheInstalledResponseProducesATailWithoutTheAudioThreadWaiting)
    {
        if (! isEmbedded (3))
            GTEST_SKIP() << "impulse responses not embedded in this build";

        setPlain (&upper.typeParam, 3.0f);

        // The block that asks for the response returns with the old one still in place:
        // decoding happens on the loader thread, never in the audio callback.
        upper.runBlock();
        EXPECT_EQ (upper.reverb->requestedLoads, 1);
        // The block that requested the load still runs with the one-sample starting response.
        EXPECT_EQ (upper.reverb->convolution->getCurrentIRSize(), 1);

        ASSERT_TRUE (upper.waitForInstalledResponse());

        // Let the 50 ms crossfade from the old response finish.
        for (int block = 0; block < 10; ++block)
            upper.runBlock();

        std::vector<float> output;

        for (int block = 0; block < 120; ++block)
        {
            const auto out = upper.runBlock (block == 0 ? 1.0f : 0.0f, 0);
            output.insert (output.end(), out.begin(), out.end());
        }

        // Sums squared samples over [from, to), stopping at the output's end. 120 blocks give
        // 61440 samples, so the last window (up to 56192) fits.
        const auto energy = [&] (size_t from, size_t to)
        {
            double sum = 0.0;

            for (auto i = from; i < to && i < output.size(); ++i)
                sum += (double) output[i] * output[i];

            return sum;
        };

        EXPECT_LT (energy (1, reverbLatency), 1.0e-8); // nothing before the latency
        EXPECT_GT (energy (reverbLatency + 4800, reverbLatency + 24000), 1.0e-6); // 0.1-0.5 s later
        EXPECT_GT (energy (reverbLatency + 24000, reverbLatency + 48000), 1.0e-8); // 0.5-1 s later: a long tail

        for (auto sample : output)
            ASSERT_TRUE (std::isfinite (sample));

        EXPECT_EQ (upper.reverb->requestedLoads, 1);
    }
}
