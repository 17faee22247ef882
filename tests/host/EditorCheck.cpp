// Opens the plug-in's editor the way a DAW does and photographs it.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedEditor.h"
#include "HostedEditor.h"
#include "WindowGrab.h"

#include <set>

namespace
{
    // Counts distinct ARGB values by putting every pixel into a set, so a window painted in one
    // flat colour gives 1 and fails the check of more than 100 colours below.
    size_t countColours (const juce::Image& image)
    {
        std::set<juce::uint32> colours;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                colours.insert (image.getPixelAt (x, y).getARGB());

        return colours.size();
    }
}

void checkEditorWindow (CheckContext& context)
{
    auto instance = context.createHostedInstance();

    // Without an instance there is nothing to open, so the check ends here without further
    // expectations.
    if (instance == nullptr)
        return;

    instance->prepareToPlay (44100.0, 512);

    {
        // The editor lives only in this inner block, so its window is closed before the X error
        // count is read and before releaseResources.
        HostedEditor editor (*instance);
        context.expect (editor.getEditor() != nullptr, "the plug-in makes no editor");
        context.expect (editor.isOpen(), "the editor has no window");

        // The size, cover and photograph steps all need the window, so the check stops when there
        // is none.
        if (! editor.isOpen())
            return;

        const auto& normal = ExpectedEditor::normal();
        context.expect (editor.waitForSize (normal.width, normal.height),
                        "the window is " + editor.getWindowBounds().toString() + ", expected " + juce::String (normal.width)
                            + " x " + juce::String (normal.height));

        context.expect (editor.waitUntilCovered(), "the plug-in's view does not cover the window");
        const auto image = editor.grab();
        context.expect (image.isValid(), "the editor's window cannot be read");

        // Counting and saving are skipped for an unreadable grab, whose failure is already
        // reported above.
        if (image.isValid())
        {
            const auto colours = countColours (image);
            context.note ("the window shows " + juce::String ((juce::int64) colours) + " colours");
            context.expect (colours > 100, "the window shows only " + juce::String ((juce::int64) colours) + " colours");

            // The file name uses the "100" suffix of the normal size, matching editor-<name>.png
            // of the other sizes.
            const auto file = context.getOutputFolder().getChildFile ("editor-100.png");
            context.expect (editor.grabInto (file), "cannot write " + file.getFullPathName());
            context.note ("wrote " + file.getFullPathName());
        }
    }

    // Only a note: the X errors WindowGrab ignored while grabbing do not fail the check.
    context.note (juce::String (WindowGrab::getNumErrors()) + " X errors ignored");
    instance->releaseResources();
}
