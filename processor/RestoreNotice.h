#pragma once

#include <juce_events/juce_events.h>

#include <atomic>

// Tells an open editor, on the message thread, that the host restored a saved state. The restore
// sets the parameters without notifying anyone (neither the host nor the processor's own listener
// may hear of it), so the editor would otherwise go on showing the values from before.
//
// restored() may be called on any thread the host restores from. Followers are added, removed and
// called on the message thread only, so the list is never touched by the restoring thread; with
// none (no editor open) nothing is posted, so no message outlives the processor.
class RestoreNotice : private juce::AsyncUpdater
{
public:
    RestoreNotice() = default;
    ~RestoreNotice() override { cancelPendingUpdate(); }

    // Several restores before the message thread gets to it are shown once.
    void restored()
    {
        if (followers.load() > 0)
            triggerAsyncUpdate();
    }

    void addFollower (juce::ChangeListener& follower)
    {
        broadcaster.addChangeListener (&follower);
        ++followers;
    }

    void removeFollower (juce::ChangeListener& follower)
    {
        broadcaster.removeChangeListener (&follower);
        --followers;
    }

private:
    void handleAsyncUpdate() override { broadcaster.sendSynchronousChangeMessage(); }

    juce::ChangeBroadcaster broadcaster;
    std::atomic<int> followers { 0 };

    JUCE_DECLARE_NON_COPYABLE (RestoreNotice)
};
