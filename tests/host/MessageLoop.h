#pragma once

#include <juce_events/juce_events.h>

#include <functional>

// The host's message loop, which also carries the plug-in's: its X events, timers and repaints
// reach it through the run loop the host lends it.
namespace MessageLoop
{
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
