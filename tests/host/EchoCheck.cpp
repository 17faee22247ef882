// A click through the hosted plug-in comes back as an echo at exactly the delay time, and the
// tail the host is told follows that time and holds at another rate after a large preparation.

#include "HostChecks.h"

#include "CheckContext.h"
#include "HeldTransport.h"
#include "LineOneAlone.h"

#include <algorithm>

namespace
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 64;
    constexpr int echoSamples = 22050; // 500 ms at 44.1 kHz

    // Runs numSamples samples through the instance, a click first, and returns the level of the
    // louder channel at each sample.
    std::vector<float> run (juce::AudioPluginInstance& instance, int numSamples, float clickLevel, int block = blockSize)
    {
        std::vector<float> output;
        juce::MidiBuffer midi;
        juce::AudioBuffer<float> buffer (2, block);

        for (int done = 0; done < numSamples; done += block)
        {
            buffer.clear();

            if (done == 0 && clickLevel != 0.0f)
            {
                buffer.setSample (0, 0, clickLevel);
                buffer.setSample (1, 0, clickLevel);
            }

            instance.processBlock (buffer, midi);

            for (int i = 0; i < block; ++i)
                output.push_back (std::max (std::abs (buffer.getSample (0, i)), std::abs (buffer.getSample (1, i))));
        }

        return output;
    }

    using LineOneAlone::setPlain;

    // The longest tail where the rate and an offline render's long blocks make it: a resonant
    // low-pass held at the top of the high band near the rate's limit, and the reversed reverb,
    // which swells to its very end, delayed by an onset that grows with the prepared block.
    const std::pair<const char*, double> ringingLineOne[] = { { "Upper_Time", 0.1 },       { "Upper_Freq_EQShape", 1.0 },
                                                              { "Upper_Rate", 12.0 },      { "Upper_Freq", 11000.0 },
                                                              { "Upper_Freq_Level", 1.0 }, { "Upper_Ambient", 1.0 },
                                                              { "Upper_Type", 6.0 } };

    void checkHostedTailAtAnotherRate (CheckContext& context)
    {
        constexpr double rate = 22050.0;
        constexpr int preparedBlock = 32768;

        auto instance = LineOneAlone::create (context, rate, preparedBlock);

        if (instance == nullptr)
            return;

        for (const auto& [id, value] : ringingLineOne)
            setPlain (context, *instance, id, value);

        HeldTransport transport (rate);
        instance->setPlayHead (&transport);
        instance->prepareToPlay (rate, preparedBlock);

        // The reverb's response loads on a thread of its own: clicks until a click comes back as
        // the swelling response rather than the click the reverb starts with, 0.2 s after the onset.
        const auto onset = preparedBlock;
        const auto swell = juce::Range<int> (onset + (int) (0.2 * rate), onset + (int) (0.35 * rate));
        const auto deadline = juce::Time::getMillisecondCounterHiRes() + 60000.0;
        auto responseIn = false;

        while (! responseIn && juce::Time::getMillisecondCounterHiRes() < deadline)
        {
            const auto output = run (*instance, swell.getEnd(), 1.0f, preparedBlock);
            const auto loudest = *std::max_element (output.begin() + swell.getStart(), output.begin() + swell.getEnd());
            responseIn = loudest > 0.003f;

            if (! responseIn)
                juce::Thread::sleep (20);
        }

        context.expect (responseIn, "the reverb's response was not heard within a minute");

        // Silence until the probes are gone, then the click whose tail is measured.
        const auto reported = instance->getTailLengthSeconds();
        run (*instance, (int) ((2.0 * reported + 3.0) * rate), 0.0f, preparedBlock);
        const auto output = run (*instance, (int) ((2.0 * reported + 3.0) * rate), 1.0f, preparedBlock);

        const auto lastAudible = std::find_if (output.rbegin(), output.rend(), [] (float level) { return level > 1.0e-4f; });
        const auto lastAudibleSeconds = (double) (output.rend() - lastAudible) / rate;

        context.note ("at " + juce::String (rate) + " Hz prepared for " + juce::String (preparedBlock) + "-sample blocks: tail "
                      + juce::String (reported, 3) + " s, last above -80 dBFS at " + juce::String (lastAudibleSeconds, 3) + " s");
        context.expect (lastAudibleSeconds <= reported, "still above -80 dBFS after the reported tail");
        context.expect (reported < 2.0 * lastAudibleSeconds + 1.0, "the tail is far longer than the output rings");

        instance->setPlayHead (nullptr);
        instance->releaseResources();
    }
}

void checkHostedEcho (CheckContext& context)
{
    auto instance = LineOneAlone::create (context, sampleRate, blockSize);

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
        const auto level = output[(size_t) i];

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
    context.expect (output[(size_t) echoSamples + 1] > 0.1f, "the echo's second sample is missing");
    context.expect (loudestLevel > 0.1f, "the echo is too quiet: " + juce::String (loudestLevel));
    context.expect (strayLevel < 1.0e-3f, "sound away from the echo: " + juce::String (strayLevel));

    instance->releaseResources();
}

void checkHostedTail (CheckContext& context)
{
    auto instance = LineOneAlone::create (context, sampleRate, blockSize);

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

    checkHostedTailAtAnotherRate (context);
}
