// The path a preset file takes from disk to the parameters: read and parse, check,
// make a record, apply it. The input is read from memory through the same reader a file goes
// through, so that a run is not bound by the file system.

#include "FuzzProcessor.h"

#include "presets/PresetFile.h"
#include "presets/PresetParameter.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = fuzzProcessor();
    juce::MemoryInputStream content (data, size, false);
    const auto parsed = PresetFile::read (content);

    if (processor.checkPreset (parsed))
    {
        std::unique_ptr<PresetParameter> preset (processor.makePreset (*parsed.getArray()));
        preset->setPreset();
        requireFiniteParameters (processor);

        // What the record wrote back must read back as a preset again.
        if (! processor.checkPreset (PresetFile::parse (PresetFile::toText (preset->makeJSONformat()))))
            std::abort();
    }

    return 0;
}
