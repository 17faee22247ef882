/*
 * Reads windows off the X server. Each function opens a short-lived display connection of its own,
 * and DisplayPtr closes it on every return. Xlib's error handler is process-wide. Once
 * prepareDisplay or keepErrorsQuiet installs countError, errors from every connection are counted
 * rather than ending the process, and getNumErrors reports the total. grab converts the server's
 * pixels into a JUCE image through one Channel per colour.
 */
#include "WindowGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <atomic>
#include <memory>

namespace
{
    // Shared by every connection's errors. It is atomic so the handler and getNumErrors may run on
    // different threads.
    std::atomic<int> numErrors { 0 };

    // Xlib ignores the handler's return value. Returning normally, instead of exiting as the
    // default handler does, keeps the process running.
    int countError (Display*, XErrorEvent*)
    {
        ++numErrors;
        return 0;
    }

    struct DisplayCloser
    {
        void operator() (Display* display) const { XCloseDisplay (display); }
    };

    using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

    // Where the colour bits of a pixel sit, from its mask.
    struct Channel
    {
        // Shifts past the zero bits below the mask, so shift is where the field starts and maximum
        // is the field's top value. Mask 0xF800 gives shift 11 and maximum 31; mask 0xFF0000 gives
        // shift 16 and maximum 255.
        explicit Channel (unsigned long mask) noexcept
        {
            while (mask != 0 && (mask & 1) == 0)
            {
                mask >>= 1;
                ++shift;
            }

            maximum = mask;
        }

        juce::uint8 of (unsigned long pixel, unsigned long mask) const noexcept
        {
            // A zero mask leaves maximum at zero, and reading the channel as 0 avoids dividing by
            // it.
            if (maximum == 0)
                return 0;

            // Scales the field to 0 to 255. A 5-bit red of 16 under 0xF800 becomes 16 * 255 / 31 =
            // 131.
            return (juce::uint8) (((pixel & mask) >> shift) * 255 / maximum);
        }

        int shift = 0;
        unsigned long maximum = 0;
    };
}

bool WindowGrab::prepareDisplay()
{
    keepErrorsQuiet();

    DisplayPtr display (XOpenDisplay (nullptr));

    if (display == nullptr)
        return false;

    // Atoms outlive this connection: the server keeps them until it ends.
    for (auto* name : { "WM_PROTOCOLS",
                        "WM_TAKE_FOCUS",
                        "WM_DELETE_WINDOW",
                        "WM_CHANGE_STATE",
                        "WM_STATE",
                        "_NET_WM_PING",
                        "_NET_WM_WINDOW_TYPE",
                        "_NET_WM_WINDOW_TYPE_NORMAL",
                        "_NET_WM_WINDOW_TYPE_COMBO",
                        "_NET_WM_STATE",
                        "_NET_WM_STATE_HIDDEN",
                        "_NET_WM_STATE_FULLSCREEN",
                        "_NET_FRAME_EXTENTS",
                        "_NET_WORKAREA",
                        "_NET_WM_ALLOWED_ACTIONS",
                        "_NET_WM_ACTION_RESIZE",
                        "_NET_WM_ACTION_FULLSCREEN",
                        "_NET_WM_ACTION_MINIMIZE",
                        "_NET_WM_ACTION_CLOSE",
                        "_NET_WM_ACTION_MOVE",
                        "_MOTIF_WM_HINTS" })
        XInternAtom (display.get(), name, False);

    XSync (display.get(), False);
    return true;
}

void WindowGrab::keepErrorsQuiet()
{
    XSetErrorHandler (countError);
}

int WindowGrab::getNumErrors() noexcept
{
    return numErrors.load();
}

juce::Rectangle<int> WindowGrab::boundsOf (unsigned long window)
{
    DisplayPtr display (XOpenDisplay (nullptr));

    if (display == nullptr || window == 0)
        return {};

    XSync (display.get(), False);
    XWindowAttributes attributes {};

    // A window that no longer exists fails here. With countError installed, its error is counted
    // and the process carries on.
    if (XGetWindowAttributes (display.get(), (Window) window, &attributes) == 0)
        return {};

    int x = 0, y = 0;
    Window child = 0;
    // Translating the window's own origin into root coordinates gives its screen position,
    // including any offset from the windows it is embedded in.
    XTranslateCoordinates (display.get(), (Window) window, DefaultRootWindow (display.get()), 0, 0, &x, &y, &child);
    return { x, y, attributes.width, attributes.height };
}

namespace
{
    int countWindowsFrom (Display* display, Window window)
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int numChildren = 0;
        // The window counts itself once, even when XQueryTree fails, as it does for a window
        // destroyed since its parent was listed.
        int count = 1;

        if (XQueryTree (display, window, &root, &parent, &children, &numChildren) != 0)
        {
            for (unsigned int i = 0; i < numChildren; ++i)
                count += countWindowsFrom (display, children[i]);

            // XQueryTree allocates the child list, so it is freed only after every child has been
            // recursed into.
            if (children != nullptr)
                XFree (children);
        }

        return count;
    }
}

int WindowGrab::countWindows()
{
    DisplayPtr display (XOpenDisplay (nullptr));

    if (display == nullptr)
        return 0;

    XSync (display.get(), False);
    return countWindowsFrom (display.get(), DefaultRootWindow (display.get()));
}

juce::Image WindowGrab::grab (unsigned long window)
{
    DisplayPtr display (XOpenDisplay (nullptr));

    if (display == nullptr)
        return {};

    XSync (display.get(), False);

    XWindowAttributes attributes {};

    // A window that is unmapped, or has an unmapped ancestor, is not viewable, and an invalid
    // image is returned before any read is tried.
    if (XGetWindowAttributes (display.get(), (Window) window, &attributes) == 0 || attributes.map_state != IsViewable)
        return {};

    // Reads all planes in ZPixmap layout, so XGetPixel returns whole pixel values that the masks
    // can split.
    auto* image = XGetImage (display.get(), (Window) window, 0, 0, (unsigned) attributes.width, (unsigned) attributes.height,
                             AllPlanes, ZPixmap);

    if (image == nullptr)
        return {};

    const Channel red (image->red_mask), green (image->green_mask), blue (image->blue_mask);
    juce::Image result (juce::Image::RGB, attributes.width, attributes.height, false);

    {
        // The writer is scoped so its pixels are committed to result before the XImage is freed
        // and result is returned.
        juce::Image::BitmapData pixels (result, juce::Image::BitmapData::writeOnly);

        for (int y = 0; y < attributes.height; ++y)
        {
            for (int x = 0; x < attributes.width; ++x)
            {
                const auto pixel = XGetPixel (image, x, y);
                // Each channel is scaled by its own mask. With a green mask of 0x00FF00, pixel
                // 0x3080C0 gives green 0x80, which is 128.
                pixels.setPixelColour (x, y,
                                       juce::Colour (red.of (pixel, image->red_mask), green.of (pixel, image->green_mask),
                                                     blue.of (pixel, image->blue_mask)));
            }
        }
    }

    XDestroyImage (image);
    return result;
}
