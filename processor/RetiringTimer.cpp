#include "RetiringTimer.h"

RetiringTimer::~RetiringTimer()
{
    stopTimer();
}

void RetiringTimer::timerCallback()
{
    tickNow();
}

void RetiringTimer::tickNow()
{
    const std::lock_guard<std::mutex> held (guard);

    if (! retired)
        tick();
}

void RetiringTimer::retire (std::shared_ptr<RetiringTimer> timer)
{
    if (timer == nullptr)
        return;

    timer->stopTimer();

    {
        const std::lock_guard<std::mutex> held (timer->guard);
        timer->retired = true;
    }

    // Away from the message thread a callback may have been picked before the timer stopped and
    // not have started yet: the object must outlive it, so the message thread deletes it.
    if (! juce::MessageManager::existsAndIsCurrentThread())
        juce::MessageManager::callAsync ([last = std::move (timer)] {});
}
