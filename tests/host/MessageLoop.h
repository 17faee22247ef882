#pragma once

#include <juce_events/juce_events.h>

#include <functional>

// The host's message loop, which also carries the plug-in's: its X events, timers and repaints
// reach it through the run loop the host lends it.
namespace MessageLoop
{
    // How long a check waits for what it waits for: a condition that holds ends the wait at once,
    // so only a failure costs the whole time. A loaded CI runner or a sanitizer build of the
    // bundle can take many times longer than a desk machine.
    constexpr int generousLimitMilliseconds = 20000;

    // How long a check listens for what must NOT happen, once what must happen has: it cannot
    // fail a check because the machine is slow, only miss a stray event that comes later still.
    constexpr int quietWindowMilliseconds = 200;

    inline void runFor (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    // Runs the loop until the condition holds or the time is up; says whether it holds.
    inline bool runUntil (const std::function<bool()>& condition, int timeoutMilliseconds, int stepMilliseconds = 20)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

        while (! condition())
        {
            if (juce::Time::getMillisecondCounter() >= end)
                return condition();

            runFor (stepMilliseconds);
        }

        return true;
    }
}
