// Whatever a host hands back as the saved state.

#include "FuzzProcessor.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = fuzzProcessor();

    processor.setStateInformation (data, (int) size);
    requireFiniteParameters (processor);

    // Whatever was restored must save and restore again.
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    processor.setStateInformation (block.getData(), (int) block.getSize());
    requireFiniteParameters (processor);

    return 0;
}
