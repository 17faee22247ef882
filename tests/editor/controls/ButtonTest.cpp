// The lamp switches and the two symbol buttons under real mouse events.

#include <gtest/gtest.h>

#include "editor/controls/AutoGainButton.h"
#include "editor/controls/BigBypassButton.h"
#include "editor/controls/ByPassComponent.h"
#include "editor/controls/EqShapeButton.h"
#include "editor/controls/PanShapeButton.h"
#include "editor/controls/PanSwitch.h"
#include "support/ControlTestSupport.h"
#include "support/ProcessorTestSupport.h"

#include <functional>

using namespace ControlTestSupport;
using Button = Pointer::Button;

namespace
{
    // One scripted case: the parameter is set to startValue, the actions run on a fresh component,
    // and the parameter's logged events must equal expected.
    struct ButtonCase
    {
        const char* name;
        float startValue; // normalised
        std::vector<Action> actions;
        std::vector<Entry> expected;
    };

    // One control type with its factory, the parameter it writes, the bounds it is laid out at and
    // the cases run against it; the pixel positions in the cases are worked out from these bounds.
    struct ButtonUnderTest
    {
        const char* name;
        // Builds the control on the processor's parameters; it is called once per case.
        std::function<std::unique_ptr<juce::Component> (AmbrelAudioProcessor&)> make;
        // Returns the parameter the control writes, the one whose events are logged.
        std::function<juce::AudioProcessorParameter&(AmbrelAudioProcessor&)> parameter;
        juce::Rectangle<int> bounds;
        std::vector<ButtonCase> cases;
    };

    // Gives only the press: every case lists its release separately, so that a case can choose
    // where the release lands.
    Action clickAt (float x, float y)
    {
        return Action::press (x, y);
    }

    std::vector<ButtonUnderTest> buttonsUnderTest()
    {
        // An accepted press and its release give one gesture around a single write of `to`.
        const auto toggled = [] (float to) { return std::vector<Entry> { Entry::begin(), Entry::set (to), Entry::end() }; };
        // An empty log: a press outside the hit area writes nothing and opens no gesture, and its
        // release ends none.
        const std::vector<Entry> nothing;

        // The master lamps count presses within x 0.342-0.675 and y 0.435-0.725 of their size.
        const auto masterLampCases = [&] (float off, float on)
        {
            // With the 500 by 100 bounds used below, the area is x 171 to 337.5 and y 43.5 to
            // 72.5: so x 171 and 337 are in, 170 and 338 out, y 43 falls above it, y 72 is still
            // inside and the caption at y 10 misses it.
            return std::vector<ButtonCase> {
                { "(171, 50) toggles", off, { clickAt (171, 50), Action::release() }, toggled (on) },
                { "(170, 50) does nothing, nor does its release", off, { clickAt (170, 50), Action::release() }, nothing },
                { "(250, 43) does nothing", off, { clickAt (250, 43), Action::release() }, nothing },
                { "(337, 72) is inside the far corner", off, { clickAt (337, 72), Action::release() }, toggled (on) },
                { "(338, 50) is past the right edge", off, { clickAt (338, 50), Action::release() }, nothing },
                { "the caption above the lamp", off, { clickAt (250, 10), Action::release() }, nothing },
                { "right button toggles too", off, { Action::press (250, 50, Button::right), Action::release() }, toggled (on) },
                { "released far outside still ends the gesture",
                  off,
                  { clickAt (250, 50), Action::releaseAt (-200, 400) },
                  toggled (on) },
                { "two presses go there and back",
                  off,
                  { clickAt (250, 50), Action::release(), clickAt (250, 50), Action::release() },
                  { Entry::begin(), Entry::set (on), Entry::end(), Entry::begin(), Entry::set (off), Entry::end() } },
            };
        };

        // Both master lamps share the cases, AutoGainButton starting on and turned off,
        // BigBypassButton the reverse. The line lamps at 200 by 100 take x 83.4 to 114.6 and y
        // 41.4 to 86.2, so x 84 is in while x 83 and y 87 are out, and the start values 0.3 and
        // 0.5 show that 0.5 already counts as on. The pan switch at 100 by 100 takes 20 up to 80
        // on both axes. The shape buttons step from the state nearest their value, wrapping to the
        // first after the last.
        return {
            { "AutoGainButton",
              [] (AmbrelAudioProcessor& p) { return std::make_unique<AutoGainButton> (&p); },
              [] (AmbrelAudioProcessor& p) -> juce::AudioProcessorParameter& { return *p.isAutogainParam; },
              { 0, 0, 500, 100 },
              masterLampCases (1.0f, 0.0f) },
            { "BigBypassButton",
              [] (AmbrelAudioProcessor& p) { return std::make_unique<BigBypassButton> (&p); },
              [] (AmbrelAudioProcessor& p) -> juce::AudioProcessorParameter& { return *p.mainIsBypassParam; },
              { 0, 0, 500, 100 },
              masterLampCases (0.0f, 1.0f) },
            // Line lamps: x 0.417-0.573, y 0.414-0.862.
            { "ByPassComponent (line 2)",
              [] (AmbrelAudioProcessor& p) { return std::make_unique<ByPassComponent> (&p, false); },
              [] (AmbrelAudioProcessor& p) -> juce::AudioProcessorParameter& { return *p.lowerIsBypassParam; },
              { 0, 0, 200, 100 },
              { { "the lamp's middle", 0.0f, { clickAt (100, 60), Action::release() }, toggled (1.0f) },
                { "(84, 50) is just inside", 0.0f, { clickAt (84, 50), Action::release() }, toggled (1.0f) },
                { "(83, 50) is just outside", 0.0f, { clickAt (83, 50), Action::release() }, nothing },
                { "(100, 87) is below the box", 0.0f, { clickAt (100, 87), Action::release() }, nothing },
                { "the caption", 0.0f, { clickAt (100, 20), Action::release() }, nothing },
                { "a value of 0.3 counts as off", 0.3f, { clickAt (100, 60), Action::release() }, toggled (1.0f) },
                { "a value of 0.5 counts as on", 0.5f, { clickAt (100, 60), Action::release() }, toggled (0.0f) } } },
            { "ByPassComponent (line 1)",
              [] (AmbrelAudioProcessor& p) { return std::make_unique<ByPassComponent> (&p, true); },
              [] (AmbrelAudioProcessor& p) -> juce::AudioProcessorParameter& { return *p.upperIsBypassParam; },
              { 0, 0, 200, 100 },
              { { "the lamp's middle", 0.0f, { clickAt (100, 60), Action::release() }, toggled (1.0f) } } },
            // The pan switch: x and y 0.2-0.8.
            { "PanSwitch",
              [] (AmbrelAudioProcessor& p) { return std::make_unique<PanSwitch> (p.upperPanEQShapeParam); },
              [] (AmbrelAudioProcessor& p) -> juce::AudioProcessorParameter& { return *p.upperPanEQShapeParam; },
              { 0, 0, 100, 100 },
              { { "(20, 20) is the box's corner", 1.0f, { clickAt (20, 20), Action::release() }, toggled (0.0f) },
                { "(79, 79) is inside the opposite corner", 1.0f, { clickAt (79, 79), Action::release() }, toggled (0.0f) },
                { "(80, 50): 0.8 divided in single precision lies just past the box",
                  1.0f,
                  { clickAt (80, 50), Action::release() },
                  nothing },
                { "(19, 50) is outside", 1.0f, { clickAt (19, 50), Action::release() }, nothing },
                { "(50, 81) is outside", 1.0f, { clickAt (50, 81), Action::release() }, nothing },
                { "released far outside still ends the gesture",
                  0.0f,
                  { clickAt (50, 50), Action::releaseAt (900, -30) },
                  toggled (1.0f) } } },
            // Cycle buttons count a press anywhere.
            { "EqShapeButton",
              [] (AmbrelAudioProcessor& p) { return std::make_unique<EqShapeButton> (p.upperFreqEQShapeParam); },
              [] (AmbrelAudioProcessor& p) -> juce::AudioProcessorParameter& { return *p.upperFreqEQShapeParam; },
              { 0, 0, 46, 46 },
              { { "four presses from off: low-pass, peak, high-pass, off",
                  0.0f,
                  { clickAt (23, 23), Action::release(), clickAt (0, 0), Action::release(), clickAt (45, 45), Action::release(),
                    Action::press (23, 23, Button::right), Action::release() },
                  { Entry::begin(), Entry::set (1.0f / 3.0f), Entry::end(), Entry::begin(), Entry::set (2.0f / 3.0f),
                    Entry::end(), Entry::begin(), Entry::set (1.0f), Entry::end(), Entry::begin(), Entry::set (0.0f),
                    Entry::end() } },
                { "plain 2.4 is peak and steps to high-pass",
                  2.4f / 3.0f,
                  { clickAt (23, 23), Action::release() },
                  toggled (1.0f) },
                { "plain 2.5 is high-pass and steps to off",
                  2.5f / 3.0f,
                  { clickAt (23, 23), Action::release() },
                  toggled (0.0f) },
                { "plain 0.49 is off and steps to low-pass",
                  0.49f / 3.0f,
                  { clickAt (23, 23), Action::release() },
                  toggled (1.0f / 3.0f) },
                { "released far outside still ends the gesture",
                  0.0f,
                  { clickAt (23, 23), Action::releaseAt (-50, -50) },
                  toggled (1.0f / 3.0f) } } },
            { "PanShapeButton",
              [] (AmbrelAudioProcessor& p) { return std::make_unique<PanShapeButton> (p.lowerPanShapeParam); },
              [] (AmbrelAudioProcessor& p) -> juce::AudioProcessorParameter& { return *p.lowerPanShapeParam; },
              { 0, 0, 46, 46 },
              { { "three presses from sine: square, ramp, sine",
                  0.0f,
                  { clickAt (23, 23), Action::release(), clickAt (23, 23), Action::release(), clickAt (23, 23),
                    Action::release() },
                  { Entry::begin(), Entry::set (0.5f), Entry::end(), Entry::begin(), Entry::set (1.0f), Entry::end(),
                    Entry::begin(), Entry::set (0.0f), Entry::end() } },
                { "normalised 0.25 (plain 0.5) is square and steps to ramp",
                  0.25f,
                  { clickAt (23, 23), Action::release() },
                  toggled (1.0f) },
                { "normalised 0.24 is sine and steps to square",
                  0.24f,
                  { clickAt (23, 23), Action::release() },
                  toggled (0.5f) } } },
        };
    }
}

// One processor serves every case, so each case first sets its own start value; the log is
// attached only afterwards, so that setup write is not counted, and a new component is made and
// sized for each case.
TEST (Buttons, HitAreasAndSteps)
{
    AmbrelAudioProcessor processor;

    for (const auto& button : buttonsUnderTest())
    {
        for (const auto& buttonCase : button.cases)
        {
            auto& parameter = button.parameter (processor);
            ProcessorTestSupport::setNormalised (&parameter, buttonCase.startValue);

            auto component = button.make (processor);
            component->setBounds (button.bounds);

            ParameterEventLog log (parameter);
            Pointer pointer (*component);
            // Plays the case's presses and releases through this pointer, in order.
            perform (pointer, buttonCase.actions);

            // On failure, prints the button, the case and both logs, described the same way.
            EXPECT_TRUE (log.matches (buttonCase.expected))
                << button.name << ", " << buttonCase.name << ": got " << ParameterEventLog::describe (log.entries())
                << ", expected " << ParameterEventLog::describe (buttonCase.expected);
        }
    }
}

// What a cycle button shows is the state nearest its value: the same picture as the exact state.
TEST (Buttons, CycleButtonsShowTheNearestState)
{
    // EqShapeButton holds plain 0 to 3, normalised as plain divided by 3, and shows the nearest
    // whole state: 2.4 is nearest 2, 2.5 goes to 3 and 0.49 to 0. Each button is compared with a
    // reference on the lower parameter set to an exact state.
    AmbrelAudioProcessor processor;

    // The plain value the upper button shows, a state it should look like, and one it should not.
    struct Shown
    {
        float plain;
        float sameAsPlain;
        float unlikePlain;
    };

    for (const auto& shown : { Shown { 2.4f, 2.0f, 3.0f }, Shown { 2.5f, 3.0f, 2.0f }, Shown { 0.49f, 0.0f, 1.0f } })
    {
        // The upper value is set before the button is built, while the reference's value changes
        // only afterwards, so the comparison relies on the reference drawing from its parameter's
        // current value.
        ProcessorTestSupport::setPlain (processor.upperFreqEQShapeParam, shown.plain);
        EqShapeButton button (processor.upperFreqEQShapeParam);
        EqShapeButton reference (processor.lowerFreqEQShapeParam);
        // Equal bounds, so the two pictures can match pixel for pixel.
        button.setBounds (0, 0, 46, 46);
        reference.setBounds (0, 0, 46, 46);

        ProcessorTestSupport::setPlain (processor.lowerFreqEQShapeParam, shown.sameAsPlain);
        EXPECT_TRUE (samePicture (button, reference)) << "EQ shape " << shown.plain << " should look like " << shown.sameAsPlain;

        ProcessorTestSupport::setPlain (processor.lowerFreqEQShapeParam, shown.unlikePlain);
        EXPECT_FALSE (samePicture (button, reference))
            << "EQ shape " << shown.plain << " should not look like " << shown.unlikePlain;
    }

    // Normalised 0.25 on the pan shape is plain 0.5, which shows as square, plain 1; the 0.24 of
    // the step cases is plain 0.48 and stays sine.
    ProcessorTestSupport::setNormalised (processor.upperPanShapeParam, 0.25f);
    PanShapeButton pan (processor.upperPanShapeParam);
    PanShapeButton reference (processor.lowerPanShapeParam);
    pan.setBounds (0, 0, 46, 46);
    reference.setBounds (0, 0, 46, 46);

    // Plain 1 on the reference is square and plain 0 is sine.
    ProcessorTestSupport::setPlain (processor.lowerPanShapeParam, 1.0f);
    EXPECT_TRUE (samePicture (pan, reference)) << "pan shape 0.5 should look like square";
    ProcessorTestSupport::setPlain (processor.lowerPanShapeParam, 0.0f);
    EXPECT_FALSE (samePicture (pan, reference)) << "pan shape 0.5 should not look like sine";
}

// The lit picture exactly while the parameter counts as on.
TEST (Buttons, LampsShowTheirSwitch)
{
    AmbrelAudioProcessor processor;

    // The two line lamps have the same caption and pictures: they look alike exactly when
    // their switches agree.
    ByPassComponent upperBypass (&processor, true);
    ByPassComponent lowerBypass (&processor, false);
    upperBypass.setBounds (0, 0, 80, 60);
    lowerBypass.setBounds (0, 0, 80, 60);

    // The upper switch stays on throughout, so the pictures match only while the lower switch is
    // on too.
    ProcessorTestSupport::setSwitch (processor.upperIsBypassParam, true);
    ProcessorTestSupport::setSwitch (processor.lowerIsBypassParam, true);
    EXPECT_TRUE (samePicture (upperBypass, lowerBypass));
    ProcessorTestSupport::setSwitch (processor.lowerIsBypassParam, false);
    EXPECT_FALSE (samePicture (upperBypass, lowerBypass));

    // The pan switches take only their parameter, so at equal 66 by 46 bounds their pictures
    // differ only by the switch values.
    PanSwitch upperPan (processor.upperPanEQShapeParam);
    PanSwitch lowerPan (processor.lowerPanEQShapeParam);
    upperPan.setBounds (0, 0, 66, 46);
    lowerPan.setBounds (0, 0, 66, 46);

    ProcessorTestSupport::setSwitch (processor.upperPanEQShapeParam, true);
    ProcessorTestSupport::setSwitch (processor.lowerPanEQShapeParam, true);
    EXPECT_TRUE (samePicture (upperPan, lowerPan));
    // The same threshold as in the line lamp step cases, where a start of 0.5 is turned off and
    // 0.3 turned on.
    ProcessorTestSupport::setNormalised (processor.lowerPanEQShapeParam, 0.5f);
    EXPECT_TRUE (samePicture (upperPan, lowerPan)) << "0.5 counts as on";
    ProcessorTestSupport::setNormalised (processor.lowerPanEQShapeParam, 0.49f);
    EXPECT_FALSE (samePicture (upperPan, lowerPan)) << "0.49 counts as off";
}
