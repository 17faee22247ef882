// A press the plug-in never sees released: the host closes the editor while the button is still
// held (a shortcut, a project switch), and the release comes after. Every gesture the press
// opened must still end at the host, or it keeps the parameter in touch or latch and may write
// over its automation until the next gesture.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedEditor.h"
#include "ExpectedParameters.h"
#include "HeardGestures.h"
#include "HostedEditor.h"
#include "HostedState.h"
#include "MessageLoop.h"
#include "support/ParameterEventLog.h"
#include "XTestPointer.h"

#include <optional>

namespace
{
    struct HeldControl
    {
        const char* name;
        const char* parameterId;
        float startValue; // set by the host before the editor opens
        juce::Point<int> grab; // in the editor's coordinates at the normal size
        juce::Point<int> move; // while held, before the editor closes
    };

    const HeldControl heldControls[] {
        { "line 1's FEED knob", "Upper_Feed", 0.0f, ExpectedEditor::LinePanels::upperFeedKnob.getCentre(), { 0, -20 } },
        { "the main WET/DRY fader cap", "Main_Mix", 1.0f, ExpectedEditor::MasterColumn::capAtTop, { 0, 20 } },
    };

    constexpr int moveSteps = 4;

    void closeWhileHeld (CheckContext& context, const HeldControl& control)
    {
        const auto index = ExpectedParameters::hostIndexOf (control.parameterId);
        context.expect (index >= 0, juce::String ("no parameter ") + control.parameterId);
        auto instance = context.createHostedInstance();

        if (instance == nullptr || index < 0)
            return;

        instance->prepareToPlay (44100.0, 512);
        instance->getParameters()[index]->setValueNotifyingHost (control.startValue);
        context.expect (HostedState::waitUntilPluginHolds (*instance, { control.parameterId }),
                        juce::String (control.name) + ": the plug-in does not hold the host's starting value");

        std::optional<HostedEditor> editor (std::in_place, *instance);
        XTestPointer pointer;
        context.expect (editor->isOpen(), "the editor has no window");
        context.expect (pointer.isAvailable(), "the X server has no XTest extension");

        if (editor->isOpen() && pointer.isAvailable())
        {
            ParameterEventLog recorder (instance->getParameters());

            pointer.moveTo (editor->getWindow(), control.grab);
            pointer.press();

            for (int step = 1; step <= moveSteps; ++step)
                pointer.moveTo (editor->getWindow(), control.grab + control.move * step / moveSteps);

            // The host closes the editor once the plug-in has the control in hand: the press began
            // a gesture and a move has changed the value.
            const auto held = [&]
            {
                return ParameterEventLog::gestures (recorder.entriesFor (index)).begins >= 1
                    && instance->getParameters()[index]->getValue() != control.startValue;
            };

            context.expect (MessageLoop::runUntil (held, MessageLoop::generousLimitMilliseconds),
                            juce::String (control.name) + ": the press and moves never reached the plug-in");

            editor.reset();
            pointer.release();
            HeardGestures::waitForEnds (recorder, index);

            // The release, which the plug-in no longer sees, must add nothing: a short while for a
            // stray end-edit to show.
            MessageLoop::runFor (MessageLoop::quietWindowMilliseconds);

            const auto heard = recorder.entriesFor (index);
            const auto gestures = ParameterEventLog::gestures (heard);
            const auto what = juce::String (control.name) + ", held while the editor closed: the host heard "
                + ParameterEventLog::describe (heard);
            context.expect (gestures.begins >= 1, what);
            context.expect (gestures.begins == gestures.ends && gestures.paired, what);
            context.expect (ParameterEventLog::gestures (recorder.entries()).paired,
                            juce::String (control.name) + ": the gestures of all parameters do not pair up: "
                                + ParameterEventLog::describe (recorder.entries()));
            context.note (juce::String (control.name) + ": " + juce::String (gestures.begins) + " begin-edit, "
                          + juce::String (gestures.ends) + " end-edit, "
                          + juce::String ((int) heard.size() - gestures.begins - gestures.ends) + " values");
        }

        editor.reset();
        instance->releaseResources();
    }
}

void checkGestureClosedWithEditor (CheckContext& context)
{
    for (const auto& control : heldControls)
        closeWhileHeld (context, control);
}
