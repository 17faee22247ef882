/*
 * Holds the one change gesture a control's press opened and closes it once, however the press
 * ends. begin ends any earlier gesture, stores the parameter, listens to the control and each of
 * its parents, then tells the host the gesture started. end, the destructor and the listener
 * callbacks all close it through the same atomic swap.
 */
#include "OpenGesture.h"

#include <algorithm>

OpenGesture::OpenGesture (juce::Component& owner) noexcept
    : control (owner)
{
}

OpenGesture::~OpenGesture()
{
    end();
}

void OpenGesture::begin (juce::AudioProcessorParameter& parameterToEdit)
{
    // Ending first means a second begin cannot leave the earlier parameter's gesture open. It also
    // empties the watch list, so the walk below starts fresh.
    end();
    parameter.store (&parameterToEdit);
    watchParents();
    parameterToEdit.beginChangeGesture();
}

void OpenGesture::end()
{
    // Taken before the end goes out: whatever the host does on hearing it, it hears it once.
    if (auto* edited = parameter.exchange (nullptr))
    {
        stopWatching();
        edited->endChangeGesture();
    }
}

bool OpenGesture::isOpen() const noexcept
{
    return parameter.load() != nullptr;
}

void OpenGesture::componentVisibilityChanged (juce::Component&)
{
    endIfNotShowing();
}

void OpenGesture::componentParentHierarchyChanged (juce::Component&)
{
    endIfNotShowing();

    // Moved under other parents and still showing: those are watched too.
    if (isOpen())
        watchParents();
}

void OpenGesture::componentBeingDeleted (juce::Component&)
{
    end();
}

void OpenGesture::endIfNotShowing()
{
    if (! control.isShowing())
        end();
}

void OpenGesture::watchParents()
{
    for (auto* component = &control; component != nullptr; component = component->getParentComponent())
    {
        // Components already watched are skipped, so a call after a reparent adds only the new
        // parents and never registers this listener twice.
        const auto isWatched =
            std::any_of (watched.begin(), watched.end(), [component] (const auto& w) { return w.getComponent() == component; });

        if (isWatched)
            continue;

        component->addComponentListener (this);
        watched.add (component);
    }
}

void OpenGesture::stopWatching()
{
    for (auto& component : watched)
        if (component != nullptr)
            component->removeComponentListener (this);

    watched.clear();
}
