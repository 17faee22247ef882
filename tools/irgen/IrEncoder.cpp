/*
 * Turns a rendered response into FLAC or WAV bytes in memory. The file path renders a design,
 * encodes it and writes it into a folder. encodeResponse converts each float to a left-justified
 * 32-bit integer and hands the writer integer channel pointers. writeResponseFile reports the byte
 * count, or -1 if any step fails.
 */
#include "IrEncoder.h"

#include "IrSynthesiser.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <memory>
#include <vector>

namespace irgen
{

    juce::MemoryBlock encodeResponse (const juce::AudioBuffer<float>& response, const IrDesign& design)
    {
        constexpr int bitsPerSample = 24;
        // Passed as the quality option index argument of createWriterFor.
        constexpr int flacHighestCompression = 8;

        juce::MemoryBlock encoded;
        std::unique_ptr<juce::AudioFormat> format;

        if (design.format == FileFormat::flac)
            format = std::make_unique<juce::FlacAudioFormat>();
        else
            format = std::make_unique<juce::WavAudioFormat>();

        // The writer owns and deletes the stream; the block outlives both.
        auto* stream = new juce::MemoryOutputStream (encoded, false);
        std::unique_ptr<juce::AudioFormatWriter> writer (format->createWriterFor (stream, design.sampleRate,
                                                                                  (unsigned int) response.getNumChannels(),
                                                                                  bitsPerSample, {}, flacHighestCompression));
        // A failed createWriterFor has not taken the stream, so the stream is deleted here.
        if (writer == nullptr)
        {
            delete stream;
            return {};
        }

        // Integer writes take left-justified 32-bit samples: no float conversion, no rounding.
        const auto numChannels = response.getNumChannels();
        const auto numFrames = response.getNumSamples();
        std::vector<std::vector<int>> samples ((size_t) numChannels, std::vector<int> ((size_t) numFrames));
        std::vector<const int*> pointers;

        for (int ch = 0; ch < numChannels; ++ch)
        {
            auto& dest = samples[(size_t) ch];
            const auto* source = response.getReadPointer (ch);

            // Scales to 24-bit, then shifts up 8 bits: 0.5 gives 4194304, and times 256 that is
            // 2^30. A value already on the 24-bit grid rounds to itself, so nothing is lost.
            for (int n = 0; n < numFrames; ++n)
                dest[(size_t) n] = static_cast<int> (std::lround (source[n] * 8388608.0)) * 256;

            pointers.push_back (dest.data());
        }

        // The channel pointer array handed to write ends with a null entry.
        pointers.push_back (nullptr);

        if (! writer->write (pointers.data(), numFrames))
            return {};

        writer.reset(); // finishes the stream
        return encoded;
    }

    juce::int64 writeResponseFile (const IrDesign& design, const juce::File& folder)
    {
        const auto encoded = encodeResponse (IrSynthesiser (design).render(), design);

        // An empty block means encoding failed. With JUCE, a folder that already exists counts as
        // successfully created.
        if (encoded.isEmpty() || ! folder.createDirectory())
            return -1;

        const auto file = folder.getChildFile (design.fileName);

        if (! file.replaceWithData (encoded.getData(), encoded.getSize()))
            return -1;

        return (juce::int64) encoded.getSize();
    }

} // namespace irgen
