#include "RecallAnnouncer.h"

#include <mutex>

class RecallAnnouncer::Poller : public juce::Timer
{
public:
    Poller (juce::AudioProcessor& p, int numSent) noexcept
        : processor (&p),
          numParameters (numSent)
    {
    }

    ~Poller() override { stopTimer(); }

    // Once this returns no callback is sending, and none will.
    void detach()
    {
        stopTimer();
        const std::lock_guard<std::mutex> guard (processorLock);
        processor = nullptr;
    }

    std::atomic<bool> sendPending { false };
    std::atomic<bool> watching { false };
    std::atomic<juce::Thread::ThreadID> sendingThread { nullptr };

    // Waits for a send under way on another thread and keeps others out until the lock goes. The
    // wait is bounded: a host whose own handler of the send waited for the restoring thread would
    // otherwise never get either of them going again. (Polled rather than timed: thread sanitizers
    // do not follow every timed lock.)
    std::unique_lock<std::mutex> holdSends()
    {
        if (sendingThread.load() == juce::Thread::getCurrentThreadId())
            return {};

        std::unique_lock<std::mutex> held (processorLock, std::try_to_lock);

        for (int waited = 0; ! held.owns_lock() && waited < restoreWaitLimitMs; ++waited)
        {
            juce::Thread::sleep (1);
            held.try_lock();
        }

        return held;
    }

    static constexpr int restoreWaitLimitMs = 500;

    // On the message thread: sends the values if anything is waiting to be told.
    void sendIfPending()
    {
        if (! sendPending.exchange (false))
            return;

        // Never taken on the audio thread: only this callback, holdSends() and detach() use it.
        const std::lock_guard<std::mutex> guard (processorLock);

        if (processor == nullptr)
            return;

        // The values as they are now: a host edit that arrived after the recall is sent as it stands.
        const auto& parameters = processor->getParameters();
        sendingThread.store (juce::Thread::getCurrentThreadId());

        for (int index = 0; index < numParameters && index < parameters.size(); ++index)
        {
            auto* parameter = parameters[index];
            parameter->sendValueChangedMessageToListeners (parameter->getValue());
        }

        sendingThread.store (nullptr);
    }

private:
    void timerCallback() override { sendIfPending(); }

    std::mutex processorLock;
    juce::AudioProcessor* processor;
    const int numParameters;
};

RecallAnnouncer::RecallAnnouncer (juce::AudioProcessor& processor, int numParameters)
    : poller (std::make_shared<Poller> (processor, numParameters))
{
}

RecallAnnouncer::~RecallAnnouncer()
{
    stop();
}

void RecallAnnouncer::announce() noexcept
{
    if (poller != nullptr)
        poller->sendPending.store (true);
}

bool RecallAnnouncer::isAnnouncingOnThisThread() const noexcept
{
    return poller != nullptr && poller->sendingThread.load() == juce::Thread::getCurrentThreadId();
}

void RecallAnnouncer::startUpRecallMade() noexcept
{
    startUpUntold.store (true);
}

void RecallAnnouncer::stateRead() noexcept
{
    if (! activatedOnce.load())
        startUpUntold.store (false);
}

std::unique_lock<std::mutex> RecallAnnouncer::holdSendsWhileRestoring()
{
    if (poller == nullptr)
        return {};

    return poller->holdSends();
}

void RecallAnnouncer::stateRestored() noexcept
{
    startUpUntold.store (false);

    if (poller != nullptr)
        poller->sendPending.store (false);
}

void RecallAnnouncer::activated()
{
    if (! activatedOnce.exchange (true) && startUpUntold.exchange (false))
        announce();

    startWatching();
}

void RecallAnnouncer::startWatching()
{
    if (poller == nullptr || poller->watching.exchange (true))
        return;

    poller->startTimer (pollIntervalMs);

    // What waits already (the start-up recall) goes at once, before the host is likely to edit.
    juce::MessageManager::callAsync (
        [weakPoller = std::weak_ptr<Poller> (poller)]
        {
            if (const auto p = weakPoller.lock())
                p->sendIfPending();
        });
}

bool RecallAnnouncer::isWatching() const noexcept
{
    return poller != nullptr && poller->watching.load();
}

void RecallAnnouncer::stop()
{
    if (poller == nullptr)
        return;

    poller->detach();

    // Away from the message thread a callback may have been picked before the timer stopped and
    // not have started yet: the timer object must outlive it, so the message thread deletes it.
    if (! juce::MessageManager::existsAndIsCurrentThread())
        juce::MessageManager::callAsync ([last = poller] {});

    poller = nullptr;
}
