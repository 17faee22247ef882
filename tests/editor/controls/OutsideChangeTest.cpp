// Changes made elsewhere (automation on the audio thread, a preset recall) reach the controls
// through their one-shot 1 ms update on the message thread.

#include <gtest/gtest.h>

#include "editor/controls/AutoGainButton.h"
#include "editor/controls/BoundControl.h"
#include "editor/controls/DividedScrollKnobComponent.h"
#include "editor/controls/DryWetWrapper.h"
#include "editor/controls/EqShapeButton.h"
#include "editor/controls/FaderBackground.h"
#include "editor/controls/PanSwitch.h"
#include "editor/controls/ScrollKnobComponent.h"
#include "support/ControlTestSupport.h"
#include "support/MessageLoop.h"
#include "support/ProcessorTestSupport.h"
#include "support/RepaintCounter.h"

#include <thread>

using namespace ControlTestSupport;
using namespace std::chrono_literals;

namespace
{
    // How long a test waits for an update. The update itself comes 1 ms after the change, on
    // the framework's timer; how long that takes on this machine is a benchmark figure
    // (brisvale_notification_benchmark), not something a test on a busy machine can bound.
    constexpr auto soon = MessageLoop::generousLimit;

    const float sweep = 280.5f / 180.0f * juce::MathConstants<float>::pi;

    // As host automation does it, on a thread of its own.
    void changeFromAnotherThread (juce::AudioProcessorParameter& parameter, float value)
    {
        std::thread host ([&] { BoundControl::setAndNotify (parameter, value); });
        host.join();
    }

    juce::AffineTransform faceRotation (float value, const juce::Drawable& face)
    {
        const auto bounds = face.getDrawableBounds();
        return juce::AffineTransform::rotation (value * sweep - 0.5f * sweep, bounds.getWidth() / 2.0f,
                                                bounds.getHeight() / 2.0f);
    }

    class OutsideChange : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            // The framework's timer thread starts on first use.
            MessageLoop::runPastPendingUpdates();
        }

        AmbrelAudioProcessor processor;
        std::unique_ptr<juce::Drawable> face = makeFace (132, 132);
    };
}

TEST_F (OutsideChange, KnobShowsItOnItsNextUpdate)
{
    auto& parameter = *processor.upperMainPanParam;
    ScrollKnobComponent knob (face.get(), &parameter, 0.5f);

    for (const auto value : { 0.8f, 0.1f, 1.0f })
    {
        changeFromAnotherThread (parameter, value);
        EXPECT_TRUE (
            MessageLoop::runUntil ([&] { return sameTransform (face->getTransform(), faceRotation (value, *face)); }, soon))
            << "value " << value;
    }
}

TEST_F (OutsideChange, SteppedKnobShowsTheNearestPosition)
{
    juce::AudioProcessorParameter& parameter = *processor.upperTempoParam;

    // Built on an in-between value, it shows that value exactly...
    ProcessorTestSupport::setNormalised (&parameter, 0.52f);
    DividedScrollKnobComponent knob (face.get(), processor.upperTempoParam, 16, 280.5f);
    const auto stored = parameter.getValue();
    EXPECT_TRUE (sameTransform (face->getTransform(), faceRotation (stored, *face)));

    // ...and after an outside change the position nearest to it (7.8 of 15 is 8), while the
    // parameter keeps its in-between value.
    changeFromAnotherThread (parameter, 0.52f);
    EXPECT_TRUE (
        MessageLoop::runUntil ([&] { return sameTransform (face->getTransform(), faceRotation (8.0f / 15.0f, *face)); }, soon));
    EXPECT_NEAR (parameter.getValue(), 0.52f, 1.0e-4f);

    // Halves go up: 7.5 of 15 shows 8.
    changeFromAnotherThread (parameter, 0.5f);
    EXPECT_TRUE (
        MessageLoop::runUntil ([&] { return sameTransform (face->getTransform(), faceRotation (8.0f / 15.0f, *face)); }, soon));

    // From a position, a drag steps to the next one.
    Pointer pointer (knob);
    ParameterEventLog log (parameter);
    pointer.press ({ 30, 100 });
    pointer.dragTo ({ 30, 80 });
    pointer.release();
    EXPECT_TRUE (log.matches ({ Entry::begin(), Entry::set (9.0f / 15.0f), Entry::end() }))
        << ParameterEventLog::describe (log.entries());
}

TEST_F (OutsideChange, KnobSkipsChangesDuringItsOwnEdit)
{
    auto& parameter = *processor.upperMainPanParam;
    ProcessorTestSupport::setNormalised (&parameter, 0.5f);
    ScrollKnobComponent knob (face.get(), &parameter, 0.5f);
    knob.setBounds (0, 0, 66, 66);

    Pointer pointer (knob);
    pointer.press ({ 30, 40 });
    pointer.dragTo ({ 30, 30 });
    const auto ownRotation = face->getTransform();

    // Automation while the knob is held: not shown, then or after the release.
    changeFromAnotherThread (parameter, 0.05f);
    MessageLoop::runPastPendingUpdates();
    EXPECT_TRUE (sameTransform (face->getTransform(), ownRotation));

    pointer.release();
    MessageLoop::runPastPendingUpdates();
    EXPECT_TRUE (sameTransform (face->getTransform(), ownRotation));

    // The first change after the release is.
    changeFromAnotherThread (parameter, 0.9f);
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return sameTransform (face->getTransform(), faceRotation (0.9f, *face)); }, soon));
}

TEST_F (OutsideChange, CapsFollowButNotWhileHeld)
{
    DryWetWrapper mainTrack (&processor);
    FaderBackground lineTrack (&processor, true);
    mainTrack.setBounds (0, 0, 120, 208);
    lineTrack.setBounds (0, 0, 60, 200);
    auto& mainCap = *mainTrack.getChildComponent (0);
    auto& lineCap = *lineTrack.getChildComponent (0);

    changeFromAnotherThread (*processor.mainMixParam, 0.5f);
    changeFromAnotherThread (*processor.upperMixParam, 0.3f);
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return mainCap.getY() == 79 && lineCap.getY() == 100; }, soon))
        << mainCap.getY() << ", " << lineCap.getY();

    // Held: automation moves nothing, during the drag or after the release.
    Pointer pointer (mainCap);
    pointer.press ({ 60, 20 });
    pointer.dragTo ({ 60, 70 });
    const auto heldAt = mainCap.getY();
    changeFromAnotherThread (*processor.mainMixParam, 0.0f);
    MessageLoop::runPastPendingUpdates();
    EXPECT_EQ (mainCap.getY(), heldAt);
    pointer.release();
    MessageLoop::runPastPendingUpdates();
    EXPECT_EQ (mainCap.getY(), heldAt);

    changeFromAnotherThread (*processor.mainMixParam, 1.0f);
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return mainCap.getY() == -8; }, soon)) << mainCap.getY();
}

TEST_F (OutsideChange, ButtonsShowEveryChangeEvenWhilePressed)
{
    AutoGainButton lamp (&processor);
    lamp.setBounds (0, 0, 500, 100);
    lamp.setVisible (true);
    auto& repaints = RepaintCounter::installOn (lamp);

    Pointer pointer (lamp);
    pointer.press ({ 250, 50 });
    MessageLoop::runPastPendingUpdates();
    repaints.reset();

    changeFromAnotherThread (*processor.isAutogainParam, 1.0f);
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return repaints.count() > 0; }, soon));
    pointer.release();

    // The pan switch shows its own press through its update.
    PanSwitch pan (processor.lowerPanEQShapeParam);
    pan.setBounds (0, 0, 66, 46);
    pan.setVisible (true);
    auto& panRepaints = RepaintCounter::installOn (pan);
    panRepaints.reset();

    Pointer (pan).click ({ 33, 23 });
    EXPECT_EQ (panRepaints.count(), 0);
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return panRepaints.count() > 0; }, soon));
}

TEST_F (OutsideChange, TenChangesBeforeAnUpdateRepaintOnce)
{
    ProcessorTestSupport::setNormalised (processor.upperFeedParam, 0.5f);
    ScrollKnobComponent knob (face.get(), processor.upperFeedParam, 0.0f);
    AutoGainButton lamp (&processor);
    EqShapeButton shape (processor.lowerFreqEQShapeParam);
    knob.setName ("knob");
    lamp.setName ("lamp");
    shape.setName ("shape button");

    std::vector<std::pair<juce::Component*, juce::AudioProcessorParameter*>> controls { { &knob, processor.upperFeedParam },
                                                                                        { &lamp, processor.isAutogainParam },
                                                                                        { &shape,
                                                                                          processor.lowerFreqEQShapeParam } };

    for (auto [component, parameter] : controls)
    {
        component->setBounds (0, 0, 66, 66);
        component->setVisible (true);
        auto& repaints = RepaintCounter::installOn (*component);
        MessageLoop::runPastPendingUpdates();
        repaints.reset();

        // The message thread delivers no timer callback before these ten are done.
        for (int i = 0; i < 10; ++i)
            BoundControl::setAndNotify (*parameter, (float) i / 10.0f);

        MessageLoop::runPastPendingUpdates();
        MessageLoop::runFor (20ms);
        EXPECT_EQ (repaints.count(), 1) << component->getName();
    }
}

// A change that lands while a control is updating its view must not be lost: the one-shot
// timer is stopped before the view reads the parameter, so the late change starts it again.
TEST_F (OutsideChange, ChangeDuringTheUpdateIsNotLost)
{
    struct Probe : juce::Timer
    {
        void timerCallback() override
        {
            BoundControl::runUpdate (*this,
                                     [this]
                                     {
                                         ++updates;

                                         if (updates == 1)
                                             BoundControl::scheduleUpdate (*this); // as a notification from another thread would
                                     });
        }

        int updates = 0;
    } probe;

    BoundControl::scheduleUpdate (probe);
    MessageLoop::runUntil ([&] { return probe.updates >= 2; }, soon);
    EXPECT_EQ (probe.updates, 2);
}
