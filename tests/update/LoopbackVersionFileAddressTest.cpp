/*
 * Checks which addresses the loopback override accepts, and that versionFileAddress() uses the
 * environment variable only when its value passes that check. Otherwise it falls back to the
 * built-in BRISVALE_VERSION_URL.
 */
#include "update/LoopbackVersionFileAddress.h"
#include "update/VersionFileAddress.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST (LoopbackVersionFileAddress, TakesOnlyPlainHttpOnThisMachine)
{
    struct Case
    {
        const char* address;
        bool taken;
    };

    const Case cases[] = {
        { "http://127.0.0.1:8080/brisvale/actual_version.txt", true },
        { "http://[::1]:45123/v.txt", true },
        { "http://127.0.0.1:1/", true },
        { "", false },
        { "https://127.0.0.1:8080/v.txt", false },
        { "http://www.example.com/v.txt", false },
        { "http://127.0.0.1.example.com:80/v.txt", false },
        { "http://127.0.0.1:80@example.com/v.txt", false },
        { "http://127.0.0.1:80/@example.com", false },
        { "http://127.0.0.1/v.txt", false },
        { "http://127.0.0.1:/v.txt", false },
        { "http://127.0.0.1:123456/v.txt", false },
        { "http://127.0.0.1:80x/v.txt", false },
        { "http://127.0.0.1:80", false },
        { "http://localhost:80/v.txt", false },
        { "http://127.0.0.2:80/v.txt", false },
        { " http://127.0.0.1:80/v.txt", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (LoopbackVersionFile::isLoopbackAddress (c.address), c.taken) << c.address;
}

TEST (LoopbackVersionFileAddress, TheEnvironmentRedirectsTheCheckOnlyToThisMachine)
{
    const auto* name = LoopbackVersionFile::environmentVariable;

    // Overwrite flag 1 replaces whatever value the previous step left.
    setenv (name, "http://127.0.0.1:4321/brisvale/actual_version.txt", 1);
    EXPECT_EQ (versionFileAddress(), "http://127.0.0.1:4321/brisvale/actual_version.txt");

    setenv (name, "http://www.example.com/brisvale/actual_version.txt", 1);
    EXPECT_EQ (versionFileAddress(), juce::String (BRISVALE_VERSION_URL));

    unsetenv (name);
    EXPECT_EQ (versionFileAddress(), juce::String (BRISVALE_VERSION_URL));
}
