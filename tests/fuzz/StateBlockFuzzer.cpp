// Whatever a host hands back as the saved state.

#include "FuzzProcessor.h"

#include <vector>

namespace
{
    // Every host parameter and the editor size, as the state holds them.
    std::vector<float> snapshot (AmbrelAudioProcessor& processor)
    {
        std::vector<float> values;

        for (auto* parameter : processor.getParameters())
            values.push_back (parameter->getValue());

        values.push_back (processor.sizeChangerParam->get());
        return values;
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = fuzzProcessor();

    processor.setStateInformation (data, (int) size);
    requireFiniteParameters (processor);

    // Whatever was restored must save and restore again. Most inputs restore nothing new, and
    // the same values make the same round trip: it runs only for values it has not yet made.
    static std::vector<float> lastRoundTrip;
    auto restored = snapshot (processor);

    if (restored == lastRoundTrip)
        return 0;

    juce::MemoryBlock block;
    processor.getStateInformation (block);
    processor.setStateInformation (block.getData(), (int) block.getSize());
    requireFiniteParameters (processor);

    lastRoundTrip = snapshot (processor);
    return 0;
}
