// The size switch clicked with the real pointer: the host's window follows, the saved state
// keeps the size, and a project restored with it opens the editor at that size.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedEditor.h"
#include "HostedEditor.h"
#include "HostedState.h"
#include "support/ParameterEventLog.h"
#include "XTestPointer.h"

#include <limits>

namespace
{
    using ExpectedEditor::Size;

    // The saved state's "sizechanger", or NaN when the state cannot be read.
    double storedSizeOf (juce::AudioPluginInstance& instance)
    {
        const auto state = HostedState::ownStateOf (instance);

        if (state == nullptr || ! state->hasAttribute ("sizechanger"))
            return std::numeric_limits<double>::quiet_NaN();

        return state->getDoubleAttribute ("sizechanger");
    }

    void expectShowing (CheckContext& context, const HostedEditor& editor, const Size& size, const juce::String& when)
    {
        context.expect (editor.waitForSize (size.width, size.height),
                        when + ": the window is " + editor.getWindowBounds().toString() + ", expected "
                            + juce::String (size.width) + " x " + juce::String (size.height));
    }

    void expectStored (CheckContext& context, juce::AudioPluginInstance& instance, const Size& size, const juce::String& when)
    {
        const auto stored = storedSizeOf (instance);
        context.expect (stored == (double) size.storedValue,
                        when + ": the saved \"sizechanger\" is " + juce::String (stored) + ", expected "
                            + juce::String (size.storedValue));
    }

    // A click in the middle of the size switch as it lies at the given size.
    void clickSizeSwitch (XTestPointer& pointer, const HostedEditor& editor, const Size& shown)
    {
        pointer.click (editor.getWindow(), shown.sizeSwitch.getCentre());
    }

    bool openOrFail (CheckContext& context, const HostedEditor& editor, XTestPointer& pointer)
    {
        context.expect (editor.isOpen(), "the editor has no window");
        context.expect (pointer.isAvailable(), "the X server has no XTest extension");
        return editor.isOpen() && pointer.isAvailable();
    }
}

void checkEditorSizeSwitch (CheckContext& context)
{
    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    instance->prepareToPlay (44100.0, 512);
    ParameterEventLog recorder (instance->getParameters());
    HostedEditor editor (*instance);
    XTestPointer pointer;

    if (! openOrFail (context, editor, pointer))
        return;

    const auto& sizes = ExpectedEditor::sizes;
    expectShowing (context, editor, sizes[0], "at opening");
    expectStored (context, *instance, sizes[0], "at opening");
    const auto corner = editor.getWindowBounds().getPosition();

    // 100 % → 150 % → 70 % → 100 %, a photograph at each new size.
    for (size_t i = 0; i < sizes.size(); ++i)
    {
        const auto& shown = sizes[i];
        const auto& next = sizes[(i + 1) % sizes.size()];
        const auto when = juce::String ("after the click at ") + shown.name + " %";

        clickSizeSwitch (pointer, editor, shown);
        expectShowing (context, editor, next, when);
        expectStored (context, *instance, next, when);
        context.expect (editor.getWindowBounds().getPosition() == corner, when + ": the window moved");

        context.expect (editor.waitUntilCovered(), when + ": the plug-in's view does not cover the window");

        if (next.storedValue != 1.0f)
        {
            const auto file = context.getOutputFolder().getChildFile (juce::String ("editor-") + next.name + ".png");
            context.expect (editor.grabInto (file), "cannot write " + file.getFullPathName());
            context.note ("wrote " + file.getFullPathName());
        }
    }

    // A press on the switch counts wherever it is released: pressed at 100 %, let go over the
    // middle of the window.
    const auto& normal = sizes[0];
    pointer.drag (editor.getWindow(), normal.sizeSwitch.getCentre(), { normal.width / 2, normal.height / 2 });
    expectShowing (context, editor, sizes[1], "after a press on the switch released elsewhere");
    expectStored (context, *instance, sizes[1], "after a press on the switch released elsewhere");

    // The size is the editor's business alone: the host hears of no parameter.
    const auto heard = recorder.entries();
    context.expect (heard.empty(), "the host heard " + ParameterEventLog::describe (heard));

    editor.close();
    instance->releaseResources();
}

// A project saved with the editor at 150 % opens it at 150 % in a new instance.
void checkEditorSizeRestore (CheckContext& context)
{
    juce::MemoryBlock savedProject;

    {
        auto instance = context.createHostedInstance();

        if (instance == nullptr)
            return;

        HostedEditor editor (*instance);
        XTestPointer pointer;

        if (! openOrFail (context, editor, pointer))
            return;

        clickSizeSwitch (pointer, editor, ExpectedEditor::sizes[0]);
        expectShowing (context, editor, ExpectedEditor::sizes[1], "after one click");
        editor.close();
        instance->getStateInformation (savedProject);
    }

    auto restored = context.createHostedInstance();

    if (restored == nullptr)
        return;

    restored->setStateInformation (savedProject.getData(), (int) savedProject.getSize());
    expectStored (context, *restored, ExpectedEditor::sizes[1], "after the restore");

    HostedEditor editor (*restored);
    context.expect (editor.isOpen(), "the restored instance's editor has no window");

    if (editor.isOpen())
        expectShowing (context, editor, ExpectedEditor::sizes[1], "the restored instance's editor");
}
