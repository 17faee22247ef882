#include <gtest/gtest.h>

#include "processor/LineMixer.h"
#include "support/ProcessorTestSupport.h"

using namespace ProcessorTestSupport;

namespace
{
    constexpr int blockSize = 64;

    struct MixCase
    {
        const char* name;
        float upperMix;
        float lowerMix;
        float mainMix;
        bool autoGain;
        bool upperBypassed;
        bool lowerBypassed;
        // The expected output for input x and line signals l1, l2.
        float (*expected) (float mainMix, float x, float l1, float l2);
    };

    class LineMix : public testing::TestWithParam<MixCase>
    {
    protected:
        void SetUp() override
        {
            prepare (processor, 48000.0, blockSize);
        }

        AmbrelAudioProcessor processor;
    };
}

TEST_P (LineMix, FollowsTheMixFormula)
{
    const auto& c = GetParam();
    setPlain (processor.upperMixParam, c.upperMix);
    setPlain (processor.lowerMixParam, c.lowerMix);
    setPlain (processor.mainMixParam, c.mainMix);
    setSwitch (processor.isAutogainParam, c.autoGain);
    setSwitch (processor.upperIsBypassParam, c.upperBypassed);
    setSwitch (processor.lowerIsBypassParam, c.lowerBypassed);
    settleMixes (processor);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::Random random (3);

    for (int ch = 0; ch < 2; ++ch)
    {
        for (int i = 0; i < blockSize; ++i)
        {
            const auto x = random.nextFloat() - 0.5f;
            buffer.setSample (ch, i, x);
            processor.upperDryBuffer.setSample (ch, i, x);
            processor.lowerDryBuffer.setSample (ch, i, x);
            processor.upperLineBuffer.setSample (ch, i, random.nextFloat() - 0.5f);
            processor.lowerLineBuffer.setSample (ch, i, random.nextFloat() - 0.5f);
        }
    }

    const juce::AudioBuffer<float> input (buffer);
    LineMixer (processor).mix (buffer, blockSize);

    const auto mainMix = processor.mainMixParam->get();

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            ASSERT_NEAR (buffer.getSample (ch, i),
                         c.expected (mainMix, input.getSample (ch, i), processor.upperLineBuffer.getSample (ch, i),
                                     processor.lowerLineBuffer.getSample (ch, i)),
                         1.0e-6f)
                << c.name << ", channel " << ch << ", sample " << i;
}

INSTANTIATE_TEST_SUITE_P (
    Cases, LineMix,
    testing::Values (
        MixCase { "main mix 0 passes the input", 1.0f, 1.0f, 0.0f, true, false, false,
                  [] (float, float x, float, float) { return x; } },
        MixCase { "auto gain averages two full lines", 1.0f, 1.0f, 0.7f, true, false, false,
                  [] (float m, float x, float l1, float l2) { return (1.0f - m) * x + m * (l1 + l2) * 0.5f; } },
        MixCase { "without auto gain the lines add", 1.0f, 1.0f, 0.7f, false, false, false,
                  [] (float m, float x, float l1, float l2) { return (1.0f - m) * x + m * (l1 + l2); } },
        MixCase { "dry lines with auto gain add their dry shares", 0.0f, 0.0f, 0.6f, true, false, false,
                  [] (float m, float x, float, float) { return (1.0f - m) * x + 2.0f * m * x; } },
        MixCase { "a bypassed full line adds nothing and cancels the auto gain", 1.0f, 1.0f, 0.8f, true, true, false,
                  [] (float m, float x, float, float l2) { return (1.0f - m) * x + m * l2; } },
        MixCase { "a bypassed half line adds half the dry input", 0.5f, 1.0f, 0.8f, true, true, false,
                  [] (float m, float x, float, float l2) { return (1.0f - m) * x + m * (0.5f * x + l2); } },
        MixCase { "both lines bypassed", 1.0f, 0.0f, 1.0f, true, true, true,
                  [] (float, float x, float, float) { return x; } }));

TEST (LineMixerAutoGain, RunsFromHalfToUnity)
{
    EXPECT_FLOAT_EQ (LineMixer::autoGain (1.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ (LineMixer::autoGain (0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ (LineMixer::autoGain (0.5f, 1.0f), 0.625f);
}

TEST (LineMixerSmoothing, AMixSteppedFromOneToZeroGlides)
{
    AmbrelAudioProcessor processor;
    prepare (processor, 48000.0, 1);
    setPlain (processor.upperMixParam, 0.0f);
    processor.upperMixSmoothed = 1.0f;

    juce::AudioBuffer<float> buffer (2, 1);
    buffer.clear();
    LineMixer mixer (processor);

    for (int i = 0; i < 100; ++i)
        mixer.mix (buffer, 1);

    EXPECT_NEAR (processor.upperMixSmoothed, 0.366f, 0.0005f);

    for (int i = 100; i < 458; ++i)
        mixer.mix (buffer, 1);

    EXPECT_GE (processor.upperMixSmoothed, 0.01f);
    mixer.mix (buffer, 1);
    EXPECT_LT (processor.upperMixSmoothed, 0.01f);
}

TEST (LineMixerSmoothing, AnEmptyBlockChangesNothing)
{
    AmbrelAudioProcessor processor;
    prepare (processor, 48000.0, 16);
    setPlain (processor.mainMixParam, 0.0f);
    processor.mainMixSmoothed = 0.75f;

    juce::AudioBuffer<float> buffer (2, 16);
    buffer.clear();
    LineMixer (processor).process (buffer, 0);

    EXPECT_EQ (processor.mainMixSmoothed, 0.75f);
    EXPECT_EQ (buffer.getMagnitude (0, 16), 0.0f);
}
