#include "HostedEditor.h"

#include "MessageLoop.h"
#include "WindowGrab.h"

HostedEditor::HostedEditor (juce::AudioPluginInstance& instance, juce::Point<int> position, Opening until)
    : editor (instance.createEditorIfNeeded())
{
    if (editor == nullptr)
        return;

    // The host's window only embeds the plug-in's view once it is on the desktop.
    editor->setTopLeftPosition (position);
    editor->addToDesktop (0);
    editor->setVisible (true);
    WindowGrab::keepErrorsQuiet();

    MessageLoop::runUntil ([this] { return editor->getPeer() != nullptr && editor->isShowing(); },
                           MessageLoop::generousLimitMilliseconds);

    if (auto* peer = editor->getPeer())
        window = (unsigned long) (juce::pointer_sized_uint) peer->getNativeHandle();

    // The plug-in makes its view's window, the X server maps it into ours and the plug-in paints
    // it, each in its own time: until then the pointer lands on the host's black window.
    if (until == Opening::painted && window != 0)
        waitUntilCovered();

    WindowGrab::keepErrorsQuiet();
}

HostedEditor::~HostedEditor()
{
    close();
}

// The framework's XEmbed host answers X events about the embedded view (a resize, the unmap
// when the window goes) with a callback to itself posted to the message loop: let those run
// while the embedding still exists. Nothing a host can see tells when the last of them has
// come and gone (they are the framework's private messages, about events the X server sends
// in its own time), so these are fixed runs of the loop, not waits for a condition.
void HostedEditor::close()
{
    if (editor == nullptr)
        return;

    MessageLoop::runFor (100);
    editor->setVisible (false);
    editor->removeFromDesktop();
    MessageLoop::runFor (100);
    editor.reset();
    window = 0;
    MessageLoop::runFor (100);
}

juce::Rectangle<int> HostedEditor::getWindowBounds() const
{
    return WindowGrab::boundsOf (window);
}

bool HostedEditor::waitForSize (int width, int height, int timeoutMilliseconds) const
{
    return MessageLoop::runUntil (
        [&]
        {
            const auto bounds = getWindowBounds();
            return bounds.getWidth() == width && bounds.getHeight() == height && editor->getWidth() == width
                && editor->getHeight() == height;
        },
        timeoutMilliseconds);
}

bool HostedEditor::isCovered() const
{
    const auto image = grab();

    if (! image.isValid())
        return false;

    const auto right = image.getWidth() - 3, bottom = image.getHeight() - 3;

    for (auto corner : { juce::Point<int> (right, 2), { 2, bottom }, { right, bottom }, { right / 2, bottom } })
        if (image.getPixelAt (corner.x, corner.y) == juce::Colours::black)
            return false;

    return true;
}

bool HostedEditor::waitUntilCovered (int timeoutMilliseconds) const
{
    return MessageLoop::runUntil ([this] { return isCovered(); }, timeoutMilliseconds, 50);
}

juce::Image HostedEditor::grab() const
{
    return window != 0 ? WindowGrab::grab (window) : juce::Image();
}

bool HostedEditor::grabInto (const juce::File& file) const
{
    const auto image = grab();

    if (! image.isValid())
        return false;

    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    return stream.openedOk() && png.writeImageToStream (image, stream);
}
