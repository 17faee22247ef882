#include "CustomConvReverb.h"

#include <algorithm>

CustomConvReverb::CustomConvReverb()
    : latency (fixedLatency),
      convolution (makeConvolution())
{
}

CustomConvReverb::~CustomConvReverb() = default;

std::unique_ptr<juce::dsp::Convolution> CustomConvReverb::makeConvolution() const
{
    return std::make_unique<juce::dsp::Convolution> (juce::dsp::Convolution::Latency { latency });
}

void CustomConvReverb::post (juce::dsp::Convolution& target, const void* data, size_t sizeInBytes)
{
    target.loadImpulseResponse (data, sizeInBytes, juce::dsp::Convolution::Stereo::yes, juce::dsp::Convolution::Trim::yes, 0,
                                juce::dsp::Convolution::Normalise::yes);
}

void CustomConvReverb::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;

    // The framework's preparation first runs everything its loader still had queued, then
    // installs the engine built from the latest response.
    convolution->prepare (spec);
    awaitingLoader = false;

    fadingOut.reset();
    fadeOutGain.setCurrentAndTargetValue (0.0f);
}

void CustomConvReverb::requestImpulseResponse (const void* data, size_t sizeInBytes)
{
    post (*convolution, data, sizeInBytes);
    awaitingLoader = true;
    ++requestedLoads;
}

void CustomConvReverb::loadImpulseResponseNow (const void* data, size_t sizeInBytes)
{
    post (*convolution, data, sizeInBytes);
    prepare (spec);
    ++loadsBuiltNow;
}

void CustomConvReverb::crossfadeToImpulseResponseNow (const void* data, size_t sizeInBytes)
{
    // Everything that may fail comes first, so that a failure leaves the reverb as it was.
    fadeOutBuffer.setSize ((int) spec.numChannels, (int) spec.maximumBlockSize, false, false, true);
    auto incoming = makeConvolution();
    post (*incoming, data, sizeInBytes);
    incoming->prepare (spec);

    fadingOut = std::move (convolution);
    convolution = std::move (incoming);
    awaitingLoader = false;
    ++loadsBuiltNow;

    fadeOutGain.reset (spec.sampleRate, crossfadeSeconds);
    fadeOutGain.setCurrentAndTargetValue (1.0f);
    fadeOutGain.setTargetValue (0.0f);
}

void CustomConvReverb::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();

    // Never longer than prepared; should it be, the crossfade ends here rather than run short.
    if (isCrossfading()
        && (block.getNumSamples() > (size_t) fadeOutBuffer.getNumSamples()
            || block.getNumChannels() > (size_t) fadeOutBuffer.getNumChannels()))
        fadeOutGain.setCurrentAndTargetValue (0.0f);

    if (! isCrossfading())
    {
        convolution->process (context);
        return;
    }

    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();
    auto leaving =
        juce::dsp::AudioBlock<float> (fadeOutBuffer).getSubsetChannelBlock (0, numChannels).getSubBlock (0, numSamples);
    leaving.copyFrom (block);

    juce::dsp::ProcessContextReplacing<float> leavingContext (leaving);
    leavingContext.isBypassed = context.isBypassed;
    fadingOut->process (leavingContext);
    convolution->process (context);

    // As the framework mixes its own crossfade: the leaving output times the falling gain, plus
    // the arriving output times what is left of one.
    for (size_t i = 0; i < numSamples; ++i)
    {
        const auto gain = fadeOutGain.getNextValue();

        for (size_t channel = 0; channel < numChannels; ++channel)
        {
            auto& sample = block.getChannelPointer (channel)[i];
            sample = sample * (1.0f - gain) + leaving.getChannelPointer (channel)[i] * gain;
        }
    }
}

void CustomConvReverb::reset() noexcept
{
    convolution->reset();
    fadeOutGain.setCurrentAndTargetValue (0.0f);
}

void CustomConvReverb::releaseFinishedCrossfade() noexcept
{
    if (! isCrossfading())
        fadingOut.reset();
}
