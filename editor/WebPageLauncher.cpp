/*
 * Opens addresses through JUCE's URL in the default browser; system() gives one launcher, built on
 * its first call.
 */
#include "WebPageLauncher.h"

void WebPageLauncher::open (const juce::String& address) const
{
    juce::URL (address).launchInDefaultBrowser();
}

const WebPageLauncher& WebPageLauncher::system()
{
    static const WebPageLauncher launcher;
    return launcher;
}
