#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Drives a component with the framework's own mouse events, as its window would deliver them:
// the press, every drag and the release go to the component that took the press, with
// positions in that component's coordinates at the moment of the event (so a component that
// moves under the pointer, like a fader cap, sees the pointer where it really is), the buttons
// held and the click count of the press.
class Pointer
{
public:
    enum class Button
    {
        left,
        right,
        middle,
        leftAndRight
    };

    explicit Pointer (juce::Component& targetComponent)
        : target (targetComponent)
    {
    }

    // `position` in the target's coordinates; `clicks` is the framework's click count
    // (2 for the second click of a double-click).
    void press (juce::Point<float> position, Button buttonToUse = Button::left, int clicks = 1)
    {
        button = buttonToUse;
        clickCount = clicks;
        originAtPress = target.getPosition().toFloat();
        pressPosition = position;
        pointer = position;
        dragged = false;
        target.mouseDown (makeEvent (position, modifiersFor (button)));
    }

    // Moves the held pointer to `position`, given in the target's coordinates as they were at
    // the press (the pointer's place on the screen, whether or not the target has moved).
    void dragTo (juce::Point<float> position)
    {
        pointer = position;
        dragged = true;
        target.mouseDrag (makeEvent (local (position), modifiersFor (button)));
    }

    void dragBy (float dx, float dy) { dragTo (pointer + juce::Point<float> (dx, dy)); }

    // Releases where the pointer is (inside the target or not).
    void release() { target.mouseUp (makeEvent (local (pointer), modifiersFor (button))); }

    void releaseAt (juce::Point<float> position)
    {
        pointer = position;
        release();
    }

    // A whole press and release without movement.
    void click (juce::Point<float> position, Button buttonToUse = Button::left, int clicks = 1)
    {
        press (position, buttonToUse, clicks);
        release();
    }

private:
    static juce::ModifierKeys modifiersFor (Button b) noexcept
    {
        switch (b)
        {
            case Button::right: return juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier);
            case Button::middle: return juce::ModifierKeys (juce::ModifierKeys::middleButtonModifier);
            case Button::leftAndRight:
                return juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::rightButtonModifier);
            case Button::left: break;
        }

        return juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    }

    juce::Point<float> local (juce::Point<float> positionAtPress) const
    {
        return positionAtPress + originAtPress - target.getPosition().toFloat();
    }

    juce::MouseEvent makeEvent (juce::Point<float> position, juce::ModifierKeys mods) const
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now,
                                 local (pressPosition), now, clickCount, dragged);
    }

    juce::Component& target;
    Button button = Button::left;
    int clickCount = 1;
    juce::Point<float> originAtPress, pressPosition, pointer;
    bool dragged = false;
};
