#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Mouse events of the framework's main mouse source, made the way the framework makes them
// for a component, to hand to its handlers in tests that run without a display.
namespace MouseEvents
{
    inline juce::MouseEvent at (juce::Component& component, juce::Point<int> position,
                                juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier)
    {
        const auto where = position.toFloat();
        const auto now = juce::Time::getCurrentTime();

        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), where, modifiers,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY, &component, &component, now, where, now, 1, false);
    }

    inline juce::MouseEvent atCentre (juce::Component& component)
    {
        return at (component, component.getLocalBounds().getCentre());
    }

    // A press and its release at one point, as a click delivers them to the pressed component.
    inline void click (juce::Component& component, juce::Point<int> position)
    {
        const auto event = at (component, position);
        component.mouseDown (event);
        component.mouseUp (event);
    }
}
