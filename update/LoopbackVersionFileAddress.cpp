/*
 * Picks the address the update check asks: a loopback test address from the environment variable
 * if it passes isLoopbackAddress, otherwise the build setting.
 */
#include "LoopbackVersionFileAddress.h"
#include "VersionFileAddress.h"

namespace LoopbackVersionFile
{
    bool isLoopbackAddress (const juce::String& address)
    {
        juce::String rest;

        // If neither prefix matches, rest stays empty, so the port is empty and the address is
        // refused.
        for (const auto* host : { "http://127.0.0.1:", "http://[::1]:" })
            if (address.startsWith (host))
                rest = address.fromFirstOccurrenceOf (host, false, false);

        const auto port = rest.upToFirstOccurrenceOf ("/", false, false);
        const auto isPort = port.isNotEmpty() && port.length() <= 5 && port.containsOnly ("0123456789");

        return isPort && rest.startsWith (port + "/") && ! address.containsAnyOf ("@\\ \t\r\n");
    }
}

juce::String versionFileAddress()
{
    const auto address = juce::SystemStats::getEnvironmentVariable (LoopbackVersionFile::environmentVariable, {});

    if (LoopbackVersionFile::isLoopbackAddress (address))
        return address;

    return BRISVALE_VERSION_URL;
}
