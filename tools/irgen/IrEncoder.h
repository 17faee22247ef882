#pragma once

#include "IrDesign.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

namespace irgen
{

    /** Encodes a rendered response as the design's file format, 24-bit. Returns an empty
    block if the format cannot be written. The response must already lie on the 24-bit
    grid (IrSynthesiser does this), so encoding is lossless. */
    juce::MemoryBlock encodeResponse (const juce::AudioBuffer<float>& response, const IrDesign& design);

    /** Renders, encodes and writes one design into the folder; returns the bytes written, or
    -1 on failure. */
    juce::int64 writeResponseFile (const IrDesign& design, const juce::File& folder);

} // namespace irgen
