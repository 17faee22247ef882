#include "AmbientReverb.h"

#include "CustomConvReverb.h"

#if BRISVALE_HAS_RESOURCES
#include <BinaryData.h>
#endif

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <array>

AmbientReverb::AmbientReverb (const Parameters& parametersToRead, const State& stateToKeep,
                              juce::AudioBuffer<float>& lineBufferToSend, juce::AudioBuffer<float>& reverbBufferToUse) noexcept
    : parameters (parametersToRead),
      state (stateToKeep),
      lineBuffer (lineBufferToSend),
      reverbBuffer (reverbBufferToUse)
{
}

void AmbientReverb::process (int numSamples) noexcept
{
    if (parameters.isBypass.get() || state.reverb == nullptr)
        return;

    const auto length = std::min ({ numSamples, lineBuffer.getNumSamples(), reverbBuffer.getNumSamples() });
    const auto channels = std::min (lineBuffer.getNumChannels(), reverbBuffer.getNumChannels());

    for (int channel = 0; channel < channels; ++channel)
        reverbBuffer.copyFrom (channel, 0, lineBuffer, channel, 0, length);

    const auto type = typeFromValue (parameters.type.get());

    if (type != state.irType)
    {
        state.irType = type;
        const auto response = impulseResponseForType (type);

        if (response.data != nullptr)
            state.reverb->requestImpulseResponse (response.data, response.size);
    }

    const auto ambient = parameters.ambient.get();

    if (length > 0)
    {
        auto block = juce::dsp::AudioBlock<float> (reverbBuffer).getSubBlock (0, (size_t) length);
        juce::dsp::ProcessContextReplacing<float> context (block);
        context.isBypassed = ambient == 0.0f;
        state.reverb->convolution->process (context);
    }

    auto& amount = state.ambientSmoothed;
    amount = amount + (amount - ambient) * -0.01f;

    for (int channel = 0; channel < std::min (channels, 2); ++channel)
    {
        auto* out = lineBuffer.getWritePointer (channel);
        const auto* wet = reverbBuffer.getReadPointer (channel);

        for (int i = 0; i < length; ++i)
            out[i] += 2.0f * (amount * wet[i]);
    }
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

            if (reader != nullptr && reader->sampleRate > 0.0)
                seconds[(size_t) (t - firstType)] = (double) reader->lengthInSamples / reader->sampleRate;
        }

        return seconds;
    }();

    return type >= firstType && type <= lastType ? lengths[(size_t) (type - firstType)] : 0.0;
}
