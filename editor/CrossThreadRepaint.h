#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

// Lets any thread ask for a component's repaint without waiting, locking or allocating. On the
// message thread the repaint is asked for at once; elsewhere (host automation arrives on the
// audio thread) only an atomic flag is set, which a timer on the message thread picks up.
// A posted message would take the message queue's lock and may grow its list.
class CrossThreadRepaint : private juce::Timer
{
public:
    CrossThreadRepaint (juce::Component& target, int pollIntervalMs);
    ~CrossThreadRepaint() override;

    void request() noexcept;

    bool isPending() const noexcept { return pending.load (std::memory_order_relaxed); }

    // The timer's work, for tests that drive the message thread by hand.
    void deliverPending() { timerCallback(); }

private:
    void timerCallback() override;

    juce::Component& target;
    std::atomic<bool> pending { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CrossThreadRepaint)
};
