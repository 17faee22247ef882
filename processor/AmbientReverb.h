#pragma once

#include "MetaParameter.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstddef>
#include <cstdint>

class CustomConvReverb;

// One line's ambient send: the line's signal goes into the line's convolution reverb, whose
// response is one of eight embedded impulse responses chosen by the ambient type, and comes back
// onto the line scaled by the smoothed ambient amount.
class AmbientReverb
{
public:
    static constexpr int firstType = 1;
    static constexpr int lastType = 8;

    // The return amount follows the ambient amount by this share of the distance per block.
    static constexpr float ambientGlide = 0.01f;

    // What the stage reads of the line's parameters, once per block.
    struct Parameters
    {
        const BoolParameter& isBypass;
        const FloatParameter& ambient;
        const FloatParameter& type;
    };

    // What the stage keeps for the line between blocks.
    struct State
    {
        CustomConvReverb* reverb; // null before the first preparation: the stage then does nothing
        std::int32_t& irType; // the type last requested; -1 for none
        float& ambientSmoothed;
    };

    AmbientReverb (const Parameters& parameters, const State& state, juce::AudioBuffer<float>& lineBuffer,
                   juce::AudioBuffer<float>& reverbBuffer) noexcept;

    // How a block brings in the response of a type it meets.
    enum class Loading
    {
        // Real time: posted to the loader thread; the current response plays on until it is ready.
        background,
        // Offline, the first block after a preparation or of a render: built before the block
        // plays, with no crossfade from anything.
        inPlace,
        // Offline, later blocks: built before the block plays and crossfaded to within it, as the
        // loader's response would be, but at the same block every time.
        crossfade
    };

    // Sends, convolves and returns the first numSamples samples of the line buffer. Only
    // background loading keeps the audio thread from allocating and waiting.
    void process (int numSamples, Loading loading);

    // Builds the response the type selects on this thread, unless the reverb holds it already,
    // whether or not the line is bypassed. Not for the audio thread in real time.
    void placeResponse();

    // The return amount starts at the ambient amount, as if it had long settled there.
    void settle() noexcept;

    const Parameters& getParameters() const noexcept { return parameters; }

    struct ImpulseResponse
    {
        const char* resourceName = nullptr; // name in BinaryData
        const void* data = nullptr; // null while the resource is not embedded
        size_t size = 0;
    };

    // Type value 1..8 truncated toward zero, so 1.99 still plays type 1.
    static int typeFromValue (float typeValue) noexcept;

    // The response of a type; empty for a type outside 1..8.
    static ImpulseResponse impulseResponseForType (int type) noexcept;

    // How long the response of a type lasts, in seconds (0 for a type outside 1..8), as its file
    // says. The files' headers are read the first time anything asks, once per process: the
    // processor asks as it is made, so no later caller allocates or waits.
    static double responseSeconds (int type);

private:
    // Makes the type the reverb holds or is loading the one the parameter selects.
    void followType (Loading loading);

    Parameters parameters;
    State state;
    juce::AudioBuffer<float>& lineBuffer;
    juce::AudioBuffer<float>& reverbBuffer;
};
