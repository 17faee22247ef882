/*
 * Drives a RawPlugin's processor like a host engine: construction enables both audio buses, sets
 * up processing and activates the component. Destruction stops processing and deactivates it.
 * process wraps two JUCE buffers as one stereo input bus and one stereo output bus and passes
 * them, with the caller's parameter changes, to the processor. processSilence repeats that with
 * silent input.
 */
#include "RawProcessing.h"

#include "RawPlugin.h"

using namespace Steinberg;

RawProcessing::RawProcessing (RawPlugin& p, double sampleRate, int maxSize)
    : plugin (p),
      maxBlockSize (maxSize)
{
    // With no ready instance or no processor, running stays false and every other method does
    // nothing.
    if (! plugin.isReady() || plugin.processor == nullptr)
        return;

    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, maxBlockSize, sampleRate };

    // The framework's client writes only to the buses the host has switched on.
    for (const auto direction : { Vst::kInput, Vst::kOutput })
        plugin.component->activateBus (Vst::kAudio, direction, 0, true);

    // Because && stops at the first failure, setActive is tried only if setupProcessing succeeded,
    // and setProcessing follows only when both did.
    running = plugin.processor->setupProcessing (setup) == kResultOk && plugin.component->setActive (true) == kResultOk;

    if (running)
        plugin.processor->setProcessing (true);
}

RawProcessing::~RawProcessing()
{
    if (! running)
        return;

    // Stopping processing before deactivating reverses the start-up order.
    plugin.processor->setProcessing (false);
    plugin.component->setActive (false);
}

void RawProcessing::process (const juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output,
                             RawParameterChanges& changes)
{
    if (! running)
        return;

    // Clamped so a block never exceeds either buffer or the size given to setupProcessing:
    // 600-sample buffers with a maximum of 512 give 512.
    const auto numSamples = juce::jmin (input.getNumSamples(), output.getNumSamples(), maxBlockSize);
    // Only channels 0 and 1 are passed. The const_cast is needed because AudioBusBuffers holds
    // non-const channel pointers.
    float* inputs[] { const_cast<float*> (input.getReadPointer (0)), const_cast<float*> (input.getReadPointer (1)) };
    float* outputs[] { output.getWritePointer (0), output.getWritePointer (1) };

    Vst::AudioBusBuffers inputBus {};
    inputBus.numChannels = 2;
    inputBus.channelBuffers32 = inputs;

    Vst::AudioBusBuffers outputBus {};
    outputBus.numChannels = 2;
    outputBus.channelBuffers32 = outputs;

    // Cleared per block so outputChanges holds only what the plug-in reports for this block.
    outputChanges.clear();

    Vst::ProcessData data;
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = numSamples;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inputBus;
    data.outputs = &outputBus;
    data.inputParameterChanges = &changes;
    data.outputParameterChanges = &outputChanges;

    plugin.processor->process (data);
}

void RawProcessing::processSilence (int numBlocks, RawParameterChanges& changes)
{
    // The input is silent; output is written by the plug-in and then discarded.
    juce::AudioBuffer<float> input (2, maxBlockSize), output (2, maxBlockSize);
    input.clear();

    for (int block = 0; block < numBlocks; ++block)
    {
        process (input, output, changes);
        // Clearing after each block means only the first block carries the queued changes.
        changes.clear();
    }
}
