// A restored state plays the EQ it holds. The host restores a project with values only, which
// nobody is told of, yet each line's filter type and sweep band must follow the restored EQ shape
// and frequency, whatever the instance played before.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedParameters.h"
#include "HeldTransport.h"
#include "HostedState.h"
#include "LineOneAlone.h"
#include "MessageLoop.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
    constexpr double sampleRate = 44100.0;

    juce::MemoryBlock stateOf (juce::AudioPluginInstance& instance)
    {
        juce::MemoryBlock state;
        instance.getStateInformation (state);
        return state;
    }

    double decibels (double power) noexcept
    {
        return 10.0 * std::log10 (std::max (power, 1.0e-30));
    }

    //==============================================================================
    // Line 1 alone with its EQ filtering: a band's low end (the EQ LFO off), a 1 ms delay so
    // a tone settles at once; the values are set, saved, changed and the saved state restored.
    namespace EqRestore
    {
        constexpr int blockSize = 64;

        using Settings = std::vector<std::pair<const char*, double>>;

        // A tone, and where its level must lie against the EQ off while the saved values play.
        struct Tone
        {
            double frequency;
            double lowestDb;
            double highestDb;
        };

        struct Case
        {
            Settings line; // on top of line 1 alone, with the EQ off
            Settings saved; // the EQ the project is saved with
            Settings changed; // what the host changes afterwards
            std::vector<Tone> tones;
        };

        // A steady tone at -20 dBFS through the instance; its level in dB once the EQ has glided to it.
        double toneLevelDb (juce::AudioPluginInstance& instance, double frequency)
        {
            constexpr int settleSamples = 4480;
            constexpr int measuredSamples = 8820;

            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            double power = 0.0;

            for (int done = 0; done < settleSamples + measuredSamples; done += blockSize)
            {
                for (int i = 0; i < blockSize; ++i)
                {
                    const auto sample =
                        (float) (0.1 * std::sin (juce::MathConstants<double>::twoPi * frequency * (done + i) / sampleRate));
                    buffer.setSample (0, i, sample);
                    buffer.setSample (1, i, sample);
                }

                instance.processBlock (buffer, midi);

                for (int i = 0; i < blockSize; ++i)
                    if (done + i >= settleSamples && done + i < settleSamples + measuredSamples)
                        for (int channel = 0; channel < 2; ++channel)
                            power += juce::square ((double) buffer.getSample (channel, i));
            }

            return decibels (power / (2.0 * measuredSamples));
        }

        void set (CheckContext& context, juce::AudioPluginInstance& instance, const Settings& settings)
        {
            for (const auto& [id, value] : settings)
                LineOneAlone::setPlain (context, instance, id, value);
        }

        // Whether every tone lies inside its range against the EQ off; the levels go into the note.
        bool tonesInRange (juce::AudioPluginInstance& instance, const Case& c, const std::vector<double>& offDb,
                           juce::String& note)
        {
            auto inRange = true;

            for (size_t t = 0; t < c.tones.size(); ++t)
            {
                const auto& tone = c.tones[t];
                const auto relative = toneLevelDb (instance, tone.frequency) - offDb[t];
                inRange = inRange && relative >= tone.lowestDb && relative <= tone.highestDb;
                note << " " << juce::String (tone.frequency) << " Hz " << juce::String (relative, 1) << " dB";
            }

            return inRange;
        }

        void run (CheckContext& context, const Case& c)
        {
            auto instance = LineOneAlone::create (context, sampleRate, blockSize);

            if (instance == nullptr)
                return;

            const Settings quick { { "Upper_Time", 1.0 }, { "Upper_Freq_Level", 0.0 } };
            set (context, *instance, quick);
            set (context, *instance, c.line);
            instance->prepareToPlay (sampleRate, blockSize);

            // Every glide settles, the reverb's send among them.
            juce::AudioBuffer<float> silence (2, blockSize);
            juce::MidiBuffer midi;

            for (int done = 0; done < (int) sampleRate; done += blockSize)
            {
                silence.clear();
                instance->processBlock (silence, midi);
            }

            std::vector<double> offDb;

            for (const auto& tone : c.tones)
                offDb.push_back (toneLevelDb (*instance, tone.frequency));

            // A change the host makes reaches the plug-in with the next block.
            juce::String savedNote ("saved:"), changedNote ("changed:"), restoredNote ("restored:");
            set (context, *instance, c.saved);
            context.expect (tonesInRange (*instance, c, offDb, savedNote), "the saved EQ does not filter as expected");

            const auto saved = stateOf (*instance);
            set (context, *instance, c.changed);
            context.expect (! tonesInRange (*instance, c, offDb, changedNote), "the change does not change the sound");

            instance->setStateInformation (saved.getData(), (int) saved.getSize());
            const auto restored = tonesInRange (*instance, c, offDb, restoredNote);

            context.note ("against the EQ off, " + savedNote + ";  " + changedNote + ";  " + restoredNote);
            context.expect (restored, "after the restore the EQ does not filter as saved");

            instance->releaseResources();
        }
    }

    //==============================================================================
    // Two fresh instances: one recalls slot 2 itself, the other is given a project saved on slot 2.
    namespace SlotTwo
    {
        constexpr int blockSize = 512;

        // Where a click's copy comes back through a reverb that has no response yet: the reverbs'
        // fixed onset at this block size.
        constexpr int reverbOnset = 8192;

        // A click every round: slot 2's echoes (375 and 625 ms at 120 bpm) never land just before
        // a later click's onset.
        constexpr int roundSamples = 16384;

        // The host turns "Preset 2" on; true once the plug-in holds slot 2: its switch, stored at
        // position 9 - 2, and its line 2 EQ, a peak.
        bool recallSlotTwo (juce::AudioPluginInstance& instance)
        {
            const auto slotTwoSwitch = ExpectedParameters::numAudio + 1;
            instance.getParameters()[slotTwoSwitch]->setValueNotifyingHost (1.0f);

            return MessageLoop::runUntil (
                [&]
                {
                    const auto state = HostedState::ownStateOf (instance);
                    return state != nullptr && state->getBoolAttribute ("preset_7")
                        && state->getDoubleAttribute ("Lower_Freq_EQShape") > 1.5;
                },
                MessageLoop::generousLimitMilliseconds);
        }

        // The audio parameters whose stored values differ between the two instances.
        juce::StringArray differentValues (juce::AudioPluginInstance& a, juce::AudioPluginInstance& b)
        {
            const auto stateA = HostedState::ownStateOf (a);
            const auto stateB = HostedState::ownStateOf (b);

            if (stateA == nullptr || stateB == nullptr)
                return { "no state block" };

            juce::StringArray different;

            for (int i = 0; i < ExpectedParameters::numAudio; ++i)
            {
                const juce::String id (ExpectedParameters::own()[(size_t) i].id);

                if (stateA->getStringAttribute (id) != stateB->getStringAttribute (id))
                    different.add (id);
            }

            return different;
        }

        // Both instances hear the same blocks: fill makes each block's input, each is handed both outputs.
        class Pair
        {
        public:
            Pair (juce::AudioPluginInstance& first, juce::AudioPluginInstance& second)
                : instances { &first, &second }
            {
            }

            template <typename Fill, typename Each>
            void run (int numSamples, Fill&& fill, Each&& each)
            {
                juce::AudioBuffer<float> input (2, blockSize);

                for (int done = 0; done < numSamples; done += blockSize)
                {
                    fill (input, done);

                    for (size_t k = 0; k < 2; ++k)
                    {
                        outputs[k].makeCopyOf (input, true);
                        instances[k]->processBlock (outputs[k], midi);
                    }

                    each (outputs, done);
                }
            }

            using Outputs = juce::AudioBuffer<float>[2];

        private:
            juce::AudioPluginInstance* instances[2];
            juce::AudioBuffer<float> outputs[2] { juce::AudioBuffer<float> (2, blockSize),
                                                  juce::AudioBuffer<float> (2, blockSize) };
            juce::MidiBuffer midi;
        };

        // Until its response is in, a reverb returns each sample again after its onset: a click's
        // copy stands some 50 dB above the mean power just before it. A response in place puts
        // its own soft start there, a few dB at most above the earlier clicks' reverb.
        bool clickCopyStandsOut (const std::vector<float>& round)
        {
            constexpr int window = 64;
            double before = 0.0;

            for (int i = reverbOnset - window; i < reverbOnset; ++i)
                before += juce::square ((double) round[(size_t) i]);

            const auto meanBefore = before / window;
            return juce::square ((double) round[(size_t) reverbOnset]) > 64.0 * meanBefore + 1.0e-20;
        }

        // Rounds of a click and silence through both until neither instance's reverbs return the
        // click's copy, or the limit is up; the number of rounds, or -1.
        int waitForResponses (Pair& pair)
        {
            const auto deadline = juce::Time::getMillisecondCounterHiRes() + MessageLoop::generousLimitMilliseconds;
            std::vector<float> rounds[2][2];

            for (int round = 1; juce::Time::getMillisecondCounterHiRes() < deadline; ++round)
            {
                for (auto& instanceRounds : rounds)
                    for (auto& channel : instanceRounds)
                        channel.clear();

                pair.run (
                    roundSamples,
                    [] (juce::AudioBuffer<float>& input, int done)
                    {
                        input.clear();

                        if (done == 0)
                            for (int channel = 0; channel < 2; ++channel)
                                input.setSample (channel, 0, 0.1f);
                    },
                    [&] (const Pair::Outputs& outputs, int)
                    {
                        for (size_t k = 0; k < 2; ++k)
                            for (int channel = 0; channel < 2; ++channel)
                                rounds[k][(size_t) channel].insert (rounds[k][(size_t) channel].end(),
                                                                    outputs[k].getReadPointer (channel),
                                                                    outputs[k].getReadPointer (channel) + blockSize);
                    });

                auto copies = false;

                for (const auto& instanceRounds : rounds)
                    for (const auto& channel : instanceRounds)
                        copies = copies || clickCopyStandsOut (channel);

                if (! copies)
                    return round;
            }

            return -1;
        }

        struct Comparison
        {
            double differenceDb; // the second output's difference from the first, against the first
            double outputDbfs;
        };

        // Half a second of the same noise through both after skipSamples of it.
        Comparison compareOutputs (Pair& pair, int skipSamples)
        {
            const auto comparedSamples = (int) sampleRate / 2;
            juce::Random random (2024);
            double output = 0.0, difference = 0.0;

            pair.run (
                skipSamples + comparedSamples,
                [&] (juce::AudioBuffer<float>& input, int)
                {
                    for (int channel = 0; channel < 2; ++channel)
                        for (int i = 0; i < blockSize; ++i)
                            input.setSample (channel, i, 0.04f * random.nextFloat() - 0.02f);
                },
                [&] (const Pair::Outputs& outputs, int done)
                {
                    if (done < skipSamples)
                        return;

                    for (int channel = 0; channel < 2; ++channel)
                    {
                        for (int i = 0; i < blockSize; ++i)
                        {
                            const auto first = (double) outputs[0].getSample (channel, i);
                            output += juce::square (first);
                            difference += juce::square ((double) outputs[1].getSample (channel, i) - first);
                        }
                    }
                });

            return { decibels (difference) - decibels (output), decibels (output / (2.0 * comparedSamples)) };
        }
    }
}

// Saved with a low-pass, changed to a high-pass, restored: the low-pass again. Both at 300 Hz
// with the lowest Q, so the low-pass leaves the lowest tone nearly whole.
void checkRestoreEqAfterSwitch (CheckContext& context)
{
    EqRestore::run (context,
                    { { { "Upper_Freq", 300.0 }, { "Upper_Rate", 0.1 } },
                      { { "Upper_Freq_EQShape", 1.0 } },
                      { { "Upper_Freq_EQShape", 3.0 } },
                      { { 50.0, -12.0, 1.0 }, { 12000.0, -200.0, -40.0 } } });
}

// A low-pass saved in the band from 5 kHz, moved to the band from 300 Hz, restored: 2 kHz passes again.
void checkRestoreEqBand (CheckContext& context)
{
    EqRestore::run (context,
                    { { { "Upper_Rate", 0.71 } },
                      { { "Upper_Freq_EQShape", 1.0 }, { "Upper_Freq", 8000.0 } },
                      { { "Upper_Freq", 300.0 } },
                      { { 2000.0, -3.0, 1.0 } } });
}

// A project saved on slot 2 and reopened in a fresh instance sounds like a fresh instance that
// recalled slot 2 itself: the same noise in, the same output out.
void checkRestoreSlotTwoSound (CheckContext& context)
{
    using namespace SlotTwo;

    auto recalled = context.createHostedInstance (sampleRate, blockSize);
    auto reopened = context.createHostedInstance (sampleRate, blockSize);

    if (recalled == nullptr || reopened == nullptr)
        return;

    if (! recallSlotTwo (*recalled))
        return context.expect (false, "the plug-in did not recall slot 2");

    const auto saved = stateOf (*recalled);
    reopened->setStateInformation (saved.getData(), (int) saved.getSize());

    const auto different = differentValues (*recalled, *reopened);
    context.expect (different.isEmpty(), "the two instances hold other values for " + different.joinIntoString (", "));

    HeldTransport transport (sampleRate);

    for (auto* instance : { recalled.get(), reopened.get() })
    {
        instance->setPlayHead (&transport);
        instance->prepareToPlay (sampleRate, blockSize);
    }

    Pair pair (*recalled, *reopened);
    const auto rounds = waitForResponses (pair);

    if (rounds < 0)
        return context.expect (false, "the reverbs' responses were not in within the limit");

    // Once the responses are in, the tail outlasts anything heard before; then the outputs are compared.
    const auto tailSamples = (int) (recalled->getTailLengthSeconds() * sampleRate);
    const auto compared = compareOutputs (pair, tailSamples);

    context.note ("responses in after " + juce::String (rounds) + " rounds; after a " + juce::String (tailSamples / sampleRate, 2)
                  + " s tail the outputs differ by " + juce::String (compared.differenceDb, 1) + " dB relative to the output, "
                  + juce::String (compared.outputDbfs, 1) + " dBFS");
    context.expect (compared.outputDbfs > -60.0, "the instances are nearly silent");
    context.expect (compared.differenceDb < -100.0, "the reopened project sounds unlike slot 2 recalled");

    for (auto* instance : { recalled.get(), reopened.get() })
    {
        instance->releaseResources();
        instance->setPlayHead (nullptr);
    }
}
