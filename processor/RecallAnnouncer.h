#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>
#include <mutex>

// Tells the host, from the plug-in's message thread, the values of the audio parameters and the
// slot switches after a slot recall, the start-up recall or a slot change made silently.
//
// A recall runs inside the notification of a slot switch. When the host turned the switch on,
// the framework's VST3 client drops every notification made during that call, on either thread.
// A notification from any other thread than the plug-in's message thread would reach the host
// only as an output parameter change, which hosts built on the framework write late into the
// plug-in's own edit controller (undoing host edits made meanwhile) and never into their own
// values. The start-up recall happens before the edit controller exists, and the radio group
// turns the other switches off silently. So whoever changes values the host cannot have heard
// only marks it here, on whatever thread it runs, and a timer on the message thread sends the
// values again once the framework's call has returned.
//
// The start-up recall is told at the first activation, and only to a host that has neither read
// nor restored the state before it. Reading the state and giving it to the edit controller is how
// the VST3 SDK's hosting code, the framework's and Ardour bring a controller in step at insertion;
// and a host reopening a project restores it first. Told to such hosts, the start-up values could
// reach them after edits or restored values of their own, and undo them.
class RecallAnnouncer
{
public:
    // The first numParameters of the processor's list are sent: the audio parameters, then the
    // slot switches.
    RecallAnnouncer (juce::AudioProcessor& processor, int numParameters);
    ~RecallAnnouncer();

    // Any thread, the audio thread included: one atomic store.
    void announce() noexcept;

    // True inside a send, on the thread that sends: a switch heard from there is only being told
    // to the host again and must not recall its slot. Any thread; no lock.
    bool isAnnouncingOnThisThread() const noexcept;

    // The start-up recall has set the values; they wait for the first activation.
    void startUpRecallMade() noexcept;

    // The host read the state: before the first activation, it is giving it to its controller.
    void stateRead() noexcept;

    // For the length of a restore: waits (at most half a second) for a send under way on another
    // thread and keeps new ones out, so that no value read before the restore reaches the host
    // during or after it. Never on the audio thread.
    [[nodiscard]] std::unique_lock<std::mutex> holdSendsWhileRestoring();

    // Nothing waits to be told any more: a restored state replaced it, and the host gives that
    // state to its edit controller itself. Any thread: atomic stores.
    void stateRestored() noexcept;

    // Each preparation: the first sends what waits (the start-up recall, where it is still to be
    // told) and starts watching.
    void activated();

    // Starts the timer once: from the first preparation or recall, and sends at once what waits
    // already. A processor is always prepared before its first block, so the audio thread does
    // not get to be the one that starts it.
    void startWatching();
    bool isWatching() const noexcept;

    // Stops for good; afterwards nothing is sent. The processor calls it first thing when it goes.
    void stop();

    // How often the timer looks for a recall.
    static constexpr int pollIntervalMs = 10;

private:
    class Poller;
    std::shared_ptr<Poller> poller;
    std::atomic<bool> startUpUntold { false };
    std::atomic<bool> activatedOnce { false };

    JUCE_DECLARE_NON_COPYABLE (RecallAnnouncer)
};
