#pragma once

#include <chrono>
#include <functional>
#include <vector>

class AmbrelAudioProcessor;

// What one block of host automation costs the thread that delivers it when every audio
// parameter changes: each parameter set and notified, as the VST3 client does, with every
// listener (the processor's own, and an open editor's controls) called on that thread.
namespace NotificationTiming
{
    struct Figures
    {
        int blocks = 0;
        double medianMicroseconds = 0.0;
        double p99Microseconds = 0.0;
        double worstMicroseconds = 0.0;
        double meanMicroseconds = 0.0;
    };

    // Times `blocks` blocks on a thread of its own, one every `blockPeriod`, while the calling
    // thread (the message thread) runs the message loop and so delivers the controls' updates.
    Figures timeBlocks (AmbrelAudioProcessor& processor, int blocks, std::chrono::microseconds blockPeriod);

    // How long an outside change takes to reach the screen: from the notification on the audio
    // thread to the knob's repaint on the message thread, over `changes` changes made every
    // few milliseconds while the calling thread runs the message loop.
    Figures timeUpdates (AmbrelAudioProcessor& processor, int changes);

    Figures summarise (std::vector<double> microseconds);
}
