/*
 * Checks the eight embedded impulse responses and the generator that makes them. Each table row
 * gives a resource, its file and format, its sample rate, a rough length and whether it swells.
 * One parameterised case per row decodes the embedded data in SetUp. It then checks the format,
 * peak level, DC offset, channel correlation, decay and quiet ends, and that a matching design
 * exists. Plain tests check that the designs are in the same order as the table, that highs decay
 * faster than mids, and that rendering the woodenbox design reproduces the committed samples
 * exactly.
 */
#include <gtest/gtest.h>

#include "tools/irgen/IrDesign.h"
#include "tools/irgen/IrEncoder.h"
#include "tools/irgen/IrStats.h"
#include "tools/irgen/IrSynthesiser.h"

#include <BinaryData.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace
{
    struct ExpectedResponse
    {
        const char* resource;
        const char* fileName;
        const char* formatName;
        double sampleRate;
        // Approximate only: the length check allows 5% either way.
        int nominalFrames;
        bool swell; // rises into the end instead of decaying
    };

    // The order matters: the design-order test compares this table with the designs index by
    // index.
    const ExpectedResponse expectedResponses[] = {
        { "Gold_Plated_flac", "Gold_Plated.flac", "FLAC file", 44100.0, 145410, false },
        { "BIG_HALL_E001_M2S_wav", "BIG_HALL_E001_M2S.wav", "WAV file", 48000.0, 116027, false },
        { "Huge_hall_1_flac", "Huge_hall_1.flac", "FLAC file", 48000.0, 312992, false },
        { "Large_Light_flac", "Large_Light.flac", "FLAC file", 48000.0, 126324, false },
        { "Concert_Waveng_flac", "Concert_Waveng.flac", "FLAC file", 44100.0, 205974, false },
        { "Reverse_1_flac", "Reverse_1.flac", "FLAC file", 48000.0, 18818, true },
        { "Whispers_flac", "Whispers.flac", "FLAC file", 48000.0, 128686, false },
        { "woodenbox_flac", "woodenbox.flac", "FLAC file", 96000.0, 15360, false },
    };

    std::unique_ptr<juce::AudioFormatReader> openReader (const void* data, size_t size)
    {
        juce::AudioFormatManager formats;
        formats.registerBasicFormats();
        // The stream does not copy the data, so the bytes must outlive the reader, which owns the
        // stream. Returns null when no registered format can read the data.
        return std::unique_ptr<juce::AudioFormatReader> (
            formats.createReaderFor (std::make_unique<juce::MemoryInputStream> (data, size, false)));
    }

    juce::AudioBuffer<float> decode (juce::AudioFormatReader& reader)
    {
        juce::AudioBuffer<float> buffer ((int) reader.numChannels, (int) reader.lengthInSamples);
        // Reads every frame from the start into a buffer sized from the reader, taking both
        // channels.
        reader.read (&buffer, 0, buffer.getNumSamples(), 0, true, true);
        return buffer;
    }

    class EmbeddedResponse : public testing::TestWithParam<ExpectedResponse>
    {
    protected:
        void SetUp() override
        {
            int size = 0;
            const auto* data = BinaryData::getNamedResource (GetParam().resource, size);
            ASSERT_NE (data, nullptr) << GetParam().resource << " is not embedded";
            reader = openReader (data, (size_t) size);
            ASSERT_NE (reader, nullptr);
            samples = decode (*reader);
        }

        std::unique_ptr<juce::AudioFormatReader> reader;
        juce::AudioBuffer<float> samples;
    };
}

TEST_P (EmbeddedResponse, HasTheFormatTheReverbExpects)
{
    const auto& expected = GetParam();
    EXPECT_EQ (reader->getFormatName(), juce::String (expected.formatName));
    EXPECT_EQ (reader->sampleRate, expected.sampleRate);
    EXPECT_EQ (reader->numChannels, 2u);
    EXPECT_EQ (reader->bitsPerSample, 24u);
    EXPECT_FALSE (reader->usesFloatingPointData);
    // For example, 145410 frames accepts anything within 7270.5 of that.
    EXPECT_NEAR ((double) reader->lengthInSamples, expected.nominalFrames, 0.05 * expected.nominalFrames);
}

TEST_P (EmbeddedResponse, IsNormalisedWithHeadroomAndFreeOfDc)
{
    // The peak across both channels must be between about -6 dBFS and -0.9 dBFS.
    const auto peak = samples.getMagnitude (0, samples.getNumSamples());
    EXPECT_GT (peak, 0.5f);
    EXPECT_LT (peak, 0.9f);

    for (int ch = 0; ch < 2; ++ch)
    {
        // Summed in double, so rounding over hundreds of thousands of samples does not hide or
        // fake an offset.
        double sum = 0.0;

        for (int n = 0; n < samples.getNumSamples(); ++n)
            sum += samples.getSample (ch, n);

        EXPECT_LT (std::abs (sum / samples.getNumSamples()), 1.0e-4) << "channel " << ch;
    }
}

TEST_P (EmbeddedResponse, ChannelsAreDecorrelated)
{
    EXPECT_LT (irgen::IrStats::measure (samples, reader->sampleRate).correlation, 0.6);
}

TEST_P (EmbeddedResponse, DecaysAndEndsInSilence)
{
    const auto n = samples.getNumSamples();
    // The sign gives the direction: a decaying response is louder at its head, while a swell is
    // louder at its tail.
    const auto headToTailDb = irgen::IrStats::measure (samples, reader->sampleRate).headToTailDb;

    // 40 dB at least: the swell does the same backwards.
    if (GetParam().swell)
        EXPECT_LT (headToTailDb, -40.0);
    else
        EXPECT_GT (headToTailDb, 40.0);

    // Both ends start and stop at zero, so neither the loader's trim nor the engine clicks.
    for (int ch = 0; ch < 2; ++ch)
    {
        // The last sample must be exactly zero; the first only needs to be within 1e-3 of it.
        EXPECT_EQ (samples.getSample (ch, n - 1), 0.0f);
        EXPECT_LT (std::abs (samples.getSample (ch, 0)), 1.0e-3f);
    }
}

TEST_P (EmbeddedResponse, IsOneOfTheGeneratorsDesigns)
{
    const auto* design = irgen::findDesign (GetParam().fileName);
    ASSERT_NE (design, nullptr);
    EXPECT_EQ (design->sampleRate, GetParam().sampleRate);
    // Only the WAV row may have a WAV design; every FLAC row must not.
    EXPECT_EQ (design->format == irgen::FileFormat::wav, std::strcmp (GetParam().formatName, "WAV file") == 0);
    EXPECT_EQ (design->reversed, GetParam().swell);
}

INSTANTIATE_TEST_SUITE_P (AllEight, EmbeddedResponse, testing::ValuesIn (expectedResponses),
                          [] (const testing::TestParamInfo<ExpectedResponse>& info)
                          { return std::string (info.param.resource); });

TEST (IrGenerator, DesignsListTheEightResponsesInAmbientTypeOrder)
{
    const auto& designs = irgen::builtInDesigns();
    // std::size on the table gives its row count, eight.
    ASSERT_EQ (designs.size(), std::size (expectedResponses));

    for (size_t i = 0; i < designs.size(); ++i)
        EXPECT_STREQ (designs[i].fileName, expectedResponses[i].fileName);
}

TEST (IrGenerator, HighsDieFasterThanMids)
{
    for (auto& design : irgen::builtInDesigns())
    {
        const irgen::IrSynthesiser synth (design);
        EXPECT_LT (synth.decaySecondsAt (12000.0), synth.decaySecondsAt (1000.0)) << design.fileName;
        // The design's decay time is the value at 1 kHz exactly, and other frequencies are
        // measured against it.
        EXPECT_DOUBLE_EQ (synth.decaySecondsAt (1000.0), design.decaySeconds) << design.fileName;
    }
}

TEST (IrGenerator, ReproducesTheCommittedCrateExactly)
{
    const auto* design = irgen::findDesign ("woodenbox.flac");
    ASSERT_NE (design, nullptr);

    const auto first = irgen::encodeResponse (irgen::IrSynthesiser (*design).render(), *design);
    // Encoding two separate renders checks that the synthesis and encoding are deterministic
    // before comparing with the committed file.
    const auto second = irgen::encodeResponse (irgen::IrSynthesiser (*design).render(), *design);
    ASSERT_FALSE (first.isEmpty());
    EXPECT_EQ (first, second);

    // Decoded samples rather than bytes: the FLAC stream also carries the encoder's version.
    int size = 0;
    const auto* committed = BinaryData::getNamedResource ("woodenbox_flac", size);
    ASSERT_NE (committed, nullptr);

    auto committedReader = openReader (committed, (size_t) size);
    auto generatedReader = openReader (first.getData(), first.getSize());
    ASSERT_NE (committedReader, nullptr);
    ASSERT_NE (generatedReader, nullptr);

    const auto expected = decode (*committedReader);
    const auto actual = decode (*generatedReader);
    ASSERT_EQ (actual.getNumSamples(), expected.getNumSamples());

    // memcmp demands bit-identical floats, which is stricter than any tolerance.
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_EQ (std::memcmp (actual.getReadPointer (ch), expected.getReadPointer (ch),
                                sizeof (float) * (size_t) expected.getNumSamples()),
                   0)
            << "channel " << ch;
}
