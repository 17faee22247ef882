// Opens the plug-in's editor the way a DAW does and photographs it.

#include "HostChecks.h"

#include "CheckContext.h"
#include "WindowGrab.h"

#include <set>

namespace
{
    constexpr int normalWidth = 1208;
    constexpr int normalHeight = 535;

    void runMessagesFor (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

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

    if (instance == nullptr)
        return;

    instance->prepareToPlay (44100.0, 512);

    std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
    context.expect (editor != nullptr, "the plug-in makes no editor");

    if (editor == nullptr)
        return;

    // The host's window only embeds the plug-in's view once it is on the desktop.
    editor->setTopLeftPosition (20, 20);
    editor->addToDesktop (0);
    editor->setVisible (true);
    WindowGrab::keepErrorsQuiet();
    runMessagesFor (2000);
    WindowGrab::keepErrorsQuiet();

    context.expectEquals (editor->getWidth(), normalWidth, "editor width");
    context.expectEquals (editor->getHeight(), normalHeight, "editor height");

    auto* peer = editor->getPeer();
    context.expect (peer != nullptr, "the editor has no window");

    if (peer != nullptr)
    {
        const auto image = WindowGrab::grab ((unsigned long) (juce::pointer_sized_uint) peer->getNativeHandle());
        context.expect (image.isValid(), "the editor's window cannot be read");

        if (image.isValid())
        {
            context.expectEquals (image.getWidth(), normalWidth, "window width");
            context.expectEquals (image.getHeight(), normalHeight, "window height");

            const auto colours = countColours (image);
            context.note ("the window shows " + juce::String ((juce::int64) colours) + " colours");
            context.expect (colours > 1, "the window is all one colour");

            const auto file = context.getOutputFolder().getChildFile ("editor.png");
            file.deleteFile();
            juce::FileOutputStream stream (file);
            juce::PNGImageFormat png;
            context.expect (stream.openedOk() && png.writeImageToStream (image, stream), "cannot write " + file.getFullPathName());
            context.note ("wrote " + file.getFullPathName());
        }
    }

    context.note (juce::String (WindowGrab::getNumErrors()) + " X errors ignored");

    editor->setVisible (false);
    editor->removeFromDesktop();
    editor.reset();
    runMessagesFor (200);
    instance->releaseResources();
}
