#pragma once

#include <juce_core/juce_core.h>

// Opens a web page for the editor. The plug-in hands every address to the system's default
// browser through the one shared launcher; tests give the components a launcher of their own
// that records the address, so no test ever starts a browser.
class WebPageLauncher
{
public:
    WebPageLauncher() = default;
    virtual ~WebPageLauncher() = default;

    // Nothing is reported: a browser that cannot be started or a page that cannot be reached
    // is the user's to see.
    virtual void open (const juce::String& address) const;

    static const WebPageLauncher& system();

    JUCE_DECLARE_NON_COPYABLE (WebPageLauncher)
};
