// The two faders and the master column: layout at the editor's three sizes, and what the host
// sees of presses and drags on the caps.

#include <gtest/gtest.h>

#include "editor/controls/BigControlWrapper.h"
#include "editor/controls/DryWetWrapper.h"
#include "editor/controls/FaderBackground.h"
#include "support/ControlTestSupport.h"
#include "support/ProcessorTestSupport.h"

using namespace ControlTestSupport;

namespace
{
    // Returns the child at the given index in the parent's child order; each test below reaches
    // bypass, fader, autogain, cap and caption by that position.
    juce::Component& child (juce::Component& parent, int index)
    {
        auto* found = parent.getChildComponent (index);
        EXPECT_NE (found, nullptr);
        return *found;
    }

    // One scripted drag on a fader cap: the normalised value it starts from, the cap's top that
    // value must lay out to, the pointer actions, the parameter events the host must see, and
    // where the cap's top ends.
    struct CapDrag
    {
        const char* name;
        float startValue;
        int startTop;
        std::vector<Action> actions; // in the cap's coordinates at the press
        std::vector<Entry> expected;
        int endTop;
    };

    // Runs each drag in order on the same track and the same cap (child 0), resetting the
    // parameter before each one so no drag inherits the place left by the last.
    void runCapDrags (juce::Component& track, juce::AudioProcessorParameter& parameter, const std::vector<CapDrag>& drags)
    {
        auto& cap = child (track, 0);

        for (const auto& drag : drags)
        {
            ProcessorTestSupport::setNormalised (&parameter, drag.startValue);
            track.resized(); // lays the cap out at the start value
            // Fatal for this test: if the cap does not start where the case says, the expected
            // values and end place would not apply.
            ASSERT_EQ (cap.getY(), drag.startTop) << drag.name;

            // A fresh log per drag, so the press's begin, the sets and the end are matched for
            // this drag alone.
            ParameterEventLog log (parameter);
            Pointer pointer (cap);
            perform (pointer, drag.actions);

            EXPECT_TRUE (log.matches (drag.expected)) << drag.name << ": got " << ParameterEventLog::describe (log.entries())
                                                      << ", expected " << ParameterEventLog::describe (drag.expected);
            // The cap's final top is checked against the layout after the release, so the cap must
            // stay where the last drag event put it.
            EXPECT_EQ (cap.getY(), drag.endTop) << drag.name;
        }
    }
}

// The column at 70 %, 100 % and 150 % of the editor: its rows, the fader's cap at 1, 0.5, 0
// and 0.37, and the turned caption.
TEST (Faders, MasterColumnAtTheThreeSizes)
{
    AmbrelAudioProcessor processor;
    BigControlWrapper column (&processor);

    // Expected layout at one editor size: the three rows' bounds, the cap's height and its top for
    // each entry of values, and the caption's bounds and font height.
    struct Size
    {
        int width, height;
        juce::Rectangle<int> bypass, dryWet, autogain;
        int capHeight;
        int capTops[4];
        juce::Rectangle<int> caption;
        float captionHeight;
    };

    // The 70 %, 100 % and 150 % sizes; each capTops entry pairs with the same index in values,
    // e.g. at 120 wide 0.5 puts the cap's top at 79.
    const Size sizes[] {
        { 84, 243, { 0, 0, 84, 48 }, { 0, 48, 84, 145 }, { 0, 199, 84, 48 }, 29, { -5, 55, 116, 70 }, { 0, 23, 84, 29 }, 10.15f },
        { 120,
          347,
          { 0, 0, 120, 69 },
          { 0, 69, 120, 208 },
          { 0, 284, 120, 69 },
          41,
          { -8, 79, 166, 102 },
          { 0, 33, 120, 41 },
          14.56f },
        { 181,
          521,
          { 0, 0, 181, 104 },
          { 0, 104, 181, 312 },
          { 0, 427, 181, 104 },
          62,
          { -12, 118, 249, 152 },
          { 0, 49, 181, 62 },
          21.84f },
    };

    const float values[] { 1.0f, 0.5f, 0.0f, 0.37f };

    // Every value at every size, reached both ways: value first then size, and size first then value.
    for (const auto& size : sizes)
    {
        for (int v = 0; v < 4; ++v)
        {
            // The value is set before the size, so the cap's place comes from the layout that
            // setSize triggers.
            ProcessorTestSupport::setNormalised (processor.mainMixParam, values[v]);
            column.setSize (size.width, size.height);

            auto& bypass = child (column, 0);
            auto& dryWet = child (column, 1);
            auto& autogain = child (column, 2);
            auto& cap = child (dryWet, 0);
            // Fails the test by throwing std::bad_cast if the second child of the fader is not a
            // juce::Label.
            auto& caption = dynamic_cast<juce::Label&> (child (dryWet, 1));

            EXPECT_EQ (bypass.getBounds(), size.bypass) << size.width;
            EXPECT_EQ (dryWet.getBounds(), size.dryWet) << size.width;
            EXPECT_EQ (autogain.getBounds(), size.autogain) << size.width;
            // The cap spans the fader's full width and only its top moves with the value.
            EXPECT_EQ (cap.getBounds(), juce::Rectangle<int> (0, size.capTops[v], size.dryWet.getWidth(), size.capHeight))
                << size.width << " wide, value " << values[v];
            EXPECT_EQ (caption.getBounds(), size.caption) << size.width;
            EXPECT_NEAR (caption.getFont().getHeight(), size.captionHeight, 1.0e-4f) << size.width;
            EXPECT_EQ (caption.getText(), "W E T  /  D R Y");
            // Shrinks the column so the next setSize is a real change; juce::Component::setSize
            // only lays the children out again when the size differs.
            column.setSize (1, 1);
        }
    }

    // The caption reads downwards along x = W / 2 + 0.24 H, to the right of the slot.
    column.setSize (120, 347);
    // The fader's caption, the second child of the column's second child.
    auto& caption = child (child (column, 1), 1);
    const auto centre = caption.getBoundsInParent().toFloat().getCentre();
    // With W 120 and H 208 the expected centre is at x 60 + 49.92 = 109.92 and y 104, half of 208.
    EXPECT_NEAR (centre.x, 60.0f + 0.24f * 208.0f, 1.0f);
    EXPECT_NEAR (centre.y, 104.0f, 1.0f);
}

TEST (Faders, MainCapDrags)
{
    AmbrelAudioProcessor processor;
    DryWetWrapper track (&processor);
    track.setBounds (0, 0, 120, 208); // the normal size: cap 41 high, overshoot 8.2, travel -8.2 to 167

    // The cap's top follows whole pixels on a 175.2 travel: a value is (167 - top) / 175.2, so a
    // top of 42 gives 125 / 175.2 = 0.71347, 166 gives 0.0057, and 0.5 lays out at -8.2 + 87.6 =
    // 79.4, i.e. 79.
    const std::vector<CapDrag> drags {
        { "a press without movement sends the current value once",
          1.0f,
          -8,
          { Action::press (60, 20), Action::release() },
          { Entry::begin(), Entry::set (1.0f), Entry::end() },
          -8 },
        { "50 down from the top",
          1.0f,
          -8,
          { Action::press (60, 20), Action::dragTo (60, 70), Action::release() },
          { Entry::begin(), Entry::set (1.0f), Entry::set (0.7134703f), Entry::end() },
          42 },
        { "far above stays at 1 and at the top overshoot",
          0.5f,
          79,
          { Action::press (60, 20), Action::dragTo (60, -300), Action::dragTo (60, -310), Action::release() },
          { Entry::begin(), Entry::set (0.5f), Entry::set (1.0f), Entry::set (1.0f), Entry::end() },
          -8 },
        { "87 up from the middle just stays inside the travel",
          0.5f,
          79,
          { Action::press (60, 20), Action::dragTo (60, -67), Action::release() },
          { Entry::begin(), Entry::set (0.5f), Entry::set (0.99885845f), Entry::end() },
          -8 },
        { "far below gives 0 at the bottom",
          0.5f,
          79,
          { Action::press (60, 20), Action::dragTo (60, 500), Action::release() },
          { Entry::begin(), Entry::set (0.5f), Entry::set (0.0f), Entry::end() },
          167 },
        { "one pixel above the bottom",
          1.0f,
          -8,
          { Action::press (60, 20), Action::dragTo (60, 194), Action::release() },
          { Entry::begin(), Entry::set (1.0f), Entry::set (0.0057077627f), Entry::end() },
          166 },
        { "exactly at the bottom",
          1.0f,
          -8,
          { Action::press (60, 20), Action::dragTo (60, 195), Action::release() },
          { Entry::begin(), Entry::set (1.0f), Entry::set (0.0f), Entry::end() },
          167 },
        // A drag event sets the value of the cap's whole-pixel place: 79 is 0.50228 on this travel.
        { "sideways movement sends the value of the cap's place",
          0.5f,
          79,
          { Action::press (60, 20), Action::dragTo (300, 20), Action::release() },
          { Entry::begin(), Entry::set (0.5f), Entry::set (0.5022831f), Entry::end() },
          79 },
        { "any button, and released far outside",
          0.5f,
          79,
          { Action::press (60, 5, Pointer::Button::right), Action::dragTo (60, 500), Action::releaseAt (900, 900) },
          { Entry::begin(), Entry::set (0.5f), Entry::set (0.0f), Entry::end() },
          167 },
    };

    // Drives the main fader, whose cap sets processor.mainMixParam.
    runCapDrags (track, *processor.mainMixParam, drags);
}

TEST (Faders, LineCapDrags)
{
    AmbrelAudioProcessor processor;
    // The second argument false selects the fader that drives lowerMixParam, as the drags below
    // check.
    FaderBackground track (&processor, false);
    track.setBounds (0, 0, 60, 200); // cap 60 high, overshoot 6.6 at both ends: travel -6.6 to 146.6

    // Travel 146.6 - (-6.6) = 153.2: 0.3 lays out at -6.6 + 0.7 × 153.2 = 100.64, i.e. 100; a top
    // of 44 gives 102.6 / 153.2 = 0.6697; and 182 down from -6 reaches 146, giving 0.6 / 153.2 =
    // 0.0039.
    const std::vector<CapDrag> drags {
        { "a press without movement",
          0.3f,
          100,
          { Action::press (30, 30), Action::release() },
          { Entry::begin(), Entry::set (0.3f), Entry::end() },
          100 },
        { "50 down from the top",
          1.0f,
          -6,
          { Action::press (30, 30), Action::dragTo (30, 80), Action::release() },
          { Entry::begin(), Entry::set (1.0f), Entry::set (0.6697128f), Entry::end() },
          44 },
        { "far above",
          0.3f,
          100,
          { Action::press (30, 30), Action::dragTo (30, -400), Action::release() },
          { Entry::begin(), Entry::set (0.3f), Entry::set (1.0f), Entry::end() },
          -6 },
        { "far below overshoots the bottom too",
          0.3f,
          100,
          { Action::press (30, 30), Action::dragTo (30, 400), Action::release() },
          { Entry::begin(), Entry::set (0.3f), Entry::set (0.0f), Entry::end() },
          146 },
        { "inside the lower overshoot",
          1.0f,
          -6,
          { Action::press (30, 30), Action::dragTo (30, 182), Action::release() },
          { Entry::begin(), Entry::set (1.0f), Entry::set (0.0039164489f), Entry::end() },
          146 },
    };

    // The line fader's drags are checked on processor.lowerMixParam.
    runCapDrags (track, *processor.lowerMixParam, drags);
}
