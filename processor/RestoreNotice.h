#pragma once

#include <juce_events/juce_events.h>

// Tells an open editor, on the message thread, that the host restored a saved state. The restore
// sets the parameters without notifying anyone (neither the host nor the processor's own listener
// may hear of it), so the editor would otherwise go on showing the values from before.
//
// restored() may be called on any thread the host restores from: the broadcaster only posts a
// message, and only while a follower is listening (no editor open: nothing is posted). Followers
// are added, removed and called on the message thread only.
class RestoreNotice
{
public:
    RestoreNotice() = default;

    // Several restores before the message thread gets to it are shown once.
    void restored() { broadcaster.sendChangeMessage(); }

    void addFollower (juce::ChangeListener& follower) { broadcaster.addChangeListener (&follower); }
    void removeFollower (juce::ChangeListener& follower) { broadcaster.removeChangeListener (&follower); }

private:
    juce::ChangeBroadcaster broadcaster;

    JUCE_DECLARE_NON_COPYABLE (RestoreNotice)
};
