// A click through the hosted plug-in comes back as an echo at exactly the delay time.

#include "HostChecks.h"

#include "CheckContext.h"
#include "HostedParameter.h"

namespace
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 64;
    constexpr int echoSamples = 22050; // 500 ms at 44.1 kHz

    // Runs numSamples samples through the instance in small blocks and returns channel 0.
    std::vector<float> run (juce::AudioPluginInstance& instance, int numSamples, float clickLevel)
    {
        std::vector<float> output;
        juce::MidiBuffer midi;

        for (int done = 0; done < numSamples; done += blockSize)
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            buffer.clear();

            if (done == 0 && clickLevel != 0.0f)
            {
                buffer.setSample (0, 0, clickLevel);
                buffer.setSample (1, 0, clickLevel);
            }

            instance.processBlock (buffer, midi);

            for (int i = 0; i < blockSize; ++i)
                output.push_back (buffer.getSample (0, i));
        }

        return output;
    }
}

void checkHostedEcho (CheckContext& context)
{
    auto instance = context.createHostedInstance (sampleRate, blockSize);

    if (instance == nullptr)
        return;

    // Line 1 alone, fully wet, 500 ms, the least feedback, nothing after the delay; line 2 bypassed.
    const std::pair<const char*, double> settings[] = {
        { "Main_is_Bypass", 0.0 },  { "Main_Mix", 1.0 },           { "is_Autogain", 0.0 },       { "Upper_is_Bypass", 0.0 },
        { "Upper_is_MS", 1.0 },     { "Upper_Time", 500.0 },       { "Upper_Feed", 0.01 },       { "Upper_Delay_Wet", 1.0 },
        { "Upper_Mix", 1.0 },       { "Upper_Freq_EQShape", 0.0 }, { "Upper_Pan_EQShape", 0.0 }, { "Upper_Ambient", 0.0 },
        { "Lower_is_Bypass", 1.0 }, { "Lower_Mix", 1.0 }
    };

    for (const auto& [id, value] : settings)
        context.expect (HostedParameter::setPlain (*instance, id, value), juce::String ("no hosted parameter ") + id);

    instance->prepareToPlay (sampleRate, blockSize);

    // Let every glide settle and the memory fill with silence.
    run (*instance, (int) sampleRate * 4, 0.0f);

    const auto output = run (*instance, echoSamples + (int) sampleRate / 4, 0.5f);

    int loudest = -1;
    float loudestLevel = 0.0f;
    float strayLevel = 0.0f;

    for (int i = 0; i < (int) output.size(); ++i)
    {
        const auto level = std::abs (output[(size_t) i]);

        if (level > loudestLevel)
        {
            loudestLevel = level;
            loudest = i;
        }

        if (i != echoSamples && i != echoSamples + 1)
            strayLevel = std::max (strayLevel, level);
    }

    context.note ("echo at sample " + juce::String (loudest) + ", level " + juce::String (loudestLevel, 4)
                  + ", loudest elsewhere " + juce::String (strayLevel, 6));
    context.expectEquals (loudest, echoSamples, "sample of the echo");
    context.expect (std::abs (output[(size_t) echoSamples + 1]) > 0.1f, "the echo's second sample is missing");
    context.expect (loudestLevel > 0.1f, "the echo is too quiet: " + juce::String (loudestLevel));
    context.expect (strayLevel < 1.0e-3f, "sound away from the echo: " + juce::String (strayLevel));

    instance->releaseResources();
}
