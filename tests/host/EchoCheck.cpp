// A click through the hosted plug-in comes back as an echo at exactly the delay time, and the
// tail the host is told follows that time.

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

    // Line 1 alone, fully wet, 500 ms, the least feedback, nothing after the delay; line 2 bypassed.
    const std::pair<const char*, double> lineOneAlone[] = {
        { "Main_is_Bypass", 0.0 },  { "Main_Mix", 1.0 },           { "is_Autogain", 0.0 },       { "Upper_is_Bypass", 0.0 },
        { "Upper_is_MS", 1.0 },     { "Upper_Time", 500.0 },       { "Upper_Feed", 0.01 },       { "Upper_Delay_Wet", 1.0 },
        { "Upper_Mix", 1.0 },       { "Upper_Freq_EQShape", 0.0 }, { "Upper_Pan_EQShape", 0.0 }, { "Upper_Ambient", 0.0 },
        { "Lower_is_Bypass", 1.0 }, { "Lower_Mix", 1.0 }
    };

    void setPlain (CheckContext& context, juce::AudioPluginInstance& instance, const char* id, double value)
    {
        context.expect (HostedParameter::setPlain (instance, id, value), juce::String ("no hosted parameter ") + id);
    }

    // A hosted instance with line 1 alone; null when the host could not make one.
    auto instanceWithLineOneAlone (CheckContext& context)
    {
        auto instance = context.createHostedInstance (sampleRate, blockSize);

        if (instance != nullptr)
            for (const auto& [id, value] : lineOneAlone)
                setPlain (context, *instance, id, value);

        return instance;
    }
}

void checkHostedEcho (CheckContext& context)
{
    auto instance = instanceWithLineOneAlone (context);

    if (instance == nullptr)
        return;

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

void checkHostedTail (CheckContext& context)
{
    auto instance = instanceWithLineOneAlone (context);

    if (instance == nullptr)
        return;

    setPlain (context, *instance, "Upper_Feed", 0.5);
    instance->prepareToPlay (sampleRate, blockSize);

    // While the host plays, a change reaches the plug-in with the next block.
    const auto tailAfter = [&] (const char* id, double value)
    {
        setPlain (context, *instance, id, value);
        run (*instance, blockSize, 0.0f);
        return instance->getTailLengthSeconds();
    };

    const auto at500 = tailAfter ("Upper_Time", 500.0);
    const auto at1000 = tailAfter ("Upper_Time", 1000.0);
    const auto bypassed = tailAfter ("Main_is_Bypass", 1.0);

    context.note ("tail at 500 ms " + juce::String (at500, 3) + " s, at 1000 ms " + juce::String (at1000, 3) + " s, main bypass "
                  + juce::String (bypassed, 3) + " s");

    // Feedback 0.5 falls 6 dB a trip: some twenty trips.
    context.expect (at500 > 5.0 && at500 < 20.0, "tail at 500 ms: " + juce::String (at500));
    context.expect (std::abs (at1000 - 2.0 * at500) < 0.01, "the tail does not follow the delay time");
    context.expectEquals (bypassed, 0.0, "tail with the main bypass on");

    instance->releaseResources();
}
