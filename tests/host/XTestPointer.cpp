/*
 * Drives the X pointer through XTest on a display connection that Connection opens and owns for
 * the pointer's lifetime. Each event is sent only when isAvailable holds. Window points are turned
 * into screen points by toScreen, and every event is followed by settle.
 */
#include "XTestPointer.h"

#include "MessageLoop.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

struct XTestPointer::Connection
{
    Connection()
        : display (XOpenDisplay (nullptr))
    {
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        hasXTest = display != nullptr && XTestQueryExtension (display, &eventBase, &errorBase, &major, &minor) != 0;
    }

    ~Connection()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    Display* display = nullptr;
    bool hasXTest = false;
};

XTestPointer::XTestPointer()
    : connection (std::make_unique<Connection>())
{
}

XTestPointer::~XTestPointer() = default;

bool XTestPointer::isAvailable() const noexcept
{
    return connection->hasXTest;
}

juce::Point<int> XTestPointer::toScreen (unsigned long window, juce::Point<int> position) const
{
    auto* display = connection->display;

    if (display == nullptr)
        return position;

    int screenX = 0, screenY = 0;
    Window child = 0;
    XTranslateCoordinates (display, (Window) window, DefaultRootWindow (display), position.x, position.y, &screenX, &screenY,
                           &child);
    return { screenX, screenY };
}

void XTestPointer::moveTo (unsigned long window, juce::Point<int> position)
{
    if (! isAvailable())
        return;

    const auto screen = toScreen (window, position);
    // Screen -1 means the pointer's current screen, which matches the root coordinates that
    // toScreen returned.
    XTestFakeMotionEvent (connection->display, -1, screen.x, screen.y, CurrentTime);
    settle();
}

void XTestPointer::press (int button)
{
    if (! isAvailable())
        return;

    XTestFakeButtonEvent (connection->display, (unsigned int) button, True, CurrentTime);
    settle();
}

void XTestPointer::release (int button)
{
    if (! isAvailable())
        return;

    XTestFakeButtonEvent (connection->display, (unsigned int) button, False, CurrentTime);
    settle();
}

void XTestPointer::click (unsigned long window, juce::Point<int> position, int button)
{
    moveTo (window, position);
    press (button);
    release (button);
}

void XTestPointer::doubleClick (unsigned long window, juce::Point<int> position, int button)
{
    // Within the double-click time, however long the loop runs between events.
    const auto settleTime = settleMilliseconds;
    // At 10 ms per settle, the second press comes about 20 ms after the first release. The saved
    // length is then restored, and one full settle lets the double click be handled.
    settleMilliseconds = 10;
    click (window, position, button);
    press (button);
    release (button);
    settleMilliseconds = settleTime;
    settle();
}

void XTestPointer::drag (unsigned long window, juce::Point<int> from, juce::Point<int> to, int steps, int button)
{
    moveTo (window, from);
    press (button);

    // i runs from 1 to steps, so the last move lands exactly on to. For from (0, 0), to (10, 5)
    // and 10 steps, step 3 is (30, 15) / 10 = (3, 1) by integer division. With steps of 0 or less
    // there is no movement, and the release happens at from.
    for (int i = 1; i <= steps; ++i)
        moveTo (window, from + (to - from) * i / steps);

    release (button);
}

void XTestPointer::settle()
{
    // XSync sends the fake event and waits for the server before the message loop starts counting,
    // so the plug-in handles this event before the next one.
    XSync (connection->display, False);
    MessageLoop::runFor (settleMilliseconds);
}
