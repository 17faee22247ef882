/*
 * Sends one line's signal through its convolution reverb and adds the wet result back onto the
 * line. Each block copies the line into the reverb buffer, lets followType bring the reverb to the
 * response the type parameter selects, convolves, and mixes the wet signal into the first two
 * channels at a smoothed amount. The Loading mode decides how a new response arrives: posted to
 * the loader, built before the block, or crossfaded to within it. impulseResponseForType maps
 * types 1..8 onto embedded resources, and responseSeconds reads their lengths into a static table
 * on its first call.
 */
#include "AmbientReverb.h"

#include "CustomConvReverb.h"
#include "Smoothing.h"

#if BRISVALE_HAS_RESOURCES
#include <BinaryData.h>
#endif

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <array>
#include <new>

AmbientReverb::AmbientReverb (const Parameters& parametersToRead, const State& stateToKeep,
                              juce::AudioBuffer<float>& lineBufferToSend, juce::AudioBuffer<float>& reverbBufferToUse) noexcept
    : parameters (parametersToRead),
      state (stateToKeep),
      lineBuffer (lineBufferToSend),
      reverbBuffer (reverbBufferToUse)
{
}

void AmbientReverb::process (int numSamples, Loading loading)
{
    if (parameters.isBypass.get() || state.reverb == nullptr)
        return;

    // The shortest of the request and both buffers, so neither the copy nor the mix reads or
    // writes past either buffer.
    const auto length = std::min ({ numSamples, lineBuffer.getNumSamples(), reverbBuffer.getNumSamples() });
    const auto channels = std::min (lineBuffer.getNumChannels(), reverbBuffer.getNumChannels());

    for (int channel = 0; channel < channels; ++channel)
        reverbBuffer.copyFrom (channel, 0, lineBuffer, channel, 0, length);

    followType (loading);

    const auto ambient = parameters.ambient.get();

    if (length > 0)
    {
        auto block = juce::dsp::AudioBlock<float> (reverbBuffer).getSubBlock (0, (size_t) length);
        juce::dsp::ProcessContextReplacing<float> context (block);
        context.isBypassed = ambient == 0.0f;
        state.reverb->process (context);
    }

    // Only the offline modes release a finished crossfade here, after the block; background
    // loading leaves the reverb as it is.
    if (loading != Loading::background)
        state.reverb->releaseFinishedCrossfade();

    auto& amount = state.ambientSmoothed;
    // Moves a share of the distance each block: from 0 towards an ambient of 1, the first block
    // plays at 0.01.
    amount = Smoothing::step (amount, ambient, ambientGlide);

    for (int channel = 0; channel < std::min (channels, 2); ++channel)
    {
        auto* out = lineBuffer.getWritePointer (channel);
        const auto* wet = reverbBuffer.getReadPointer (channel);

        for (int i = 0; i < length; ++i)
            out[i] += 2.0f * (amount * wet[i]);
    }
}

void AmbientReverb::followType (Loading loading)
{
    auto& reverb = *state.reverb;
    const auto type = typeFromValue (parameters.type.get());
    const auto held = state.irType;

    // In real time a type is asked for once; built now, it is built again while the loader may
    // still bring an earlier one, which would otherwise arrive at a block nobody can tell.
    if (type == held && (loading == Loading::background || ! reverb.mayAwaitLoader()))
        return;

    state.irType = type;
    const auto response = impulseResponseForType (type);

    // irType is already updated, so an unknown type or an unembedded resource keeps the current
    // response and is not retried every block.
    if (response.data == nullptr)
        return;

    // Real time only posts the request: the audio thread neither builds nor waits.
    if (loading == Loading::background)
    {
        reverb.requestImpulseResponse (response.data, response.size);
        return;
    }

    // A crossfade needs a response to leave, and one the loader cannot replace halfway through.
    const auto fades = loading == Loading::crossfade && type != held && impulseResponseForType (held).data != nullptr
        && ! reverb.mayAwaitLoader();

    try
    {
        if (fades)
            reverb.crossfadeToImpulseResponseNow (response.data, response.size);
        else
            reverb.loadImpulseResponseNow (response.data, response.size);
    }
    catch (const std::bad_alloc&)
    {
        // No memory to build it here: the loader gets it, as in real time.
        reverb.requestImpulseResponse (response.data, response.size);
    }
}

void AmbientReverb::placeResponse()
{
    if (state.reverb != nullptr)
        followType (Loading::inPlace);
}

void AmbientReverb::settle() noexcept
{
    state.ambientSmoothed = parameters.ambient.get();
}

int AmbientReverb::typeFromValue (float typeValue) noexcept
{
    // Anything outside the parameter's range is no type at all.
    if (! (typeValue > -1.0f && typeValue < 1000.0f))
        return 0;

    return (int) typeValue;
}

AmbientReverb::ImpulseResponse AmbientReverb::impulseResponseForType (int type) noexcept
{
    static constexpr const char* names[] = { "Gold_Plated_flac", "BIG_HALL_E001_M2S_wav", "Huge_hall_1_flac",
                                             "Large_Light_flac", "Concert_Waveng_flac",   "Reverse_1_flac",
                                             "Whispers_flac",    "woodenbox_flac" };

    // Also covers the held type -1 and 0, so asking about "no type" is harmless.
    if (type < firstType || type > lastType)
        return {};

    ImpulseResponse response;
    response.resourceName = names[type - firstType];

#if BRISVALE_HAS_RESOURCES
    int size = 0;
    response.data = BinaryData::getNamedResource (response.resourceName, size);
    response.size = response.data != nullptr ? (size_t) size : 0;
#endif

    return response;
}

double AmbientReverb::responseSeconds (int type)
{
    // A function-local static, so the table is built once, on the first call, even if several
    // threads call at once.
    static const auto lengths = []
    {
        std::array<double, lastType - firstType + 1> seconds {};
        juce::AudioFormatManager formats;
        formats.registerBasicFormats();

        for (int t = firstType; t <= lastType; ++t)
        {
            const auto response = impulseResponseForType (t);

            if (response.data == nullptr)
                continue;

            // Only the header is read: the length and the rate it was written at.
            const std::unique_ptr<juce::AudioFormatReader> reader (
                formats.createReaderFor (std::make_unique<juce::MemoryInputStream> (response.data, response.size, false)));

            // A resource that no registered format can read, or one with no rate, keeps a length
            // of 0.
            if (reader != nullptr && reader->sampleRate > 0.0)
                seconds[(size_t) (t - firstType)] = (double) reader->lengthInSamples / reader->sampleRate;
        }

        return seconds;
    }();

    return type >= firstType && type <= lastType ? lengths[(size_t) (type - firstType)] : 0.0;
}
