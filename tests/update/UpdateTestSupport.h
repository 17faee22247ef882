/*
 * Shared helpers for the update tests. They give the path and full address of the version file on
 * a LoopbackHttpServer, a polling wait for background work, and the banner's label (its first
 * child) together with that label's text colour.
 */
#pragma once

#include "support/LoopbackHttpServer.h"
#include "update/UpdateContainer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace UpdateTestSupport
{
    constexpr const char* versionFilePath = "/brisvale/actual_version.txt";

    inline juce::String versionFileOf (const LoopbackHttpServer& server)
    {
        return server.addressOf (versionFilePath);
    }

    // Waits, without running the message loop, until the condition holds or the time is up.
    template <typename Condition>
    bool waitFor (Condition condition, int timeoutMs = 20000)
    {
        // The condition is tested before the clock, so one already true returns at once. A false
        // one is polled every 2 ms until the deadline passes, then false is returned.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);

        while (! condition())
        {
            if (std::chrono::steady_clock::now() > end)
                return false;

            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }

        return true;
    }

    inline const juce::Label& labelOf (const UpdateContainer& banner)
    {
        auto* label = dynamic_cast<juce::Label*> (banner.getChildComponent (0));
        EXPECT_NE (label, nullptr);
        return *label;
    }

    inline juce::Colour textColourOf (const UpdateContainer& banner)
    {
        return labelOf (banner).findColour (juce::Label::textColourId);
    }
}
