// The master column under the real pointer, through the host: a drag on the dry/wet fader's cap
// and clicks on the main BYPASS lamp reach the host as begin-edit, perform-edit and end-edit of
// "Main_Mix" and "Main_is_Bypass" with the values the controls set.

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

#include <cmath>

namespace
{

    // At the normal size the column is (1026, 125, 120, 347); the BYPASS lamp counts presses in
    // x 0.342-0.675, y 0.435-0.725 of its (0, 0, 120, 69).
    const juce::Point<int> capAtTop = ExpectedEditor::MasterColumn::capAtTop;
    const juce::Point<int> bypassLamp { 1026 + 60, 125 + 40 };
    constexpr int dragDown = 80;

    // The cap's top after the drag is -8 + 80 = 72; the value there is 1 - (72 + 8.2) / 175.2.
    const float valueAfterDrag = (float) (1.0 - (72.0 + 0.2 * 41) / (208 - 41 + 0.2 * 41));

    void setFromHost (juce::AudioProcessorParameter& parameter, float value)
    {
        parameter.setValueNotifyingHost (value);
    }
}

void checkMasterColumnPointer (CheckContext& context)
{
    const auto mixIndex = ExpectedParameters::hostIndexOf ("Main_Mix");
    const auto bypassIndex = ExpectedParameters::hostIndexOf ("Main_is_Bypass");
    context.expect (mixIndex >= 0 && bypassIndex >= 0, "Main_Mix or Main_is_Bypass is not among the expected parameters");

    auto instance = context.createHostedInstance();

    if (instance == nullptr || mixIndex < 0 || bypassIndex < 0)
        return;

    instance->prepareToPlay (44100.0, 512);
    auto& mix = *instance->getParameters()[mixIndex];
    auto& bypass = *instance->getParameters()[bypassIndex];

    // The host sets the starting values, so the cap stands at the top and the lamp is off.
    setFromHost (mix, 1.0f);
    setFromHost (bypass, 0.0f);
    context.expect (HostedState::waitUntilPluginHolds (*instance, { "Main_Mix", "Main_is_Bypass" }),
                    "the plug-in does not hold the host's starting values");

    HostedEditor editor (*instance);
    XTestPointer pointer;
    context.expect (editor.isOpen(), "the editor has no window");
    context.expect (pointer.isAvailable(), "the X server has no XTest extension");

    if (! editor.isOpen() || ! pointer.isAvailable())
        return;

    ParameterEventLog recorder (instance->getParameters());

    // The cap, grabbed in the middle of its picture and pulled 80 pixels down in ten moves.
    pointer.drag (editor.getWindow(), capAtTop, capAtTop + juce::Point<int> (0, dragDown));
    HeardGestures::waitForEnds (recorder, mixIndex);

    // Nothing may follow the gesture's end: a short while for a stray value to show.
    MessageLoop::runFor (MessageLoop::quietWindowMilliseconds);

    const auto mixEvents = recorder.entriesFor (mixIndex);
    context.expect (ParameterEventLog::isOneGesture (mixEvents),
                    "the drag: the host heard " + ParameterEventLog::describe (mixEvents));

    if (ParameterEventLog::isOneGesture (mixEvents))
    {
        context.expectNear (mixEvents[1].value, 1.0, 1.0e-6, "the value the press sends again");
        context.expectNear (mixEvents[mixEvents.size() - 2].value, valueAfterDrag, 1.0e-4, "the value at the end of the drag");

        for (size_t i = 2; i + 1 < mixEvents.size(); ++i)
            context.expect (mixEvents[i].value <= mixEvents[i - 1].value,
                            "the value rises during a downward drag: " + ParameterEventLog::describe (mixEvents));
    }

    context.note ("the drag sent " + juce::String ((int) mixEvents.size() - 2) + " values, the last "
                  + juce::String (mixEvents.size() > 2 ? mixEvents[mixEvents.size() - 2].value : -1.0f, 6));

    // The lamp, clicked twice: on, then off.
    recorder.clear();
    pointer.click (editor.getWindow(), bypassLamp);
    pointer.click (editor.getWindow(), bypassLamp);
    HeardGestures::waitForEnds (recorder, bypassIndex, 2);

    // Two gestures and nothing more: a short while for a stray event to show.
    MessageLoop::runFor (MessageLoop::quietWindowMilliseconds);

    const auto heard = recorder.entries();
    const std::vector<ParameterEventLog::Entry> expected {
        ParameterEventLog::Entry::begin (bypassIndex),     ParameterEventLog::Entry::set (1.0f, bypassIndex),
        ParameterEventLog::Entry::end (bypassIndex),       ParameterEventLog::Entry::begin (bypassIndex),
        ParameterEventLog::Entry::set (0.0f, bypassIndex), ParameterEventLog::Entry::end (bypassIndex),
    };

    context.expect (ParameterEventLog::matches (heard, expected, 1.0e-6f),
                    "the two clicks on BYPASS: the host heard " + ParameterEventLog::describe (heard) + ", expected "
                        + ParameterEventLog::describe (expected));

    editor.close();
    instance->releaseResources();
}
