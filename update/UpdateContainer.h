#pragma once

#include "UpdateThread.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

class WebPageLauncher;

// The update banner. It starts one version check when it is built and, once the check has
// announced a newer version, shows "New version is available!" in a slowly pulsing green;
// then a click opens the product page. Until then, and when there is no news, it is empty
// and inert.
class UpdateContainer : public juce::Component,
                        private juce::Timer,
                        public juce::Thread::Listener
{
public:
    // The build's own version file address and the system's browser.
    UpdateContainer();
    UpdateContainer (const juce::String& versionFileAddress, const WebPageLauncher& launcher);
    ~UpdateContainer() override;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // Every 150 ms on the message thread; public so that a test can drive the ticks itself.
    void timerCallback() override;

    // On the thread that signals the update thread's end.
    void exitSignalSent() override;

    const UpdateThread& getUpdateThread() const noexcept { return *updateThread; }
    bool isCheckFinished() const noexcept { return checkFinished.load(); }
    bool isClickable() const noexcept { return clickable; }

    static constexpr int tickPeriodMs = 150;
    static constexpr const char* announcement = "New version is available!";

private:
    int animationStep = 0;
    juce::Label label;
    bool clickable = false;
    std::unique_ptr<UpdateThread> updateThread;
    std::atomic<bool> checkFinished { false };
    juce::uint8 pulseRed = 220, pulseGreen = 220, pulseBlue = 220;
    const WebPageLauncher& launcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UpdateContainer)
};
