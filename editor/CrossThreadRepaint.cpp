/*
 * Repaints at once on the message thread; elsewhere it sets a flag that the timer, running from
 * construction to destruction, turns into one repaint.
 */
#include "CrossThreadRepaint.h"

CrossThreadRepaint::CrossThreadRepaint (juce::Component& c, int pollIntervalMs)
    : target (c)
{
    startTimer (pollIntervalMs);
}

CrossThreadRepaint::~CrossThreadRepaint()
{
    stopTimer();
}

void CrossThreadRepaint::request() noexcept
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        target.repaint();
    else
        pending.store (true, std::memory_order_release);
}

void CrossThreadRepaint::timerCallback()
{
    if (pending.exchange (false, std::memory_order_acquire))
        target.repaint();
}
