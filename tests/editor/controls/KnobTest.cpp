// The two rotary knobs under real mouse events: what the host sees of each press and drag.

#include <gtest/gtest.h>

#include "editor/controls/DividedScrollKnobComponent.h"
#include "editor/controls/ScrollKnobComponent.h"
#include "support/ControlTestSupport.h"
#include "support/ProcessorTestSupport.h"

using namespace ControlTestSupport;
using Button = Pointer::Button;

namespace
{
    // The face's full turn, 280.5 degrees in radians (about 4.8957), used as the span from value 0
    // to value 1; FaceTurnsAboutItsOwnCentre expects -sweep / 2 at 0 and +sweep / 2 at 1.
    const float sweep = 280.5f / 180.0f * juce::MathConstants<float>::pi;
    // Radians of turn per pixel of vertical drag at the normal rate; 10 pixels give 0.625 radians.
    constexpr float coarse = 0.0625f;
    // Radians per pixel at the fine rate, 250 times smaller than coarse: 100 pixels give only
    // 0.025 radians.
    constexpr float fine = 0.00025f;

    // The value after turning the knob by `pixels` at `rate` from `start` (no clamping).
    float turned (float start, float pixels, float rate)
    {
        // Turns the value into an angle, adds the drag's angle and turns it back. Example: 0.2 and
        // 10 pixels at coarse give (0.979 + 0.625) / 4.8957, about 0.3277.
        return (start * sweep + pixels * rate) / sweep;
    }

    // One scenario: the stored value before the knob is made, the default handed to the knob, the
    // pointer actions, and the host events the log must hold afterwards, in order.
    struct KnobCase
    {
        const char* name;
        float startValue;
        // Only the continuous knob receives this; the stepped maker ignores it, so a stepped
        // double-click goes to position 0 whatever is written here.
        float defaultValue;
        std::vector<Action> actions;
        // The whole sequence of begin, set and end entries is compared, so an extra or repeated
        // set fails a case.
        std::vector<Entry> expected;
    };

    // Scenarios for the continuous knob. Up is positive, sideways is ignored, and any value
    // outside 0 to 1 is sent clamped at every event. Past the top or bottom no overshoot is kept,
    // so one pixel back moves at once from the limit. The right button switches to the fine rate,
    // the middle button keeps whichever rate was last used, and a double-click sends the default
    // before any drag. A triple click resets nothing.
    std::vector<KnobCase> continuousCases()
    {
        const auto v0 = 0.2f;
        // About 0.3277, the value after the 10-pixel coarse drag that several cases share.
        const auto up10 = turned (v0, 10.0f, coarse);

        // The y of 140 in the right and middle button cases lies below the 66-pixel-high knob.
        // Dragging from there to 40 is still 100 pixels up, which shows the press only has to
        // start on the component.
        return {
            { "press and release without movement",
              v0,
              0.5f,
              { Action::press (33, 40), Action::release() },
              { Entry::begin(), Entry::end() } },
            { "10 pixels up",
              v0,
              0.5f,
              { Action::press (33, 40), Action::dragTo (33, 30), Action::release() },
              { Entry::begin(), Entry::set (up10), Entry::end() } },
            { "10 pixels down",
              v0,
              0.5f,
              { Action::press (33, 40), Action::dragTo (33, 50), Action::release() },
              { Entry::begin(), Entry::set (turned (v0, -10.0f, coarse)), Entry::end() } },
            { "sideways movement counts for nothing",
              v0,
              0.5f,
              { Action::press (33, 40), Action::dragTo (60, 40), Action::dragTo (0, 40), Action::release() },
              { Entry::begin(), Entry::end() } },
            { "past the top: 1 for every event, and back at once",
              v0,
              0.5f,
              { Action::press (33, 40), Action::dragTo (33, -100), Action::dragTo (33, -110), Action::dragTo (33, -109),
                Action::release() },
              { Entry::begin(), Entry::set (1.0f), Entry::set (1.0f), Entry::set ((sweep - coarse) / sweep), Entry::end() } },
            { "past the bottom: 0 for every event",
              v0,
              0.5f,
              { Action::press (33, 40), Action::dragTo (33, 140), Action::dragTo (33, 150), Action::dragTo (33, 149),
                Action::release() },
              { Entry::begin(), Entry::set (0.0f), Entry::set (0.0f), Entry::set (coarse / sweep), Entry::end() } },
            { "released far outside still ends the gesture",
              v0,
              0.5f,
              { Action::press (33, 40), Action::dragTo (33, 30), Action::releaseAt (500, 900) },
              { Entry::begin(), Entry::set (up10), Entry::end() } },
            { "right button: fine rate",
              v0,
              0.5f,
              { Action::press (33, 140, Button::right), Action::dragTo (33, 40), Action::release() },
              { Entry::begin(), Entry::set (turned (v0, 100.0f, fine)), Entry::end() } },
            { "both buttons: the secondary wins",
              v0,
              0.5f,
              { Action::press (33, 140, Button::leftAndRight), Action::dragTo (33, 40), Action::release() },
              { Entry::begin(), Entry::set (turned (v0, 100.0f, fine)), Entry::end() } },
            { "middle button keeps the fine rate; the next left press restores the coarse one",
              v0,
              0.5f,
              { Action::press (33, 140, Button::right), Action::dragTo (33, 40), Action::release(),
                Action::press (33, 140, Button::middle), Action::dragTo (33, 40), Action::release(),
                Action::press (33, 40, Button::left), Action::dragTo (33, 39), Action::release() },
              { Entry::begin(), Entry::set (turned (v0, 100.0f, fine)), Entry::end(), Entry::begin(),
                Entry::set (turned (v0, 200.0f, fine)), Entry::end(), Entry::begin(),
                Entry::set ((v0 * sweep + 200.0f * fine + coarse) / sweep), Entry::end() } },
            { "middle button on a fresh knob drags at the coarse rate",
              v0,
              0.5f,
              { Action::press (33, 40, Button::middle), Action::dragTo (33, 30), Action::release() },
              { Entry::begin(), Entry::set (up10), Entry::end() } },
            { "double-click sets the default",
              v0,
              0.5f,
              { Action::press (33, 40, Button::left, 1), Action::release(), Action::press (33, 40, Button::left, 2),
                Action::release() },
              { Entry::begin(), Entry::end(), Entry::begin(), Entry::set (0.5f), Entry::end() } },
            { "double-click on a knob whose default is 0",
              v0,
              0.0f,
              { Action::press (33, 40, Button::left, 2), Action::release() },
              { Entry::begin(), Entry::set (0.0f), Entry::end() } },
            { "double-click then drag turns from the default",
              v0,
              0.5f,
              { Action::press (33, 40, Button::left, 2), Action::dragTo (33, 30), Action::release() },
              { Entry::begin(), Entry::set (0.5f), Entry::set (turned (0.5f, 10.0f, coarse)), Entry::end() } },
            { "a third quick click does not reset again",
              v0,
              0.5f,
              { Action::press (33, 40, Button::left, 2), Action::dragTo (33, 30), Action::release(),
                Action::press (33, 40, Button::left, 3), Action::release() },
              { Entry::begin(), Entry::set (0.5f), Entry::set (turned (0.5f, 10.0f, coarse)), Entry::end(), Entry::begin(),
                Entry::end() } },
            { "a right-button double-click sets the default too",
              v0,
              0.5f,
              { Action::press (33, 40, Button::right, 2), Action::release() },
              { Entry::begin(), Entry::set (0.5f), Entry::end() } },
        };
    }

    // Scenarios for the 16-position tempo knob. Twenty pixels make one position, and the pixels
    // left over carry on across drags within one press: 45 up gives two steps and 5 left; 15 down
    // leaves -10; 10 more down reaches -20, which is one step down. The leftover is dropped at
    // release. Clamped moves are still sent.
    std::vector<KnobCase> steppedCases()
    {
        // With 16 positions there are 15 gaps, so position n is stored as n / 15.
        const auto step = 1.0f / 15.0f;

        return {
            { "19 pixels up: no step",
              0.0f,
              0.0f,
              { Action::press (33, 40), Action::dragTo (33, 21), Action::release() },
              { Entry::begin(), Entry::end() } },
            { "45 up moves two positions and keeps 5; 15 down leaves -10 and no step; 10 more down is one step",
              0.0f,
              0.0f,
              { Action::press (33, 100), Action::dragTo (33, 55), Action::dragTo (33, 70), Action::dragTo (33, 80),
                Action::release() },
              { Entry::begin(), Entry::set (2.0f * step), Entry::set (step), Entry::end() } },
            { "20 pixels at a time, one position each",
              0.0f,
              0.0f,
              { Action::press (33, 100), Action::dragTo (33, 80), Action::dragTo (33, 60), Action::dragTo (33, 40),
                Action::release() },
              { Entry::begin(), Entry::set (step), Entry::set (2.0f * step), Entry::set (3.0f * step), Entry::end() } },
            { "the remainder is per press",
              0.0f,
              0.0f,
              { Action::press (33, 100), Action::dragTo (33, 85), Action::release(), Action::press (33, 100),
                Action::dragTo (33, 85), Action::release() },
              { Entry::begin(), Entry::end(), Entry::begin(), Entry::end() } },
            { "far up clamps at the last position",
              0.0f,
              0.0f,
              { Action::press (33, 500), Action::dragTo (33, 100), Action::dragTo (33, 80), Action::release() },
              { Entry::begin(), Entry::set (1.0f), Entry::set (1.0f), Entry::end() } },
            { "down from the first position sends it again",
              0.0f,
              0.0f,
              { Action::press (33, 100), Action::dragTo (33, 120), Action::release() },
              { Entry::begin(), Entry::set (0.0f), Entry::end() } },
            { "double-click returns to the first position",
              0.6f,
              0.0f,
              { Action::press (33, 100, Button::left, 2), Action::dragTo (33, 80), Action::release() },
              { Entry::begin(), Entry::set (0.0f), Entry::set (step), Entry::end() } },
        };
    }

    // Gives each test a new processor and a 132 by 132 face, so no stored value or face transform
    // carries over from another test.
    class KnobTest : public ::testing::Test
    {
    protected:
        AmbrelAudioProcessor processor;
        std::unique_ptr<juce::Drawable> face = makeFace (132, 132);
    };
}

namespace
{
    // Each case on a fresh knob from makeKnob: the value it starts from, the pointer's actions,
    // and what the host would see of them.
    template <typename MakeKnob>
    void expectCases (FloatParameter* parameter, const std::vector<KnobCase>& cases, MakeKnob makeKnob)
    {
        for (const auto& knobCase : cases)
        {
            // Stored before the knob is built, so the knob starts from this value.
            ProcessorTestSupport::setNormalised (parameter, knobCase.startValue);
            const auto knob = makeKnob (knobCase);
            // The 66 by 66 bounds put x = 33 on the centre line that every press uses.
            knob->setBounds (0, 0, 66, 66);

            // Attached after the start value is stored and the knob is made, so the log records
            // only what the actions cause.
            ParameterEventLog log (*parameter);
            Pointer pointer (*knob);
            perform (pointer, knobCase.actions);

            EXPECT_TRUE (log.matches (knobCase.expected))
                << knobCase.name << ": got " << ParameterEventLog::describe (log.entries()) << ", expected "
                << ParameterEventLog::describe (knobCase.expected);
        }
    }
}

// The lambda passes each case's own default to the knob, which the double-click cases rely on.
TEST_F (KnobTest, ContinuousKnobDragsClicksAndDoubleClicks)
{
    auto* parameter = processor.upperMainPanParam; // continuous: values are stored as sent

    expectCases (parameter, continuousCases(),
                 [&] (const KnobCase& knobCase)
                 { return std::make_unique<ScrollKnobComponent> (face.get(), parameter, knobCase.defaultValue); });
}

TEST_F (KnobTest, SteppedKnobMovesByTwentyPixelsAPosition)
{
    // Each case sees the same knob, 16 positions over 280.5 degrees. Its start value comes from
    // setNormalised.
    auto* parameter = processor.upperTempoParam; // STEP: 16 positions over 280.5 degrees

    expectCases (parameter, steppedCases(),
                 [&] (const KnobCase&)
                 { return std::make_unique<DividedScrollKnobComponent> (face.get(), parameter, 16, 280.5f); });
}

// Walks each stepped knob from its first position to its last in 20-pixel steps, then adds 19
// pixels, which must send nothing. FREQ: 5 drags make 100 pixels and 7 entries; STEP: 15 drags
// make 300 pixels and 17 entries.
TEST_F (KnobTest, SteppedKnobPositionsAcrossItsRange)
{
    struct Knob
    {
        int positions;
        float degrees;
        FloatParameter* parameter;
    };

    // FREQ, TYPE and STEP: 100, 140 and 300 pixels for the whole range, 19 more do nothing.
    for (const auto& k : { Knob { 6, 185.0f, processor.upperFreqParam }, Knob { 8, 280.5f, processor.upperTypeParam },
                           Knob { 16, 280.5f, processor.upperTempoParam } })
    {
        ProcessorTestSupport::setNormalised (k.parameter, 0.0f);
        DividedScrollKnobComponent knob (face.get(), k.parameter, k.positions, k.degrees);
        knob.setBounds (0, 0, 66, 66);

        ParameterEventLog log (*k.parameter);
        Pointer pointer (knob);
        // Pressed far below the knob so that every move can be made relative with dragBy. Only the
        // vertical distance counts.
        pointer.press ({ 33, 400 });

        for (int position = 1; position < k.positions; ++position)
            pointer.dragBy (0, -20);

        // One pixel short of a step. If it produced a set, the count checked below would be one
        // too high.
        pointer.dragBy (0, -19);
        pointer.release();

        // Begin, one set per drag past the first position, and end. This is a fatal assertion, so
        // the indexing below never runs past the log.
        ASSERT_EQ (log.entries().size(), (size_t) k.positions + 1) << k.positions << " positions";

        // Entry 0 is the begin, so entry n is the nth set. It must equal n / (positions - 1); for
        // FREQ, entry 3 is 0.6.
        for (int position = 1; position < k.positions; ++position)
            EXPECT_NEAR (log.entries()[(size_t) position].value, (float) position / (float) (k.positions - 1), 1.0e-5f);
    }
}

TEST_F (KnobTest, FaceTurnsAboutItsOwnCentre)
{
    // An odd size, so a rotation about anything but the picture's own centre shows.
    auto oddFace = makeFace (100, 80);
    auto* parameter = processor.upperMainPanParam;

    // The value stored and the face rotation, in radians, it must give.
    struct Expectation
    {
        float value;
        float rotation;
    };

    // The pivot (50, 40) is the centre of the 100 by 80 face. Value 0.5 is upright, and the two
    // ends lie half a sweep either side.
    for (const auto& e : { Expectation { 0.0f, -0.5f * sweep }, Expectation { 0.5f, 0.0f }, Expectation { 1.0f, 0.5f * sweep } })
    {
        ProcessorTestSupport::setNormalised (parameter, e.value);
        // No bounds or pointer are used here: building the knob is enough to set the face's
        // transform. Each new knob overwrites the transform of the shared face.
        ScrollKnobComponent knob (oddFace.get(), parameter, 0.5f);
        EXPECT_TRUE (sameTransform (oddFace->getTransform(), juce::AffineTransform::rotation (e.rotation, 50.0f, 40.0f)))
            << "value " << e.value;
    }

    // A drag turns the face with the value.
    ProcessorTestSupport::setNormalised (parameter, 0.5f);
    ScrollKnobComponent knob (oddFace.get(), parameter, 0.5f);
    knob.setBounds (0, 0, 50, 50);
    Pointer pointer (knob);
    pointer.press ({ 25, 25 });
    pointer.dragTo ({ 25, 15 });
    pointer.release();
    // From 0.5, which has no rotation, 10 pixels up turn the face by exactly 10 * coarse = 0.625
    // radians.
    EXPECT_TRUE (sameTransform (oddFace->getTransform(), juce::AffineTransform::rotation (10.0f * coarse, 50.0f, 40.0f)));

    // 185 degrees: the FREQ knob's pointer runs from -92.5 to +92.5 degrees.
    ProcessorTestSupport::setNormalised (processor.upperFreqParam, 0.0f);
    // Half of 185 degrees each side of upright, so position 0 is -92.5 degrees. The same face is
    // reused, and this knob overwrites its transform.
    DividedScrollKnobComponent freq (oddFace.get(), processor.upperFreqParam, 6, 185.0f);
    EXPECT_TRUE (
        sameTransform (oddFace->getTransform(), juce::AffineTransform::rotation (juce::degreesToRadians (-92.5f), 50.0f, 40.0f)));
}
