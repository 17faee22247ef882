#pragma once

#include <juce_events/juce_events.h>

// Tells an open editor, on the message thread, that the host restored a saved state. The restore
// sets the parameters without notifying anyone (neither the host nor the processor's own listener
// may hear of it), so the editor would otherwise go on showing the values from before.
//
// restored() may be called on any thread the host restores from. Listeners are added, removed and
// called on the message thread only, so the list is never touched by the restoring thread.
class RestoreNotice : public juce::ChangeBroadcaster,
                      private juce::AsyncUpdater
{
public:
    RestoreNotice() = default;
    ~RestoreNotice() override { cancelPendingUpdate(); }

    // Several restores before the message thread gets to it are shown once.
    void restored() { triggerAsyncUpdate(); }

private:
    void handleAsyncUpdate() override { sendSynchronousChangeMessage(); }

    JUCE_DECLARE_NON_COPYABLE (RestoreNotice)
};
