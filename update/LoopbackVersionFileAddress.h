#pragma once

#include <juce_core/juce_core.h>

// Builds with tests let the bundle's test point the update check at a server of its own through
// the environment variable below, and only ever at a plain-HTTP server on this machine
// (127.0.0.1 or ::1). Product builds are compiled with VersionFileAddress.cpp instead and
// have no such variable.
namespace LoopbackVersionFile
{
    constexpr const char* environmentVariable = "BRISVALE_TEST_VERSION_FILE";

    // "http://127.0.0.1:<port>/..." or "http://[::1]:<port>/...", with nothing that could
    // make another host of it (no user part).
    bool isLoopbackAddress (const juce::String& address);
}
