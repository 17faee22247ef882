#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <mutex>

// Asks the maker's server once for the current version, on its own thread, and remembers
// whether the server announced a newer one. The thread's end is signalled to its listeners
// on every path (Thread::Listener::exitSignalSent), so the banner always learns the check is over.
//
// Destroying the thread during the request cancels the request and waits for run() to return:
// it never kills the thread, and the wait is short because the stream is cancelled rather than
// left to run into its connection time-out.
class UpdateThread : public juce::Thread
{
public:
    // An empty address turns the check off: run() then asks nobody.
    UpdateThread (const juce::String& versionFileAddress, const juce::String& ourVersion);
    ~UpdateThread() override;

    void run() override;

    bool hasNewVersion() const noexcept { return newVersionAvailable.load(); }

    static constexpr int connectionTimeOutMs = 5000;
    static constexpr int maxRedirects = 5;

    const juce::String updateAddress;
    const juce::String currentVersion;

private:
    bool askServer();
    juce::MemoryBlock readBody (juce::WebInputStream& stream);

    // The stream of the request in progress, for the stopping thread to cancel.
    bool attachStream (juce::WebInputStream& stream);
    void detachStream();
    void cancelRequest();

    std::atomic<bool> newVersionAvailable { false };

    std::mutex streamLock;
    juce::WebInputStream* activeStream = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UpdateThread)
};
