#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

// Tells the host, from the plug-in's message thread, the values a slot recall has set.
//
// A recall runs inside the notification of a slot switch. When the host turned the switch on,
// the framework's VST3 client drops every notification made during that call, on either thread.
// A notification from any other thread than the plug-in's message thread would reach the host
// only as an output parameter change, which hosts built on the framework write late into the
// plug-in's own edit controller (undoing host edits made meanwhile) and never into their own
// values. So a recall only marks itself here, on whatever thread it runs, and a timer on the
// message thread sends the audio parameters' values again once the framework's call has returned.
class RecallAnnouncer
{
public:
    RecallAnnouncer (juce::AudioProcessor& processor, int numAudioParameters);
    ~RecallAnnouncer();

    // Any thread, the audio thread included: one atomic store.
    void recallMade() noexcept;

    // Starts the timer once: from the first preparation or recall. A processor is always prepared
    // before its first block, so the audio thread does not get to be the one that starts it.
    void startWatching();
    bool isWatching() const noexcept;

    // Stops for good; afterwards nothing is sent. The processor calls it first thing when it goes.
    void stop();

    // How often the timer looks for a recall.
    static constexpr int pollIntervalMs = 10;

private:
    class Poller;
    std::shared_ptr<Poller> poller;

    JUCE_DECLARE_NON_COPYABLE (RecallAnnouncer)
};
