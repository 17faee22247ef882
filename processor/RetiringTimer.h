#pragma once

#include <juce_events/juce_events.h>

#include <memory>
#include <mutex>

// A message-thread timer whose ticks call into an owner that may go on any thread. The owner
// holds it through a shared pointer and calls retire() when it goes: that returns once no tick is
// under way, and no tick runs after it. The timer object itself is deleted on the message thread,
// where a callback picked before the timer stopped may still be about to start.
class RetiringTimer : public juce::Timer
{
public:
    RetiringTimer() = default;
    ~RetiringTimer() override;

    // Runs a tick now, as the timer would: on the message thread.
    void tickNow();

    static void retire (std::shared_ptr<RetiringTimer> timer);

protected:
    // On the message thread, with the guard held, while the timer is not retired.
    virtual void tick() = 0;

    // Held by every tick. Never taken on the audio thread.
    std::mutex guard;

private:
    void timerCallback() final;

    bool retired = false;
};
