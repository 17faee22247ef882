#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

// Tells the host, from the plug-in's message thread, the values of the audio parameters and the
// slot switches that it does not hold: after a slot recall made inside the host's own change, or a
// slot change made silently. Each value told is an edit to the host (some record one undo step per
// value), so nothing the host holds already is told again.
//
// Why the message thread: a recall runs inside the notification of a slot switch. When the host
// turned the switch on, the framework's VST3 client drops every notification made during that
// call, on either thread. A notification from any other thread than the plug-in's message thread
// would reach the host only as an output parameter change, which hosts built on the framework
// write late into the plug-in's own edit controller (undoing host edits made meanwhile) and never
// into their own values. The radio group turns the other switches off silently. So whoever changes
// values the host cannot have heard only marks it here, on whatever thread it runs, and a timer on
// the message thread tells them once the framework's call has returned.
//
// What the host holds is kept here, value by value. The framework's edit controller starts each
// value at the default the parameter reports, which is the value the instance starts with (see
// MetaParameter.h): the start-up recall is never told, so no host order, and no thread the
// framework's message loop runs on, can turn it into edits. A value notified outside a recall is
// one the host holds: it set it itself (its controller or a block), or the framework told it from
// the message thread (an edit in the editor, a value told here). A restored state the host gives
// its edit controller itself. A recall's own notifications reach no host, and switches set
// silently reach nobody.
//
// Host orders this holds in, as traced: Qtractor 0.9.31 asks for an editor view at every insertion
// and releases it at once, before it sets its component handler; it activates the plug-in before
// it restores a project and sets every saved value again afterwards; it never gives the edit
// controller the state at insertion. The framework's hosting and Ardour read the state and give it
// to the edit controller at insertion and after restoring a project.
class RecallAnnouncer
{
public:
    // The first numParameters of the processor's list are kept and told: the audio parameters,
    // then the slot switches.
    RecallAnnouncer (juce::AudioProcessor& processor, int numParameters);
    ~RecallAnnouncer();

    static constexpr int maxParameters = 64;

    // Construction is over and the start-up recall is made: from here on what the host holds is
    // kept, starting from the defaults its edit controller starts with.
    void startKeeping();

    // A value notified outside a recall: the host holds it. Any thread, the audio thread
    // included: one atomic store.
    void heard (int index, float value) noexcept;

    // For the length of a recall made inside a switch's notification: the recall's own
    // notifications reach no host, so what the host held before it still stands. On the stack of
    // the recalling thread, the audio thread included: it allocates nothing.
    class Recall
    {
    public:
        explicit Recall (RecallAnnouncer& announcer) noexcept;
        ~Recall();

        Recall (const Recall&) = delete;
        Recall& operator= (const Recall&) = delete;

    private:
        RecallAnnouncer& announcer;
        std::array<float, maxParameters> heldBefore {};
    };

    // What the host does not hold is told soon. Any thread, the audio thread included: one
    // atomic store.
    void announce() noexcept;

    // True inside a send, on the thread that sends: a switch heard from there is only being told
    // to the host again and must not recall its slot. Any thread; no lock.
    bool isAnnouncingOnThisThread() const noexcept;

    // For the length of a restore: waits (at most half a second) for a send under way on another
    // thread and keeps new ones out, so that no value read before the restore reaches the host
    // during or after it. Never on the audio thread.
    [[nodiscard]] std::unique_lock<std::mutex> holdSendsWhileRestoring();

    // The host holds the restored state, which it gives its edit controller itself: nothing waits
    // to be told any more. Never on the audio thread.
    void stateRestored() noexcept;

    // Starts the timer once, and sends at once what waits already. A processor is always prepared
    // before its first block, so the audio thread does not get to be the one that starts it.
    void startWatching();
    bool isWatching() const noexcept;

    // Stops for good; afterwards nothing is sent. The processor calls it first thing when it goes.
    void stop();

    // How often the timer looks for values to tell.
    static constexpr int pollIntervalMs = 10;

private:
    class Poller;
    std::shared_ptr<Poller> poller;

    JUCE_DECLARE_NON_COPYABLE (RecallAnnouncer)
};
