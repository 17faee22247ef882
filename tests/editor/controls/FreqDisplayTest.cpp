// The FREQ selector's swept-frequency display: where the dot is drawn for a published
// frequency, when it is hidden, and how the audio thread's notification reaches it.

#include "editor/controls/DividedScrollKnobComponent.h"
#include "editor/controls/PointFrameComponent.h"
#include "editor/controls/PanelTestSupport.h"
#include "editor/EditorTestSupport.h"
#include "support/AllocationCounter.h"
#include "support/HostCopy.h"
#include "support/MessageLoop.h"
#include "support/PaintRecorder.h"
#include "support/ParameterEventLog.h"
#include "support/ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace
{
    // What the audio callback does once per block while the line's EQ runs: the frequency in Hz
    // as the notified number of the hidden parameter.
    void publish (juce::AudioParameterFloat& hidden, float hertz)
    {
        auto& parameter = static_cast<juce::AudioProcessorParameter&> (hidden);
        parameter.setValue (hidden.convertTo0to1 (hertz));
        parameter.sendValueChangedMessageToListeners (hertz);
    }

    void publishFromAnotherThread (juce::AudioParameterFloat& hidden, float hertz)
    {
        std::thread audio ([&] { publish (hidden, hertz); });
        audio.join();
    }

    // The dot's square, if the display draws one.
    std::optional<juce::Rectangle<float>> paintedDot (PointFrameComponent& display)
    {
        juce::Image image (juce::Image::ARGB, display.getWidth(), display.getHeight(), true);
        PaintRecorder recorder (image);

        {
            juce::Graphics g (recorder);
            display.paint (g);
        }

        if (recorder.paths.size() != 1)
            return std::nullopt;

        return recorder.paths.front().bounds;
    }

    struct DotCase
    {
        float hertz;
        juce::Point<float> topLeft;
    };

    // A 59 × 59 display, as in the editor at its normal size: t = 4.484, a square of side 4.
    const DotCase dotCases[] {
        { 300.0f, { 4.12f, 28.66f } },
        { 4833.0f, { 15.13f, 7.51f } },
        { 14500.0f, { 50.05f, 31.46f } },
    };

    class FreqDisplayTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ProcessorTestSupport::setPlain (processor.upperFreqEQShapeParam, 1.0f);
            display = std::make_unique<PointFrameComponent> (&processor, true);
            display->setBounds (11, 14, 59, 59);
        }

        // Until the display's 1 ms timer has moved the dot to the frequency.
        bool dotReaches (const DotCase& c)
        {
            return MessageLoop::runUntil (
                [&]
                {
                    const auto dot = paintedDot (*display);
                    return dot.has_value() && std::abs (dot->getX() - c.topLeft.x) < 0.01f
                        && std::abs (dot->getY() - c.topLeft.y) < 0.01f;
                },
                1000ms);
        }

        AmbrelAudioProcessor processor;
        std::unique_ptr<PointFrameComponent> display;
    };
}

TEST_F (FreqDisplayTest, DotStandsWhereTheFrequencyPutsIt)
{
    for (const auto& c : dotCases)
    {
        publish (*processor.firstParamFrequency, c.hertz);
        EXPECT_TRUE (dotReaches (c)) << c.hertz << " Hz";

        const auto dot = paintedDot (*display);
        ASSERT_TRUE (dot.has_value());
        EXPECT_EQ (dot->getWidth(), 4.0f);
        EXPECT_EQ (dot->getHeight(), 4.0f);
    }
}

// The audio thread only stores the number and starts the timer; the dot moves on the message
// thread.
TEST_F (FreqDisplayTest, FollowsNotificationsFromTheAudioThread)
{
    for (const auto& c : { dotCases[2], dotCases[0], dotCases[1] })
    {
        publishFromAnotherThread (*processor.firstParamFrequency, c.hertz);
        EXPECT_TRUE (dotReaches (c)) << c.hertz << " Hz";
    }
}

TEST_F (FreqDisplayTest, DotIsHiddenExactlyWhileTheEqIsOff)
{
    publish (*processor.firstParamFrequency, 4833.0f);
    ASSERT_TRUE (dotReaches (dotCases[1]));

    for (const auto shape : { 0.0f, 2.0f, 3.0f, 1.0f, 0.0f })
    {
        ProcessorTestSupport::setPlain (processor.upperFreqEQShapeParam, shape);
        MessageLoop::runPastPendingUpdates();

        const auto dot = paintedDot (*display);
        EXPECT_EQ (dot.has_value(), shape != 0.0f) << "EQ shape " << shape;

        // A change of shape repaints without moving the dot.
        if (dot.has_value())
        {
            EXPECT_NEAR (dot->getX(), dotCases[1].topLeft.x, 0.01f) << "EQ shape " << shape;
        }
    }
}

// Pure red at the display's centre, darkened by 1 / 1.4 towards its bottom-right corner.
TEST_F (FreqDisplayTest, DotIsRed)
{
    publish (*processor.firstParamFrequency, 14500.0f);
    ASSERT_TRUE (dotReaches (dotCases[2]));

    juce::Image image (juce::Image::ARGB, 59, 59, true);

    {
        juce::Graphics g (image);
        display->paint (g);
    }

    const auto centre = image.getPixelAt (52, 33);
    EXPECT_EQ (centre.getAlpha(), 255);
    EXPECT_GE (centre.getRed(), 182);
    EXPECT_EQ (centre.getGreen(), 0);
    EXPECT_EQ (centre.getBlue(), 0);
    EXPECT_EQ (juce::Colour (0xffff0000).darker (0.4f), juce::Colour (182, 0, 0));
}

// Until the first publication the dot shows the hidden parameter's stored value.
TEST_F (FreqDisplayTest, StartsFromTheStoredFrequency)
{
    publish (*processor.firstParamFrequency, 14500.0f);
    PointFrameComponent another (&processor, true);
    another.setBounds (0, 0, 59, 59);

    const auto dot = paintedDot (another);
    ASSERT_TRUE (dot.has_value());
    EXPECT_NEAR (dot->getX(), dotCases[2].topLeft.x, 0.01f);
    EXPECT_NEAR (dot->getY(), dotCases[2].topLeft.y, 0.01f);
}

// Opening the editor makes the line sweep the band the knob shows, and tells the host the
// selector's value only where it does not hold it: an unchanged value told again would be an edit
// nobody made.
TEST (FreqDisplayConstruction, SelectsTheKnobsBandAndTellsTheHostOnlyWhatItLacks)
{
    // Inserted and playing: the host holds the start-up values.
    AmbrelAudioProcessor processor;
    HostCopy host (processor);
    ProcessorTestSupport::prepare (processor, 48000.0, 256);
    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    buffer.clear();
    processor.processBlock (buffer, midi);
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return host.outOfStep().empty(); }, MessageLoop::generousLimit));

    for (const auto upper : { true, false })
    {
        auto line = processor.line (upper ? AmbrelAudioProcessor::Line::upper : AmbrelAudioProcessor::Line::lower);
        auto& freq = static_cast<juce::AudioProcessorParameter&> (*line.freqParam);
        const auto which = upper ? "line 1" : "line 2";

        // Heard by everyone: opening the editor tells nothing.
        ProcessorTestSupport::setNormalised (&freq, 0.2f);
        const auto heardBefore = host.heardCount();
        {
            ParameterEventLog log (freq);
            PointFrameComponent display (&processor, upper);
            MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));
            EXPECT_TRUE (log.entries().empty()) << which << ": " << ParameterEventLog::describe (log.entries());
        }
        EXPECT_EQ (host.heardCount(), heardBefore) << which;

        // Stored without anybody hearing it: the band follows the knob, and the host hears it once.
        freq.setValue (0.6f);
        const auto stored = freq.getValue();
        {
            PointFrameComponent display (&processor, upper);

            const auto band = line.sweepBand.load();
            EXPECT_EQ (band.low, 5000.0f) << which;
            EXPECT_EQ (band.high, 9000.0f) << which;

            EXPECT_TRUE (MessageLoop::runUntil ([&] { return host.outOfStep().empty(); }, MessageLoop::generousLimit)) << which;
            MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));
            EXPECT_EQ (host.heardCount(), heardBefore + 1) << which;
            EXPECT_EQ (freq.getValue(), stored);
        }
    }
}

// Each line's display listens to its own line only.
TEST (FreqDisplayConstruction, ListensToItsOwnLine)
{
    AmbrelAudioProcessor processor;
    ProcessorTestSupport::setPlain (processor.upperFreqEQShapeParam, 1.0f);
    ProcessorTestSupport::setPlain (processor.lowerFreqEQShapeParam, 1.0f);

    PointFrameComponent upper (&processor, true), lower (&processor, false);
    upper.setBounds (0, 0, 59, 59);
    lower.setBounds (0, 0, 59, 59);
    MessageLoop::runPastPendingUpdates();

    const auto lowerBefore = paintedDot (lower);
    publish (*processor.firstParamFrequency, 14500.0f);
    MessageLoop::runPastPendingUpdates();

    ASSERT_TRUE (lowerBefore.has_value());
    EXPECT_EQ (paintedDot (lower), lowerBefore);
    EXPECT_NEAR (paintedDot (upper)->getX(), dotCases[2].topLeft.x, 0.01f);

    ProcessorTestSupport::setPlain (processor.upperFreqEQShapeParam, 0.0f);
    MessageLoop::runPastPendingUpdates();
    EXPECT_FALSE (paintedDot (upper).has_value());
    EXPECT_TRUE (paintedDot (lower).has_value());
}

// The displays are the editor components the audio thread reaches every block: with the editor
// open and both EQs sweeping, processing still allocates nothing, and the dots move.
TEST (FreqDisplayInEditor, ProcessingWithTheEditorOpenAllocatesNothing)
{
    AmbrelAudioProcessor processor;
    ProcessorTestSupport::prepare (processor, 44100.0, 256);

    for (const auto which : { AmbrelAudioProcessor::Line::upper, AmbrelAudioProcessor::Line::lower })
    {
        auto line = processor.line (which);
        ProcessorTestSupport::setPlain (line.freqEQShapeParam, 2.0f);
        ProcessorTestSupport::setPlain (line.freqLevelParam, 16.0f);
        ProcessorTestSupport::setNormalised (line.freqParam, 1.0f);
        ProcessorTestSupport::setSwitch (line.isBypassParam, false);
    }

    auto editor = EditorTestSupport::openEditor (processor);
    ASSERT_NE (editor, nullptr);

    std::atomic<bool> done { false };
    std::atomic<size_t> allocations { 0 };

    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, 256);
            juce::MidiBuffer midi;

            // The reverbs' loaders install their responses, and the framework's timer list gets
            // room for every timer the notifications start.
            const auto deadline = std::chrono::steady_clock::now() + 60s;

            for (int round = 0; round < 20 || ! ChainScenarios::responsesInstalled (processor); ++round)
            {
                for (int block = 0; block < 4; ++block)
                    processor.processBlock (buffer, midi);

                if (std::chrono::steady_clock::now() > deadline)
                    break;

                std::this_thread::sleep_for (std::chrono::milliseconds (20));
            }

            AllocationCounter counter;

            for (int block = 0; block < 400; ++block)
            {
                buffer.clear();
                processor.processBlock (buffer, midi);

                if (block % 8 == 0)
                    std::this_thread::sleep_for (std::chrono::milliseconds (1));
            }

            allocations.store (counter.allocations());
            done.store (true);
        });

    MessageLoop::runUntil ([&] { return done.load(); }, 60s);
    audio.join();
    EXPECT_EQ (allocations.load(), 0u);

    for (auto* display : PanelTestSupport::findAll<PointFrameComponent> (*editor))
        EXPECT_TRUE (paintedDot (*display).has_value());
}
