/*
 * Checks the editor's value readout through real parameter gestures. Beginning a gesture starts a
 * 5 ms timer, and each tick writes the worded value of the parameter that gestured last. A value
 * change outside a gesture leaves the text alone, and ending any gesture stops the timer while
 * keeping the last text. The four time and tempo parameters never start the timer. The readout's
 * first text names the highest preset slot switched on when the editor opens. The EditorTest
 * fixture supplies the processor, the editor, readout(), openEditor(), closeEditor() and
 * slotSwitch().
 */
#include "PresetEditorFixture.h"

#include "editor/NumberFont.h"

#include <set>

namespace
{
    using Line = AmbrelAudioProcessor::Line;
    using ParameterOf = juce::RangedAudioParameter* (*) (AmbrelAudioProcessor&);

    // How a case's value reaches the parameter: plain values go through the parameter's own
    // convertTo0to1 first, and normalised values are passed to setValueNotifyingHost as they are.
    enum class Given
    {
        plain,
        normalised
    };

    // One gesture on one parameter: the value it holds, and the text the readout shows for it.
    // "(unchanged)" means the readout keeps the text it had before the gesture.
    struct ReadoutCase
    {
        const char* parameterId;
        Given given;
        float value;
        const char* text;
    };

    // Matched by its text, not by pointer; a case carrying it expects the readout to still show
    // "BEFORE" after the tick.
    constexpr const char* unchanged = "(unchanged)";

    // Worked readings from the cases: normalised main pan 0.75 is 0.25 above centre, shown as R:
    // 50 (0.25 × 200), and 0.494 shows L: 1. A plain EQ rate of 1.5 and one of 2 both read 15/16.
    // Main mix 0.804 shows 80 %, and a normalised Upper_Freq of 0.9 leaves the text unchanged.
    const ReadoutCase readoutCases[] = {
        { "Upper_is_MS", Given::plain, 1.0f, "1.  MS: IS ON" },
        { "Upper_is_MS", Given::plain, 0.0f, "1.  STEP: IS ON" },
        { "Lower_is_MS", Given::plain, 0.0f, "2.  STEP: IS ON" },
        { "Upper_is_Triple", Given::plain, 0.0f, "1. TRIPLET:  IS OFF" },
        { "Lower_is_Triplet", Given::plain, 1.0f, "2. TRIPLET:  IS ON" },
        { "Upper_Feed", Given::plain, 0.5f, "1. FEEDBACK: 0.50" },
        { "Lower_Feed", Given::plain, 0.9f, "2. FEEDBACK: 0.90" },
        { "Lower_Feed", Given::plain, 0.01f, "2. FEEDBACK: 0.01" },
        { "Upper_Delay_Wet", Given::plain, 0.25f, "1. DELAY MIX: 25%" },
        { "Lower_Delay_Wet", Given::plain, 0.5f, "2. DELAY MIX: 50%" },
        { "Upper_Freq_EQShape", Given::plain, 2.0f, "1. EQ SHAPE:  PEAK" },
        { "Upper_Freq_EQShape", Given::plain, 1.0f, "1. EQ SHAPE:  LOWPASS" },
        { "Lower_Freq_EQShape", Given::plain, 3.0f, "2. EQ SHAPE:  HIGHPASS" },
        { "Lower_Freq_EQShape", Given::plain, 0.0f, "2. EQ SHAPE:  IS OFF" },
        { "Upper_Freq", Given::normalised, 0.8f, "1. FREQ:  7KHZ - 14KHZ" },
        { "Upper_Freq", Given::normalised, 1.0f, "1. FREQ:  400HZ - 14KHZ" },
        { "Upper_Freq", Given::normalised, 0.9f, unchanged },
        { "Lower_Freq", Given::normalised, 0.0f, "2. FREQ:  300HZ - 1.5KHZ" },
        { "Lower_Freq", Given::normalised, 0.2f, "2. FREQ:  500HZ - 3KHZ" },
        { "Lower_Freq", Given::normalised, 0.4f, "2. FREQ:  1.8KHZ - 4.5KHZ" },
        { "Lower_Freq", Given::normalised, 0.6f, "2. FREQ:  5KHZ - 9KHZ" },
        { "Upper_Freq_Level", Given::plain, 0.0f, "1. EQ RATE: IS OFF" },
        { "Upper_Freq_Level", Given::plain, 0.3f, "1. EQ RATE: 2" },
        { "Upper_Freq_Level", Given::plain, 1.0f, "1. EQ RATE: 1" },
        { "Upper_Freq_Level", Given::plain, 1.5f, "1. EQ RATE: 15/16" },
        { "Upper_Freq_Level", Given::plain, 2.0f, "1. EQ RATE: 15/16" },
        { "Upper_Freq_Level", Given::plain, 16.0f, "1. EQ RATE: 1/16" },
        { "Lower_Freq_Level", Given::plain, 8.0f, "2. EQ RATE: 9/16" },
        { "Upper_Rate", Given::normalised, 0.5f, "1. EQ LEVEL: 0.50" },
        { "Lower_Rate", Given::normalised, 1.0f, "2. EQ LEVEL: 1.00" },
        { "Upper_Main_Pan", Given::normalised, 0.5f, "1. MAIN PAN:  CENTER" },
        { "Upper_Main_Pan", Given::normalised, 0.504f, "1. MAIN PAN:  CENTER" },
        { "Upper_Main_Pan", Given::normalised, 0.51f, "1. MAIN PAN:  R: 2" },
        { "Upper_Main_Pan", Given::normalised, 0.75f, "1. MAIN PAN:  R: 50" },
        { "Upper_Main_Pan", Given::normalised, 0.0f, "1. MAIN PAN:  L: 100" },
        { "Lower_Main_Pan", Given::normalised, 1.0f, "2. MAIN PAN:  R: 100" },
        { "Lower_Main_Pan", Given::normalised, 0.494f, "2. MAIN PAN:  L: 1" },
        { "Upper_Pan_EQShape", Given::plain, 1.0f, "1. AUTOPAN:  IS ON" },
        { "Lower_Pan_EQShape", Given::plain, 0.0f, "2. AUTOPAN:  IS OFF" },
        { "Upper_Pan_Shape", Given::plain, 0.0f, "1. PAN SHAPE:  SIN" },
        { "Upper_Pan_Shape", Given::plain, 1.0f, "1. PAN SHAPE:  SQUARE" },
        { "Lower_Pan_Shape", Given::plain, 2.0f, "2. PAN SHAPE:  RAMP" },
        { "Upper_Pan_Level", Given::plain, 0.0f, "1. PAN RATE: 2" },
        { "Upper_Pan_Level", Given::plain, 0.5f, "1. PAN RATE: 1" },
        { "Lower_Pan_Level", Given::plain, 16.0f, "2. PAN RATE: 1/16" },
        { "Upper_Shape", Given::plain, 0.25f, "1. PAN LEVEL: 0.25" },
        { "Lower_Shape", Given::plain, 1.0f, "2. PAN LEVEL: 1.00" },
        { "Upper_Ambient", Given::plain, 0.4f, "1. AMBIENT: 40%" },
        { "Lower_Ambient", Given::plain, 0.0f, "2. AMBIENT: 0%" },
        { "Upper_Type", Given::plain, 5.0f, "1. AMB TYPE: OPERA HALL" },
        { "Upper_Type", Given::plain, 1.0f, "1. AMB TYPE: PLATE" },
        { "Upper_Type", Given::plain, 2.0f, "1. AMB TYPE: LARGE HALL" },
        { "Upper_Type", Given::plain, 3.0f, "1. AMB TYPE: GIANT HALL" },
        { "Lower_Type", Given::plain, 4.0f, "2. AMB TYPE: LUCENT" },
        { "Lower_Type", Given::plain, 6.0f, "2. AMB TYPE: SWEEP" },
        { "Lower_Type", Given::plain, 7.0f, "2. AMB TYPE: BUZZ" },
        { "Lower_Type", Given::plain, 8.0f, "2. AMB TYPE: CRATE" },
        { "Upper_Mix", Given::plain, 1.0f, "1. CHAIN MIX: 100%" },
        { "Lower_Mix", Given::plain, 0.33f, "2. CHAIN MIX: 33%" },
        { "Upper_is_Bypass", Given::plain, 0.0f, "1. CHAIN BYPASS:  IS OFF" },
        { "Lower_is_Bypass", Given::plain, 1.0f, "2. CHAIN BYPASS:  IS ON" },
        { "Main_is_Bypass", Given::plain, 1.0f, "MAIN BYPASS:  IS ON" },
        { "Main_Mix", Given::plain, 0.804f, "MAIN MIX: 80%" },
        { "Main_Mix", Given::plain, 0.0f, "MAIN MIX: 0%" },
        { "is_Autogain", Given::plain, 0.0f, "AUTOGAIN:  IS OFF" },
        { "is_Autogain", Given::plain, 1.0f, "AUTOGAIN:  IS ON" },
        // A slot switch's gesture (a press on the preset panel) leaves the panel's text alone.
        { "preset_0", Given::plain, 1.0f, unchanged },
        { "preset_1", Given::plain, 1.0f, unchanged },
        { "preset_2", Given::plain, 1.0f, unchanged },
        { "preset_3", Given::plain, 1.0f, unchanged },
        { "preset_4", Given::plain, 1.0f, unchanged },
        { "preset_5", Given::plain, 1.0f, unchanged },
        { "preset_6", Given::plain, 1.0f, unchanged },
        { "preset_7", Given::plain, 1.0f, unchanged },
        { "preset_9", Given::plain, 1.0f, unchanged },
    };

    // Linear search over every processor parameter, keeping only ranged ones and matching on
    // paramID; returns nullptr when no id matches, which each test asserts against before use.
    juce::RangedAudioParameter* parameterWithId (AmbrelAudioProcessor& processor, const juce::String& id)
    {
        for (auto* parameter : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter); ranged != nullptr && ranged->paramID == id)
                return ranged;

        return nullptr;
    }
}

class ValueReadout : public EditorTest
{
protected:
    // The readout component the editor owns; each test's fixture opens a fresh editor.
    PluginValueLabel& label() const { return *editor->valueLabel; }

    // Plain example: Upper_Freq_Level at 16 is mapped into 0..1 by that parameter's range before
    // notifying, so the readout sees the same value a host would send.
    void setGiven (juce::RangedAudioParameter& parameter, Given given, float value)
    {
        parameter.setValueNotifyingHost (given == Given::plain ? parameter.convertTo0to1 (value) : value);
    }
};

TEST_F (ValueReadout, ShowsEachParameterAsWordedWhileItsGestureRuns)
{
    std::set<juce::String> covered;

    for (const auto& c : readoutCases)
    {
        // Names the parameter and value in any failure, since one test runs every case.
        SCOPED_TRACE (juce::String (c.parameterId) + " at " + juce::String (c.value));
        auto* parameter = parameterWithId (*processor, c.parameterId);
        ASSERT_NE (parameter, nullptr);
        // The set counts repeated ids once: 37 control ids plus the nine preset switches give the
        // 46 checked after the loop.
        covered.insert (c.parameterId);

        // Known text before each case, so both "no change" and "changed" can be told apart.
        label().setText ("BEFORE");
        setGiven (*parameter, c.given, c.value);
        EXPECT_EQ (readout(), "BEFORE") << "a value change outside a gesture moved the readout";

        // Beginning a gesture must start the readout's timer at a 5 ms interval.
        parameter->beginChangeGesture();
        EXPECT_TRUE (label().isTimerRunning());
        EXPECT_EQ (label().getTimerInterval(), 5);
        // No message loop runs here, so one tick is delivered by calling the timer callback
        // directly.
        label().timerCallback();
        const auto expected = juce::String (c.text) == unchanged ? juce::String ("BEFORE") : juce::String (c.text);
        EXPECT_EQ (readout(), expected);

        parameter->endChangeGesture();
        EXPECT_FALSE (label().isTimerRunning());
        // Ending the gesture stops the timer but must not clear or rewrite the text.
        EXPECT_EQ (readout(), expected) << "the last text must stay after the gesture";
    }

    // Every parameter the readout listens to, and none of the four time parameters.
    EXPECT_EQ (covered.size(), (size_t) 46);
}

TEST_F (ValueReadout, IgnoresTheTimeAndTempoParameters)
{
    // All four ids must exist; each is driven through a full gesture with a value change inside
    // it.
    for (auto* id : { "Upper_Time", "Lower_Time", "Upper_Tempo", "Lower_Tempo" })
    {
        auto* parameter = parameterWithId (*processor, id);
        ASSERT_NE (parameter, nullptr);
        label().setText ("BEFORE");
        parameter->beginChangeGesture();
        // No timer at the gesture's start, so nothing can ever write the readout for these ids.
        EXPECT_FALSE (label().isTimerRunning()) << id;
        parameter->setValueNotifyingHost (0.3f);
        parameter->endChangeGesture();
        EXPECT_EQ (readout(), "BEFORE") << id;
    }
}

// Two overlapping gestures: the readout tracks feed on each tick, then switches to mix as soon as
// mix's gesture begins.
TEST_F (ValueReadout, FollowsTheValueOnEveryTickAndTheLatestGestureTakesOver)
{
    auto& feed = *processor->upperFeedParam;
    auto& mix = *processor->mainMixParam;

    feed.beginChangeGesture();
    setGiven (feed, Given::plain, 0.3f);
    label().timerCallback();
    EXPECT_EQ (readout(), "1. FEEDBACK: 0.30");
    setGiven (feed, Given::plain, 0.7f);
    label().timerCallback();
    EXPECT_EQ (readout(), "1. FEEDBACK: 0.70");

    mix.beginChangeGesture();
    setGiven (mix, Given::plain, 0.42f);
    label().timerCallback();
    EXPECT_EQ (readout(), "MAIN MIX: 42%");

    // The first gesture to end stops the readout, whichever it was.
    feed.endChangeGesture();
    EXPECT_FALSE (label().isTimerRunning());
    // With the timer stopped, this change reaches no tick, so the readout keeps 42 %.
    setGiven (mix, Given::plain, 0.9f);
    EXPECT_EQ (readout(), "MAIN MIX: 42%");
    // Closes mix's gesture so the parameter is not left mid-gesture.
    mix.endChangeGesture();
}

// With the fixture's start state the readout shows slot 1. The editor is closed before the
// switches change because the first text is read when an editor opens.
TEST_F (ValueReadout, StartsWithTheActiveSlotTheHighestWhenSeveralAreOn)
{
    EXPECT_EQ (readout(), "ACTIVE PRESET: 1");
    closeEditor();

    struct Start
    {
        std::vector<int> slotsOn;
        const char* text;
    };
    // With slots 2 and 7 on, the higher one, 7, is shown; with none on, the text is empty.
    const Start starts[] = { { { 4 }, "ACTIVE PRESET: 4" }, { { 2, 7 }, "ACTIVE PRESET: 7" }, { {}, "" } };

    for (const auto& start : starts)
    {
        // Every switch is cleared first so the previous start's slots do not carry over; plain
        // setValue changes the value without a host notification.
        for (int slot = 1; slot <= 9; ++slot)
            static_cast<juce::AudioProcessorParameter&> (slotSwitch (slot)).setValue (0.0f);

        for (auto slot : start.slotsOn)
            static_cast<juce::AudioProcessorParameter&> (slotSwitch (slot)).setValue (1.0f);

        openEditor();
        EXPECT_EQ (readout(), start.text);
        closeEditor();
    }
}

TEST_F (ValueReadout, LaysItsTextInsideTheFrameInTheDigitFont)
{
    // At the fixture's size the readout frame is 181 × 31 at (513, 85).
    ASSERT_EQ (label().getBounds(), juce::Rectangle<int> (513, 85, 181, 31));

    auto* text = dynamic_cast<juce::Label*> (label().getChildComponent (0));
    ASSERT_NE (text, nullptr);
    // The text is inset 5 px on the left and is 175 px wide, so it ends 1 px short of the frame's
    // right edge.
    EXPECT_EQ (text->getBounds(), juce::Rectangle<int> (5, 0, 175, 31));
    // Font height tracks the frame: 0.43 × 31 ≈ 13.33.
    EXPECT_FLOAT_EQ (text->getFont().getHeight(), 0.43f * 31.0f);
    EXPECT_EQ (text->getFont().getTypefaceName(), NumberFont::getFont().getTypefaceName());
    EXPECT_EQ (text->findColour (juce::Label::textColourId), juce::Colour (0xffff0000));
    bool clicksOnText = true, clicksOnChildren = true;
    text->getInterceptsMouseClicks (clicksOnText, clicksOnChildren);
    // The text label takes no clicks for itself or its children, so a press on it falls through to
    // the readout component.
    EXPECT_FALSE (clicksOnText || clicksOnChildren);
}
