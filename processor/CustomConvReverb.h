#pragma once

#include <juce_dsp/juce_dsp.h>

#include <cstddef>
#include <cstdint>
#include <memory>

// One line's ambient reverb. The fixed latency keeps the convolution on large
// uniform partitions and gives every impulse response the same pre-delay.
//
// A response reaches the convolution one of three ways: posted to the framework's loader thread
// (real time: the current response plays on until the new one is ready, then the framework
// crossfades), built in place (the convolution holds it when the call returns, with no crossfade
// from anything), or built beside it and crossfaded to at once (an offline render, where the
// block that meets a change must sound the same every time). Only the first never waits.
class CustomConvReverb
{
public:
    static constexpr int32_t fixedLatency = 8192;

    // How long a change built beside the playing response takes to replace it: the framework's
    // own crossfade when its loader installs a response.
    static constexpr double crossfadeSeconds = 0.05;

    CustomConvReverb();
    ~CustomConvReverb();

    // Prepares the convolution and keeps its rate, block size and channels for responses built
    // later. A response the loader thread still had to build is built now and installed.
    void prepare (const juce::dsp::ProcessSpec& spec);

    // Posts an embedded response to the convolution's own loader thread and returns at once;
    // the current response keeps playing until the new one is ready.
    void requestImpulseResponse (const void* data, size_t sizeInBytes);

    // Builds the response on this thread and installs it in place of whatever plays, ending any
    // crossfade. Waits for a build the loader thread has already started. Not for the audio
    // thread in real time.
    void loadImpulseResponseNow (const void* data, size_t sizeInBytes);

    // Builds the response on this thread in a convolution of its own, which takes over at once
    // with a crossfade from the current one. Allocates and starts a loader thread: offline only.
    void crossfadeToImpulseResponseNow (const void* data, size_t sizeInBytes);

    // Convolves the block in place, through the crossfade while one runs.
    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    // Silences what the convolution holds and ends a crossfade; allocates nothing.
    void reset() noexcept;

    // Frees the convolution faded from, once its crossfade is over. It stops a thread: offline only.
    void releaseFinishedCrossfade() noexcept;

    // True while a response posted to the loader thread may not be installed yet.
    bool mayAwaitLoader() const noexcept { return awaitingLoader; }
    bool isCrossfading() const noexcept { return fadingOut != nullptr && fadeOutGain.isSmoothing(); }

    int32_t latency;
    std::unique_ptr<juce::dsp::Convolution> convolution;

    // How many responses were posted to the loader thread, and how many were built by the
    // caller, since construction.
    int32_t requestedLoads = 0;
    int32_t loadsBuiltNow = 0;

private:
    std::unique_ptr<juce::dsp::Convolution> makeConvolution() const;
    static void post (juce::dsp::Convolution& target, const void* data, size_t sizeInBytes);

    juce::dsp::ProcessSpec spec { 0.0, 0, 0 };
    bool awaitingLoader = false;

    // The convolution a crossfade leaves, the gain it leaves with and the room its output takes.
    std::unique_ptr<juce::dsp::Convolution> fadingOut;
    juce::LinearSmoothedValue<float> fadeOutGain;
    juce::AudioBuffer<float> fadeOutBuffer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomConvReverb)
};
