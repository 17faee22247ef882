// The path a preset file takes from disk to the parameters: read and parse, check,
// make a record, apply it.

#include "FuzzProcessor.h"

#include "presets/PresetFile.h"
#include "presets/PresetParameter.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = fuzzProcessor();
    static const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                 .getChildFile ("brisvale-fuzz-" + juce::String (getpid()) + ".kvndd");

    file.replaceWithData (data, size);
    const auto parsed = PresetFile::read (file);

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
