#pragma once

#include <juce_graphics/juce_graphics.h>

// Reads what an X window shows, through a display connection of its own. The plug-in's view
// is a separate X window embedded in the host's, so only the X server has the whole picture.
namespace WindowGrab
{
    // A bare Xvfb runs no window manager: create the atoms that toolkits expect one to have
    // made, and keep X errors from ending the process. Call before the toolkit opens its display.
    bool prepareDisplay();

    // Installs the error handler again: the plug-in's own toolkit may have replaced it.
    void keepErrorsQuiet();

    int getNumErrors() noexcept;

    // The window's place on the screen and its size, as the X server has them; empty if the
    // window does not exist.
    juce::Rectangle<int> boundsOf (unsigned long window);

    // How many windows the X server holds, the root and all below it.
    int countWindows();

    // The window's contents, or an invalid image if the window cannot be read.
    juce::Image grab (unsigned long window);
}
