#pragma once

#include "MessageLoop.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// The hosted plug-in's editor in a desktop window of its own, as a DAW shows it: opened by the
// constructor, which runs the message loop until the view is up, closed by the destructor.
class HostedEditor
{
public:
    // How far the constructor runs the message loop before it returns.
    enum class Opening
    {
        painted, // the plug-in's view has painted the whole window: the pointer reaches it, a grab shows it
        shown // the host's window is on the desktop; the plug-in's view may still be on its way
    };

    explicit HostedEditor (juce::AudioPluginInstance& instance, juce::Point<int> position = { 20, 20 },
                           Opening until = Opening::painted);
    ~HostedEditor();

    bool isOpen() const noexcept { return window != 0; }

    // The host's side of the view, which follows the size the plug-in asks for.
    juce::AudioProcessorEditor* getEditor() const noexcept { return editor.get(); }

    // The host's X window that the plug-in's view is embedded in.
    unsigned long getWindow() const noexcept { return window; }

    // The window's size as the X server has it.
    juce::Rectangle<int> getWindowBounds() const;

    // Runs the message loop until the window has the size, or the time is up.
    bool waitForSize (int width, int height, int timeoutMilliseconds = MessageLoop::generousLimitMilliseconds) const;

    // Runs the message loop until the plug-in's view covers the whole window: after the window
    // opens or grows, the new part stays black until the view has been resized and painted.
    bool waitUntilCovered (int timeoutMilliseconds = MessageLoop::generousLimitMilliseconds) const;

    // What the window shows, read from the X server.
    juce::Image grab() const;

    // Writes what the window shows as a PNG; says whether it could.
    bool grabInto (const juce::File& file) const;

    void close();

private:
    bool isCovered() const;

    std::unique_ptr<juce::AudioProcessorEditor> editor;
    unsigned long window = 0;
};
