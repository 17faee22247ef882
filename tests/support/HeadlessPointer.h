#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Presses and releases the mouse over a component tree that is on no screen, through the
// framework's own dispatch: the component under the pointer is found by hit testing, mouse
// listeners hear what their component hears, and a release goes to the component that got
// the press, wherever the pointer is. The content is put into a desktop window of its own
// whose native side does nothing; positions are in the content's coordinates.
class HeadlessPointer
{
public:
    explicit HeadlessPointer (juce::Component& content)
        : top (content)
    {
        window.setBounds (0, 0, 4096, 4096);
        window.addChildComponent (top);
        top.setTopLeftPosition (0, 0);
        window.setVisible (true);
        window.addToDesktop (0);
    }

    ~HeadlessPointer()
    {
        window.removeFromDesktop();
        window.removeChildComponent (&top);
    }

    void press (juce::Point<int> position, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        send (position, button);
    }

    // Moves the pointer with the buttons held: a drag while a button is down.
    void moveTo (juce::Point<int> position, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier)
    {
        send (position, buttons);
    }

    void release (juce::Point<int> position) { send (position, {}); }

    void click (juce::Point<int> position)
    {
        press (position);
        release (position);
    }

    // The centre of a component anywhere in the tree, in top-level coordinates.
    juce::Point<int> centreOf (const juce::Component& component) const
    {
        return top.getLocalPoint (&component, component.getLocalBounds().getCentre());
    }

    void pressOn (const juce::Component& component) { press (centreOf (component)); }
    void releaseOn (const juce::Component& component) { release (centreOf (component)); }
    void clickOn (const juce::Component& component) { click (centreOf (component)); }

private:
    void send (juce::Point<int> position, juce::ModifierKeys buttons)
    {
        time += 10;
        window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position.toFloat(), buttons,
                                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                            time);
    }

    // A native window that only knows where it is: enough for the framework to route mouse events.
    class Peer : public juce::ComponentPeer
    {
    public:
        explicit Peer (juce::Component& c)
            : ComponentPeer (c, 0)
        {
        }

        void* getNativeHandle() const override { return nullptr; }
        void setVisible (bool) override {}
        void setTitle (const juce::String&) override {}
        void setBounds (const juce::Rectangle<int>&, bool) override {}
        juce::Rectangle<int> getBounds() const override { return component.getBounds(); }
        juce::Point<float> localToGlobal (juce::Point<float> p) override { return p; }
        juce::Point<float> globalToLocal (juce::Point<float> p) override { return p; }
        void setMinimised (bool) override {}
        bool isMinimised() const override { return false; }
        void setFullScreen (bool) override {}
        bool isFullScreen() const override { return false; }
        void setIcon (const juce::Image&) override {}
        bool contains (juce::Point<int> p, bool) const override { return component.getLocalBounds().contains (p); }
        OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
        juce::BorderSize<int> getFrameSize() const override { return {}; }
        bool setAlwaysOnTop (bool) override { return false; }
        void toFront (bool) override {}
        void toBehind (ComponentPeer*) override {}
        bool isFocused() const override { return false; }
        void grabFocus() override {}
        void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}
        void repaint (const juce::Rectangle<int>&) override {}
        void performAnyPendingRepaintsNow() override {}
        void setAlpha (float) override {}
        juce::StringArray getAvailableRenderingEngines() override { return {}; }
    };

    struct Window : juce::Component
    {
        juce::ComponentPeer* createNewPeer (int, void*) override { return new Peer (*this); }
    };

    juce::Component& top;
    Window window;
    juce::int64 time = juce::Time::currentTimeMillis();
};
