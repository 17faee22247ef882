#include "RecallAnnouncer.h"

#include <mutex>

class RecallAnnouncer::Poller : public juce::Timer
{
public:
    Poller (juce::AudioProcessor& p, int numAudio) noexcept
        : processor (&p),
          numAudioParameters (numAudio)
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

    std::atomic<bool> recallPending { false };
    std::atomic<bool> watching { false };

private:
    void timerCallback() override
    {
        if (! recallPending.exchange (false))
            return;

        // Never taken on the audio thread: only this callback and detach() use it.
        const std::lock_guard<std::mutex> guard (processorLock);

        if (processor == nullptr)
            return;

        // The values as they are now: a host edit that arrived after the recall is sent as it stands.
        const auto& parameters = processor->getParameters();

        for (int index = 0; index < numAudioParameters && index < parameters.size(); ++index)
        {
            auto* parameter = parameters[index];
            parameter->sendValueChangedMessageToListeners (parameter->getValue());
        }
    }

    std::mutex processorLock;
    juce::AudioProcessor* processor;
    const int numAudioParameters;
};

RecallAnnouncer::RecallAnnouncer (juce::AudioProcessor& processor, int numAudioParameters)
    : poller (std::make_shared<Poller> (processor, numAudioParameters))
{
}

RecallAnnouncer::~RecallAnnouncer()
{
    stop();
}

void RecallAnnouncer::recallMade() noexcept
{
    if (poller != nullptr)
        poller->recallPending.store (true);
}

void RecallAnnouncer::startWatching()
{
    if (poller != nullptr && ! poller->watching.exchange (true))
        poller->startTimer (pollIntervalMs);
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
