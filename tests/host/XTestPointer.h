#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>

// A real pointer under the X server: XTest moves it and presses its buttons, so the events
// reach whichever window lies under it (the plug-in's own view inside the host's window) just
// as a user's would. Positions are given in a window's own coordinates and turned into screen
// positions by asking the server where the window is. The message loop runs after every event,
// so the plug-in handles each one before the next.
class XTestPointer
{
public:
    XTestPointer();
    ~XTestPointer();

    // False without a display or without the XTest extension.
    bool isAvailable() const noexcept;

    // Where a point of the window lies on the screen, as the X server has placed the window.
    juce::Point<int> toScreen (unsigned long window, juce::Point<int> position) const;

    void moveTo (unsigned long window, juce::Point<int> position);
    void press (int button = 1);
    void release (int button = 1);

    void click (unsigned long window, juce::Point<int> position, int button = 1);
    void doubleClick (unsigned long window, juce::Point<int> position, int button = 1);

    // Press at one point, move there in even steps, release.
    void drag (unsigned long window, juce::Point<int> from, juce::Point<int> to, int steps = 10, int button = 1);

    // How long the message loop runs after each event.
    int settleMilliseconds = 50;

private:
    void settle();

    struct Connection;
    std::unique_ptr<Connection> connection;
};
