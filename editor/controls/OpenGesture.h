#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// The change gesture a control's press opened, until the press ends. The release ends it; so
// does anything that takes the press away without one: the control or one of its parents hidden,
// taken out of the tree or deleted, or the control itself deleted (this is one of its members),
// as when the host closes the editor with the button still held. A host left inside a gesture
// keeps the parameter in touch or latch and may write over its automation, so every gesture
// begun here is ended exactly once.
class OpenGesture : private juce::ComponentListener
{
public:
    // `control` owns this holder.
    explicit OpenGesture (juce::Component& control) noexcept;

    // Ends the open gesture. The parameter outlives the control, and the host listens to the
    // parameter, so the end still reaches it after the control has stopped listening.
    ~OpenGesture() override;

    // Opens the parameter's gesture (ending one still open first).
    void begin (juce::AudioProcessorParameter& parameter);

    // Ends the gesture if one is open; otherwise does nothing.
    void end();

    // From any thread.
    bool isOpen() const noexcept;

private:
    void componentVisibilityChanged (juce::Component&) override;
    void componentParentHierarchyChanged (juce::Component&) override;
    void componentBeingDeleted (juce::Component&) override;

    void endIfNotShowing();
    void watchParents();
    void stopWatching();

    juce::Component& control;
    std::atomic<juce::AudioProcessorParameter*> parameter { nullptr };

    // The control and its parents while a gesture is open: the ones whose hiding or removal
    // hides the control.
    juce::Array<juce::Component::SafePointer<juce::Component>> watched;

    JUCE_DECLARE_NON_COPYABLE (OpenGesture)
};
