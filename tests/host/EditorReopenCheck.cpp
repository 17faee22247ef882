// Opening and closing the editor many times on one instance, as a user flicking the plug-in's
// window open and shut: every opening shows the editor, and nothing piles up.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedEditor.h"
#include "HostedEditor.h"
#include "ProcessResources.h"

namespace
{
    constexpr int warmUpOpenings = 10;
    constexpr int openings = 50;

    // The framework's own caches still grow a little after the first openings (some tens of
    // kilobytes over 50, all freed at exit). A leaked editor, panel or picture is far larger:
    // the smallest picture alone takes more than 10 kB decoded, the background 10 MB.
    constexpr size_t heapAllowance = 160 * 1024;

    int openAndClose (CheckContext& context, juce::AudioPluginInstance& instance, int times)
    {
        const auto& normal = ExpectedEditor::normal();
        int shown = 0;

        for (int i = 0; i < times; ++i)
        {
            HostedEditor editor (instance);

            if (editor.isOpen() && editor.waitForSize (normal.width, normal.height))
                ++shown;
        }

        context.expectEquals (shown, times, "editors shown at their normal size");
        return shown;
    }
}

void checkEditorReopen (CheckContext& context)
{
    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    instance->prepareToPlay (44100.0, 512);

    // The first openings make what lives for the whole process (fonts, the framework's caches).
    openAndClose (context, *instance, warmUpOpenings);
    const auto before = ProcessResources::now();

    openAndClose (context, *instance, openings);
    const auto after = ProcessResources::now();

    context.note ("before: " + before.describe());
    context.note ("after " + juce::String (openings) + " openings: " + after.describe());

    context.expectEquals (after.threads, before.threads, "threads");
    context.expectEquals (after.openFiles, before.openFiles, "open files");
    context.expectEquals (after.xWindows, before.xWindows, "X windows");
    context.expect (after.heapBytes <= before.heapBytes + heapAllowance,
                    "the heap grew by " + juce::String ((juce::int64) (after.heapBytes - before.heapBytes)) + " bytes");

    instance->releaseResources();
}
