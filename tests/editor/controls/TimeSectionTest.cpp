// The delay time section: the readout's texts and drags, the MS / STEP / TRIP buttons with their
// gestures and 1 ms corrections, and the knob pair that follows the mode.

#include "editor/controls/DividedScrollKnobComponent.h"
#include "editor/controls/MsTimeButtonComponent.h"
#include "editor/controls/PanelTestSupport.h"
#include "editor/controls/ScrollKnobComponent.h"
#include "editor/controls/TempoTimeButtonComponent.h"
#include "editor/controls/TimeBlockComponent.h"
#include "editor/controls/TimeLabelComponent.h"
#include "editor/controls/TimeTypeSwitcherComponent.h"
#include "editor/controls/TripletTimeButtonComponent.h"
#include "support/ControlTestSupport.h"
#include "support/MessageLoop.h"
#include "support/ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace ControlTestSupport;
using namespace PanelTestSupport;
using namespace std::chrono_literals;
using Button = Pointer::Button;

namespace
{
    using Line = AmbrelAudioProcessor::Line;

    // A wait for the controls' 1 ms updates ends as soon as what it waits for holds.
    constexpr auto soon = MessageLoop::generousLimit;

    // The readout's number: the red label.
    juce::String readoutText (TimeLabelComponent& readout)
    {
        // Searches the readout's labels depth first and returns the text of the first one whose
        // text colour is pure opaque red.
        for (auto* label : findAll<juce::Label> (readout))
            if (label->findColour (juce::Label::textColourId) == juce::Colour (0xffff0000))
                return label->getText();

        // Returned when no label is red, so a failed comparison prints this instead of an empty
        // string.
        return "(no red label)";
    }

    // milliseconds true means the line counts its delay in milliseconds, false in tempo steps;
    // triplet is read only in steps mode.
    struct Mode
    {
        bool milliseconds, triplet;
    };

    // Sets the milliseconds switch first, then the triplet switch, each through the line's own
    // parameters.
    void setMode (AmbrelAudioProcessor::LineMembers line, Mode mode)
    {
        ProcessorTestSupport::setSwitch (line.isMSParam, mode.milliseconds);
        ProcessorTestSupport::setSwitch (line.isTripletParam, mode.triplet);
    }

    // One readout expectation: the mode and both values to set, and the text the red label must
    // show.
    struct ReadoutCase
    {
        Mode mode;
        float timeMs;
        float tempoNormalised;
        const char* text;
    };

    // In milliseconds the time is rounded and the tempo ignored (500.5 shows "501", 499.49 with
    // tempo 1.0 shows "499"); in steps the time is ignored, normalised tempo 0 shows "1", 0.2 "4",
    // 1.0 "16", and the triplet adds " T".
    const ReadoutCase readoutCases[] {
        { { true, false }, 0.1f, 0.0f, "0" },     { { true, false }, 5000.0f, 0.0f, "5000" },
        { { true, false }, 500.5f, 0.0f, "501" }, { { true, false }, 499.49f, 1.0f, "499" },
        { { false, false }, 500.0f, 0.0f, "1" },  { { false, false }, 500.0f, 0.2f, "4" },
        { { false, false }, 500.0f, 1.0f, "16" }, { { false, true }, 500.0f, 0.0f, "1 T" },
        { { false, true }, 500.0f, 0.2f, "4 T" }, { { false, true }, 500.0f, 1.0f, "16 T" },
    };

    // Runs every test once per line: the parameter true selects the upper line, false the lower
    // one.
    class TimeSectionTest : public ::testing::TestWithParam<bool>
    {
    protected:
        bool upper() const { return GetParam(); }
        // Fetched anew on each call, so it always reflects the fixture's processor.
        AmbrelAudioProcessor::LineMembers line() { return processor.line (upper() ? Line::upper : Line::lower); }
        AmbrelAudioProcessor::LineMembers otherLine() { return processor.line (upper() ? Line::lower : Line::upper); }
        // Reads through the base parameter interface to get the normalised 0 to 1 value rather
        // than milliseconds.
        float normalisedTime() { return static_cast<juce::AudioProcessorParameter&> (*line().timeParam).getValue(); }

        // A fresh processor per test, so switch and value changes never leak between tests.
        AmbrelAudioProcessor processor;
    };
}

TEST_P (TimeSectionTest, ReadoutShowsMillisecondsOrSteps)
{
    // First pass: a new readout per case shows the values it was built on, with no update needed.
    for (const auto& c : readoutCases)
    {
        setMode (line(), c.mode);
        ProcessorTestSupport::setPlain (line().timeParam, c.timeMs);
        ProcessorTestSupport::setNormalised (line().tempoParam, c.tempoNormalised);

        // Built on the values, and following them when they change afterwards.
        TimeLabelComponent built (&processor, upper());
        EXPECT_EQ (readoutText (built), c.text) << "built with " << c.text;
    }

    // Second pass: a single readout must follow each change through its update, checked with a
    // bounded wait.
    TimeLabelComponent following (&processor, upper());

    for (const auto& c : readoutCases)
    {
        setMode (line(), c.mode);
        ProcessorTestSupport::setPlain (line().timeParam, c.timeMs);
        ProcessorTestSupport::setNormalised (line().tempoParam, c.tempoNormalised);
        EXPECT_TRUE (MessageLoop::runUntil ([&] { return readoutText (following) == c.text; }, soon))
            << "expected " << c.text << ", shows " << readoutText (following);
    }
}

namespace
{
    // One of the tempo's 16 steps in normalised terms: 16 positions span 15 intervals, and 1 / 15
    // is 0.0666667.
    constexpr float step = 0.0666667f;

    struct StepDragCase
    {
        const char* name;
        // A negative entry drags downward; the helper negates each so upward travel becomes a
        // negative y move.
        std::vector<float> dragsUp; // pixels per drag event, upward positive
        std::vector<float> sent; // normalised tempo values notified, from 0
    };

    // Trace of the last case: 30 up sends one step, 10 kept; 15 down leaves -5; 5 down -10; 20
    // down reaches -30, one step back to 0 with -10 kept.
    const StepDragCase stepDragCases[] {
        { "19 pixels up: nothing", { 19.0f }, {} },
        { "20 pixels up: one step", { 20.0f }, { step } },
        { "45 up in one event: two steps, 5 kept; 15 more: the third", { 45.0f, 15.0f }, { 2.0f * step, 3.0f * step } },
        { "1 pixel at a time: a step every 20", std::vector<float> (41, 1.0f), { step, 2.0f * step } },
        { "up 30, down 15, down 5: one step up, then back", { 30.0f, -15.0f, -5.0f, -20.0f }, { step, 0.0f } },
    };
}

// In step mode every 20 pixels of vertical travel move the tempo one of its 16 steps, without
// a gesture; the remainder is kept with its sign.
TEST_P (TimeSectionTest, StepModeDragMovesWholeSteps)
{
    // Set once before the cases because nothing in them changes the mode.
    setMode (line(), { false, false });

    for (const auto& c : stepDragCases)
    {
        // Each case starts at tempo 0, so the sent values count whole steps from 0.
        ProcessorTestSupport::setNormalised (line().tempoParam, 0.0f);
        // A new readout per case so the kept remainder of a previous case never carries over.
        TimeLabelComponent readout (&processor, upper());
        readout.setBounds (0, 0, 55, 59);

        ParameterEventLog log (*line().tempoParam);
        Pointer pointer (readout);
        pointer.press ({ 20.0f, 30.0f });

        for (const auto up : c.dragsUp)
            pointer.dragBy (0.0f, -up);

        pointer.release();

        // Only sets are expected, no begin or end, because steps-mode drags send without a
        // gesture.
        std::vector<Entry> expected;

        for (const auto value : c.sent)
            expected.push_back (Entry::set (value));

        // The tolerance covers the rounding of step to seven digits.
        EXPECT_TRUE (log.matches (expected, 1.0e-4f)) << c.name << ": got " << ParameterEventLog::describe (log.entries())
                                                      << ", expected " << ParameterEventLog::describe (expected);
    }
}

namespace
{
    // The normalised change each drag event makes: coarse with the left button, fine with the
    // right.
    constexpr float coarse = 0.0256f;
    constexpr float fine = 0.00005f;

    struct MsDragCase
    {
        const char* name;
        float start;
        Button button;
        // An entry of 0 becomes a 5-pixel sideways move with no vertical travel.
        std::vector<float> dragsUp; // pixels per drag event, upward positive; 0 sideways
        std::vector<float> sent;
    };

    // Clamping example: from 0.99 a coarse step would reach 1.0156, so both events send 1.0; from
    // 0.01 one step down sends 0.
    const MsDragCase msDragCases[] {
        { "left button: one step per event up, however far",
          0.5f,
          Button::left,
          { 1.0f, 40.0f },
          { 0.5f + coarse, 0.5f + 2.0f * coarse } },
        { "and down", 0.5f, Button::left, { -3.0f, -100.0f }, { 0.5f - coarse, 0.5f - 2.0f * coarse } },
        { "sideways changes nothing", 0.5f, Button::left, { 0.0f, 2.0f }, { 0.5f + coarse } },
        { "right button: the fine step", 0.5f, Button::right, { 5.0f, -5.0f, -5.0f }, { 0.5f + fine, 0.5f, 0.5f - fine } },
        { "beyond the top the time stays at its maximum", 0.99f, Button::left, { 1.0f, 1.0f }, { 1.0f, 1.0f } },
        { "beyond the bottom at its minimum", 0.01f, Button::left, { -1.0f }, { 0.0f } },
    };
}

TEST_P (TimeSectionTest, MillisecondDragStepsPerEvent)
{
    // Milliseconds mode for every case; the drag changes the time parameter, not the tempo.
    setMode (line(), { true, false });

    for (const auto& c : msDragCases)
    {
        ProcessorTestSupport::setNormalised (line().timeParam, c.start);
        TimeLabelComponent readout (&processor, upper());
        readout.setBounds (0, 0, 55, 59);
        // Read back because the stored value may differ slightly from the requested start.
        const auto start = normalisedTime();

        ParameterEventLog log (*line().timeParam);
        Pointer pointer (readout);
        pointer.press ({ 20.0f, 30.0f }, c.button);

        // 0 stands for a sideways move.
        for (const auto up : c.dragsUp)
            pointer.dragBy (up == 0.0f ? 5.0f : 0.0f, -up);

        pointer.release();

        std::vector<Entry> expected;

        // Each expected value is shifted by how far the stored start is from the case's start.
        for (const auto value : c.sent)
            expected.push_back (Entry::set (value + (start - c.start)));

        EXPECT_TRUE (log.matches (expected, 1.0e-4f)) << c.name << ": got " << ParameterEventLog::describe (log.entries())
                                                      << ", expected " << ParameterEventLog::describe (expected);
        // Whatever the button or direction, the time stays in the normalised range.
        EXPECT_GE (normalisedTime(), 0.0f);
        EXPECT_LE (normalisedTime(), 1.0f);
    }
}

// A middle-button press keeps the rate of the press before; the mode is the one at the press.
TEST_P (TimeSectionTest, DragKeepsTheRateAndModeOfItsPress)
{
    // The readout is built after the mode and time are set, so it starts in milliseconds at 0.5.
    setMode (line(), { true, false });
    ProcessorTestSupport::setNormalised (line().timeParam, 0.5f);
    TimeLabelComponent readout (&processor, upper());
    readout.setBounds (0, 0, 55, 59);
    Pointer pointer (readout);

    // Before any press the rate is 0: a middle-button drag sends the value unchanged.
    ParameterEventLog log (*line().timeParam);
    // With no earlier press the remembered rate is 0, so this drag sends exactly one value equal
    // to the current time.
    pointer.press ({ 20.0f, 30.0f }, Button::middle);
    pointer.dragBy (0.0f, -5.0f);
    pointer.release();
    ASSERT_EQ (log.entries().size(), 1u);
    EXPECT_NEAR (log.entries()[0].value, normalisedTime(), 1.0e-6f);

    // A right press and release with no drag, so the middle button afterwards uses the fine rate.
    pointer.press ({ 20.0f, 30.0f }, Button::right);
    pointer.release();
    log.clear();
    // The base for the expected values; the first middle drag left the time unchanged.
    const auto before = normalisedTime();
    pointer.press ({ 20.0f, 30.0f }, Button::middle);
    pointer.dragBy (0.0f, -5.0f);

    // Steps mode comes on during the drag: the drag goes on with the time in milliseconds.
    ProcessorTestSupport::setSwitch (line().isMSParam, false);
    ParameterEventLog tempoLog (*line().tempoParam);
    pointer.dragBy (0.0f, -50.0f);
    pointer.release();

    // One fine step per event: 5 pixels and 50 pixels each add fine, and the tempo log stays
    // empty.
    EXPECT_TRUE (log.matches ({ Entry::set (before + fine), Entry::set (before + 2.0f * fine) }, 1.0e-5f))
        << ParameterEventLog::describe (log.entries());
    EXPECT_TRUE (tempoLog.entries().empty());
}

namespace
{
    // Which of the column's three buttons a case clicks.
    enum class Press
    {
        ms,
        step,
        trip
    };

    // Entries logged during the click, then the separate corrections a millisecond later, and the
    // switch states once all have settled.
    struct ButtonCase
    {
        const char* name;
        Mode before;
        Press press;
        std::vector<Entry> msAtPress, tripletAtPress;
        std::vector<Entry> msAfter, tripletAfter; // the 1 ms corrections
        Mode after;
    };

    // A correction is a lone set with no gesture; "STEP with triplet" shows a gesture on ms/step
    // with no set while the triplet goes off at the press.
    const ButtonCase buttonCases[] {
        { "TRIP in milliseconds: triplet on, then milliseconds off",
          { true, false },
          Press::trip,
          {},
          { Entry::begin(), Entry::set (1.0f), Entry::end() },
          { Entry::set (0.0f) },
          {},
          { false, true } },
        { "MS in steps with triplet: milliseconds on, then triplet off",
          { false, true },
          Press::ms,
          { Entry::begin(), Entry::set (1.0f), Entry::end() },
          {},
          {},
          { Entry::set (0.0f) },
          { true, false } },
        { "STEP with triplet: only the triplet goes off, the gesture is on ms/step",
          { false, true },
          Press::step,
          { Entry::begin(), Entry::end() },
          { Entry::set (0.0f) },
          {},
          {},
          { false, false } },
        { "STEP in steps: to milliseconds",
          { false, false },
          Press::step,
          { Entry::begin(), Entry::set (1.0f), Entry::end() },
          {},
          {},
          {},
          { true, false } },
        { "STEP in milliseconds: to steps",
          { true, false },
          Press::step,
          { Entry::begin(), Entry::set (0.0f), Entry::end() },
          {},
          {},
          {},
          { false, false } },
        { "MS in milliseconds toggles it off",
          { true, false },
          Press::ms,
          { Entry::begin(), Entry::set (0.0f), Entry::end() },
          {},
          {},
          {},
          { false, false } },
        { "MS in steps: to milliseconds",
          { false, false },
          Press::ms,
          { Entry::begin(), Entry::set (1.0f), Entry::end() },
          {},
          {},
          {},
          { true, false } },
        { "TRIP in steps: triplet on, nothing to correct",
          { false, false },
          Press::trip,
          {},
          { Entry::begin(), Entry::set (1.0f), Entry::end() },
          {},
          {},
          { false, true } },
        { "TRIP with triplet: triplet off",
          { false, true },
          Press::trip,
          {},
          { Entry::begin(), Entry::set (0.0f), Entry::end() },
          {},
          {},
          { false, false } },
    };

    // Looks each button up by its type, so the column needs no names; nullptr when the type is
    // absent or the value is outside the enum.
    juce::Component* buttonFor (TimeTypeSwitcherComponent& column, Press press)
    {
        switch (press)
        {
            case Press::ms: return findFirst<MsTimeButtonComponent> (column);
            case Press::step: return findFirst<TempoTimeButtonComponent> (column);
            case Press::trip: return findFirst<TripletTimeButtonComponent> (column);
        }

        return nullptr;
    }

    juce::String describe (const std::vector<Entry>& got, const std::vector<Entry>& expected)
    {
        // Failure text putting both event lists side by side.
        return "got " + ParameterEventLog::describe (got) + ", expected " + ParameterEventLog::describe (expected);
    }
}

TEST_P (TimeSectionTest, ModeButtonsChangeTheSwitchesAndCorrectThemAfterAMillisecond)
{
    for (const auto& c : buttonCases)
    {
        // The mode is set before the column is built, and pending updates are run so they never
        // reach the logs below.
        setMode (line(), c.before);
        TimeTypeSwitcherComponent column (&processor, upper());
        column.setBounds (0, 0, 64, 149);
        MessageLoop::runPastPendingUpdates();

        ParameterEventLog ms (*line().isMSParam), triplet (*line().isTripletParam);
        // Logs on the other line prove that clicking one line's buttons leaves the other
        // untouched.
        ParameterEventLog otherMs (*otherLine().isMSParam), otherTriplet (*otherLine().isTripletParam);

        auto* button = buttonFor (column, c.press);
        ASSERT_NE (button, nullptr);
        // Clicked at the button's centre in its own coordinates.
        Pointer (*button).click (button->getLocalBounds().getCentre().toFloat());

        EXPECT_TRUE (ms.matches (c.msAtPress)) << c.name << ", ms/step at the press: " << describe (ms.entries(), c.msAtPress);
        EXPECT_TRUE (triplet.matches (c.tripletAtPress))
            << c.name << ", triplet at the press: " << describe (triplet.entries(), c.tripletAtPress);

        // Cleared so the correction logs hold only what arrives after the click.
        ms.clear();
        triplet.clear();
        MessageLoop::runPastPendingUpdates();
        // An empty expectation matches at once, so cases with no correction do not wait; the
        // checks that follow report any mismatch.
        MessageLoop::runUntil ([&] { return ms.matches (c.msAfter) && triplet.matches (c.tripletAfter); }, soon);

        EXPECT_TRUE (ms.matches (c.msAfter)) << c.name << ", ms/step correction: " << describe (ms.entries(), c.msAfter);
        EXPECT_TRUE (triplet.matches (c.tripletAfter))
            << c.name << ", triplet correction: " << describe (triplet.entries(), c.tripletAfter);
        // The final states must agree with the case, whether they come from the press or from a
        // correction.
        EXPECT_EQ (line().isMSParam->get(), c.after.milliseconds) << c.name;
        EXPECT_EQ (line().isTripletParam->get(), c.after.triplet) << c.name;

        EXPECT_TRUE (otherMs.entries().empty() && otherTriplet.entries().empty()) << c.name << ": the other line was touched";
    }
}

namespace
{
    // Calls paint directly into a transparent image of the button's size, so the rendering ignores
    // visibility and children.
    juce::Image rendering (juce::Component& button)
    {
        juce::Image image (juce::Image::ARGB, button.getWidth(), button.getHeight(), true);
        juce::Graphics g (image);
        button.paint (g);
        return image;
    }

    // Images of different sizes are unequal; otherwise each pixel must match exactly.
    bool samePixels (const juce::Image& a, const juce::Image& b)
    {
        if (a.getBounds() != b.getBounds())
            return false;

        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;

        return true;
    }
}

// "MS" lights in milliseconds, "STEP" in steps, "TRIP" with the triplet: every lit button shows
// the same picture, every unlit one the other.
TEST_P (TimeSectionTest, ButtonsLightByTheirSwitch)
{
    TimeTypeSwitcherComponent column (&processor, upper());
    // Bounds are set so each button has its laid-out size before it is painted.
    column.setBounds (0, 0, 64, 149);
    std::vector<juce::Image> lit, unlit;

    // Three modes times three buttons make nine renderings: MS is lit once, STEP twice and TRIP
    // once, giving 4 lit and 5 unlit.
    for (const auto mode : { Mode { true, false }, Mode { false, false }, Mode { false, true } })
    {
        setMode (line(), mode);
        MessageLoop::runPastPendingUpdates();

        for (const auto press : { Press::ms, Press::step, Press::trip })
        {
            // STEP is lit whenever milliseconds is off, including with the triplet on.
            const auto on = press == Press::ms ? mode.milliseconds : press == Press::step ? ! mode.milliseconds : mode.triplet;
            (on ? lit : unlit).push_back (rendering (*buttonFor (column, press)));
        }
    }

    ASSERT_EQ (lit.size(), 4u);
    ASSERT_EQ (unlit.size(), 5u);

    for (const auto& image : lit)
        EXPECT_TRUE (samePixels (image, lit.front()));

    for (const auto& image : unlit)
        EXPECT_TRUE (samePixels (image, unlit.front()));

    // Lit and unlit pictures must differ, or the grouping above would prove nothing.
    EXPECT_FALSE (samePixels (lit.front(), unlit.front()));
}

// Automation that turns the triplet on while the line is in milliseconds is corrected while an
// editor is open, from whatever thread it arrives on; with no editor open nothing corrects it.
TEST_P (TimeSectionTest, AutomatedTripletIsCorrectedWhileTheEditorIsOpen)
{
    {
        // Scoped so the column is destroyed before the second half checks what happens without
        // one.
        setMode (line(), { true, false });
        TimeTypeSwitcherComponent column (&processor, upper());
        MessageLoop::runPastPendingUpdates();

        ParameterEventLog ms (*line().isMSParam);
        // Set on a thread of its own, as host automation would.
        std::thread automation ([this] { ProcessorTestSupport::setSwitch (line().isTripletParam, true); });
        automation.join();

        EXPECT_TRUE (MessageLoop::runUntil ([&] { return ! line().isMSParam->get(); }, soon));
        // The correction is a lone set, with no begin or end around it.
        EXPECT_TRUE (ms.matches ({ Entry::set (0.0f) })) << ParameterEventLog::describe (ms.entries());
        EXPECT_TRUE (line().isTripletParam->get());
    }

    // No editor component exists now, so the milliseconds switch stays on alongside the triplet.
    setMode (line(), { true, false });
    std::thread automation ([this] { ProcessorTestSupport::setSwitch (line().isTripletParam, true); });
    automation.join();
    MessageLoop::runPastPendingUpdates();
    EXPECT_TRUE (line().isMSParam->get());
}

// TRIP pressed in milliseconds: the knob pair then shows the step knob and the readout a step
// number with " T".
TEST_P (TimeSectionTest, KnobPairAndReadoutFollowTheMode)
{
    setMode (line(), { true, false });
    // Tempo 0.2 is the value the readout shows as "4", and "4 T" once the triplet is on.
    ProcessorTestSupport::setNormalised (line().tempoParam, 0.2f);
    TimeBlockComponent block (&processor, upper());
    block.setBounds (0, 0, 176, 149);

    auto* msKnob = findFirst<ScrollKnobComponent> (block);
    auto* stepKnob = findFirst<DividedScrollKnobComponent> (block);
    auto* readout = findFirst<TimeLabelComponent> (block);
    auto* trip = findFirst<TripletTimeButtonComponent> (block);
    ASSERT_TRUE (msKnob != nullptr && stepKnob != nullptr && readout != nullptr && trip != nullptr);

    EXPECT_TRUE (msKnob->isVisible());
    EXPECT_FALSE (stepKnob->isVisible());
    // Both knobs occupy the same place, with only one visible at a time.
    EXPECT_EQ (msKnob->getBounds(), stepKnob->getBounds());

    // TRIP from milliseconds turns the triplet on and, a millisecond later, the milliseconds
    // switch off.
    Pointer (*trip).click (trip->getLocalBounds().getCentre().toFloat());
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return stepKnob->isVisible() && readoutText (*readout) == "4 T"; }, soon))
        << readoutText (*readout);
    EXPECT_FALSE (msKnob->isVisible());
}

// Names the instances line1 for the upper line and line2 for the lower one.
INSTANTIATE_TEST_SUITE_P (BothLines, TimeSectionTest, testing::Values (true, false),
                          [] (const testing::TestParamInfo<bool>& info) { return info.param ? "line1" : "line2"; });
