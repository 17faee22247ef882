#pragma once

#include <juce_events/juce_events.h>

#include <chrono>
#include <thread>

// The framework's own step of its message loop. Our builds have modal loops switched off, which
// removes MessageManager::runDispatchLoopUntil; this is the function that loop is made of.
namespace juce
{
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

// Runs the message loop on the calling thread, which must be the message thread: timer
// callbacks, posted messages and asynchronous updates are delivered meanwhile.
namespace MessageLoop
{
    // Until the condition holds or the time is up; answers whether it held.
    template <typename Condition>
    bool runUntil (Condition&& condition, std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;

        for (;;)
        {
            if (condition())
                return true;

            if (std::chrono::steady_clock::now() >= end)
                return condition();

            if (! juce::dispatchNextMessageOnSystemQueue (true))
                std::this_thread::sleep_for (std::chrono::microseconds (200));
        }
    }

    inline void runFor (std::chrono::milliseconds duration)
    {
        runUntil ([] { return false; }, duration);
    }

    // How long a test waits for something the message thread is to do: a condition that holds
    // ends the wait at once, so only a failure costs the whole time. Sanitizer builds and loaded
    // CI runners can take far longer than a desk machine.
    constexpr std::chrono::milliseconds generousLimit { 20000 };

    // Runs the loop until a 1 ms timer started now has fired: any control whose 1 ms update was
    // scheduled before has had its update by then (equal periods fire in start order).
    inline void runPastPendingUpdates()
    {
        struct ProbeTimer : juce::Timer
        {
            void timerCallback() override
            {
                stopTimer();
                fired = true;
            }

            bool fired = false;
        } probe;

        probe.startTimer (1);
        runUntil ([&] { return probe.fired; }, generousLimit);
        runFor (std::chrono::milliseconds (2));
    }
}
