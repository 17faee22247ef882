#include "RecallAnnouncer.h"

#include "RetiringTimer.h"

#include <cmath>
#include <limits>

class RecallAnnouncer::Poller : public RetiringTimer
{
public:
    Poller (juce::AudioProcessor& p, int numKept) noexcept
        : numParameters (juce::jlimit (0, maxParameters, numKept)),
          processor (p)
    {
        jassert (numKept <= maxParameters);

        for (auto& value : held)
            value.store (std::numeric_limits<float>::quiet_NaN());
    }

    std::atomic<bool> sendPending { false };
    std::atomic<bool> watching { false };
    std::atomic<juce::Thread::ThreadID> sendingThread { nullptr };

    // What the host holds of each value; not a number for a value not kept (yet).
    std::array<std::atomic<float>, maxParameters> held;
    const int numParameters;

    // The host holds each parameter's default (where its edit controller starts), or each one's
    // value as it is now.
    void hear (float (juce::AudioProcessorParameter::*valueOf)() const)
    {
        const auto& parameters = processor.getParameters();

        for (int index = 0; index < numParameters && index < parameters.size(); ++index)
            held[(size_t) index].store ((parameters[index]->*valueOf)());
    }

    // Waits for a send under way on another thread and keeps others out until the lock goes. The
    // wait is bounded: a host whose own handler of the send waited for the restoring thread would
    // otherwise never get either of them going again. (Polled rather than timed: thread sanitizers
    // do not follow every timed lock.)
    std::unique_lock<std::mutex> holdSends()
    {
        if (sendingThread.load() == juce::Thread::getCurrentThreadId())
            return {};

        std::unique_lock<std::mutex> heldLock (guard, std::try_to_lock);

        for (int waited = 0; ! heldLock.owns_lock() && waited < restoreWaitLimitMs; ++waited)
        {
            juce::Thread::sleep (1);
            heldLock.try_lock();
        }

        return heldLock;
    }

    static constexpr int restoreWaitLimitMs = 500;

private:
    // Whether the host holds the value as the parameter would store it: its own setting.
    static bool holds (const juce::AudioProcessorParameter& parameter, float heldValue, float value)
    {
        if (std::isnan (heldValue))
            return false;

        if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (&parameter))
            return ranged->convertTo0to1 (ranged->convertFrom0to1 (heldValue)) == value;

        return heldValue == value;
    }

    // On the message thread, with the guard held: tells what the host does not hold, as it is now
    // (a host edit that arrived after the recall is told as it stands).
    void tick() override
    {
        if (! sendPending.exchange (false))
            return;

        const auto& parameters = processor.getParameters();
        sendingThread.store (juce::Thread::getCurrentThreadId());

        for (int index = 0; index < numParameters && index < parameters.size(); ++index)
        {
            auto* parameter = parameters[index];
            const auto value = parameter->getValue();

            if (holds (*parameter, held[(size_t) index].load(), value))
                continue;

            parameter->sendValueChangedMessageToListeners (value);
            held[(size_t) index].store (value);
        }

        sendingThread.store (nullptr);
    }

    juce::AudioProcessor& processor;
};

RecallAnnouncer::RecallAnnouncer (juce::AudioProcessor& processor, int numParameters)
    : poller (std::make_shared<Poller> (processor, numParameters))
{
}

RecallAnnouncer::~RecallAnnouncer()
{
    stop();
}

void RecallAnnouncer::startKeeping()
{
    if (poller != nullptr)
        poller->hear (&juce::AudioProcessorParameter::getDefaultValue);
}

void RecallAnnouncer::heard (int index, float value) noexcept
{
    if (poller != nullptr && index >= 0 && index < poller->numParameters)
        poller->held[(size_t) index].store (value);
}

RecallAnnouncer::Recall::Recall (RecallAnnouncer& a) noexcept
    : announcer (a)
{
    if (const auto& p = announcer.poller)
        for (int index = 0; index < p->numParameters; ++index)
            heldBefore[(size_t) index] = p->held[(size_t) index].load();
}

RecallAnnouncer::Recall::~Recall()
{
    if (const auto& p = announcer.poller)
        for (int index = 0; index < p->numParameters; ++index)
            p->held[(size_t) index].store (heldBefore[(size_t) index]);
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

std::unique_lock<std::mutex> RecallAnnouncer::holdSendsWhileRestoring()
{
    if (poller == nullptr)
        return {};

    return poller->holdSends();
}

void RecallAnnouncer::stateRestored() noexcept
{
    if (poller != nullptr)
    {
        poller->sendPending.store (false);
        poller->hear (&juce::AudioProcessorParameter::getValue);
    }
}

void RecallAnnouncer::startWatching()
{
    if (poller == nullptr || poller->watching.exchange (true))
        return;

    poller->startTimer (pollIntervalMs);

    // What waits already goes at once, before the host is likely to edit.
    juce::MessageManager::callAsync (
        [weakPoller = std::weak_ptr<Poller> (poller)]
        {
            if (const auto p = weakPoller.lock())
                p->tickNow();
        });
}

bool RecallAnnouncer::isWatching() const noexcept
{
    return poller != nullptr && poller->watching.load();
}

void RecallAnnouncer::stop()
{
    // A tick under way reads the pointer through the processor's listener: it goes only once
    // no tick runs any more.
    RetiringTimer::retire (poller);
    poller = nullptr;
}
