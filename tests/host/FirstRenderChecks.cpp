// A project's first render sounds like every later one. A fresh instance given a saved state
// renders at once, offline as an export does or in real time, in either order of restoring and
// preparing; it must sound like an instance given the same state that has long been playing.
// And an offline render that changes the reverb types partway comes out the same every time,
// however fast the host renders.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedParameters.h"
#include "HeldTransport.h"
#include "HostedParameter.h"
#include "HostedState.h"
#include "MessageLoop.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 512;

    // Slot 6: both reverbs sound (types 4 and 2), the LFOs are off, so a long-playing instance
    // and a fresh one have nothing but their history to tell them apart.
    constexpr int slot = 6;

    // What a long-playing instance has behind it, and what is rendered.
    constexpr double settledSeconds = 30.0;
    constexpr double renderSeconds = 4.0;

    // How far below the reference's peak every block's difference must stay.
    constexpr double firstRenderLimitDb = -90.0;

    using Render = std::vector<float>[2];

    double decibels (double ratio) noexcept
    {
        return 20.0 * std::log10 (std::max (ratio, 1.0e-15));
    }

    // Turns the slot's switch on as a host's generic view would; true once the host holds every
    // value and switch the plug-in tells from its message thread, and has handed them back (the
    // framework's hosting does so before it saves a state), so that no late copy undoes an edit
    // made after this.
    bool recallSlot (juce::AudioPluginInstance& instance)
    {
        instance.getParameters()[ExpectedParameters::numAudio + slot - 1]->setValueNotifyingHost (1.0f);

        const auto told = HostedState::waitUntilHostHoldsAll (instance);
        const auto state = HostedState::ownStateOf (instance);
        return told && state != nullptr
            && state->getBoolAttribute ("preset_" + juce::String (ExpectedParameters::numSlots - slot));
    }

    // Sets plain values as the host's automation does; they reach the plug-in with the next block.
    bool setAndPass (juce::AudioPluginInstance& instance, const std::vector<std::pair<const char*, double>>& values)
    {
        for (const auto& [id, value] : values)
            if (! HostedParameter::setPlain (instance, id, value))
                return false;

        juce::AudioBuffer<float> silence (2, blockSize);
        silence.clear();
        juce::MidiBuffer midi;
        instance.processBlock (silence, midi);
        return true;
    }

    // The state a project is saved with: slot 6, with these values on top.
    juce::MemoryBlock savedState (CheckContext& context, const std::vector<std::pair<const char*, double>>& changes)
    {
        auto instance = context.createHostedInstance (sampleRate, blockSize);
        juce::MemoryBlock state;

        if (instance == nullptr)
            return state;

        instance->prepareToPlay (sampleRate, blockSize);
        context.expect (recallSlot (*instance), "the plug-in did not recall slot 6");
        context.expect (setAndPass (*instance, changes), "a value of the saved state could not be set");

        // The change reaches the plug-in's block as the host's copy shows it.
        context.expect (MessageLoop::runUntil ([&] { return HostedState::differences (*instance).isEmpty(); },
                                               MessageLoop::generousLimitMilliseconds),
                        "the plug-in does not hold what the host set: "
                            + HostedState::differences (*instance).joinIntoString (", "));

        instance->getStateInformation (state);
        instance->releaseResources();
        return state;
    }

    // Noise through the instance, the same for every caller; afterEach runs after each block.
    template <typename AfterEach>
    void render (juce::AudioPluginInstance& instance, double seconds, Render& output, AfterEach&& afterEach)
    {
        juce::Random random (2026);
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        const auto blocks = (int) (seconds * sampleRate) / blockSize;

        for (auto& channel : output)
            channel.clear();

        for (int block = 0; block < blocks; ++block)
        {
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, 0.04f * random.nextFloat() - 0.02f);

            instance.processBlock (buffer, midi);

            for (int channel = 0; channel < 2; ++channel)
                output[channel].insert (output[channel].end(), buffer.getReadPointer (channel),
                                        buffer.getReadPointer (channel) + blockSize);

            afterEach (block);
        }
    }

    void render (juce::AudioPluginInstance& instance, double seconds, Render& output)
    {
        render (instance, seconds, output, [] (int) {});
    }

    struct Difference
    {
        double worstDb = -300.0; // the largest difference of any block, against the reference's peak
        int worstBlock = -1;
        double firstBlockDb = -300.0;
    };

    Difference compare (const Render& reference, const Render& other)
    {
        auto peak = 0.0f;

        for (const auto& channel : reference)
            for (auto sample : channel)
                peak = std::max (peak, std::abs (sample));

        Difference difference;
        const auto numSamples = std::min (reference[0].size(), other[0].size());

        for (size_t start = 0; start < numSamples; start += blockSize)
        {
            auto largest = 0.0f;

            for (int channel = 0; channel < 2; ++channel)
                for (auto i = start; i < std::min (start + blockSize, numSamples); ++i)
                    largest = std::max (largest, std::abs (other[channel][i] - reference[channel][i]));

            const auto db = decibels ((double) largest / std::max ((double) peak, 1.0e-12));

            if (start == 0)
                difference.firstBlockDb = db;

            if (db > difference.worstDb)
            {
                difference.worstDb = db;
                difference.worstBlock = (int) (start / blockSize);
            }
        }

        return difference;
    }

    juce::String describe (const Difference& difference)
    {
        return "first block " + juce::String (difference.firstBlockDb, 1) + " dB, worst " + juce::String (difference.worstDb, 1)
            + " dB (block " + juce::String (difference.worstBlock) + ")";
    }

    enum class Order
    {
        restoreThenPrepare,
        prepareThenRestore
    };

    // A fresh instance that plays at once, in the given mode and order.
    std::unique_ptr<juce::AudioPluginInstance> freshInstance (CheckContext& context, const juce::MemoryBlock& state, Order order,
                                                              bool offline, juce::AudioPlayHead& transport)
    {
        auto instance = context.createHostedInstance (sampleRate, blockSize);

        if (instance == nullptr)
            return nullptr;

        instance->setPlayHead (&transport);
        instance->setNonRealtime (offline);

        if (order == Order::prepareThenRestore)
            instance->prepareToPlay (sampleRate, blockSize);

        instance->setStateInformation (state.getData(), (int) state.getSize());

        if (order == Order::restoreThenPrepare)
            instance->prepareToPlay (sampleRate, blockSize);

        return instance;
    }

    // What an instance given the state sounds like once it has played for long.
    bool settledRender (CheckContext& context, const juce::MemoryBlock& state, juce::AudioPlayHead& transport, Render& output)
    {
        auto instance = context.createHostedInstance (sampleRate, blockSize);

        if (instance == nullptr)
            return false;

        instance->setPlayHead (&transport);
        instance->setStateInformation (state.getData(), (int) state.getSize());
        instance->prepareToPlay (sampleRate, blockSize);

        juce::AudioBuffer<float> silence (2, blockSize);
        juce::MidiBuffer midi;

        for (int done = 0; done < (int) (settledSeconds * sampleRate); done += blockSize)
        {
            silence.clear();
            instance->processBlock (silence, midi);
        }

        render (*instance, renderSeconds, output);
        instance->releaseResources();
        return true;
    }
}

// Fresh instances given a saved state, rendering at once, against one that has long been playing.
void checkFirstRender (CheckContext& context)
{
    struct Case
    {
        const char* name;
        bool sendsAtZero;
        Order order;
        bool offline;
    };

    const Case cases[] = {
        { "reverbs sounding, restore then prepare, offline", false, Order::restoreThenPrepare, true },
        { "reverbs sounding, restore then prepare, real time", false, Order::restoreThenPrepare, false },
        { "reverbs sounding, prepare then restore, offline", false, Order::prepareThenRestore, true },
        { "reverbs sounding, prepare then restore, real time", false, Order::prepareThenRestore, false },
        { "both sends at 0, restore then prepare, offline", true, Order::restoreThenPrepare, true },
        { "both sends at 0, prepare then restore, real time", true, Order::prepareThenRestore, false },
    };

    HeldTransport transport (sampleRate);

    for (const auto sendsAtZero : { false, true })
    {
        const auto state = savedState (context,
                                       sendsAtZero ? std::vector<std::pair<const char*, double>> { { "Upper_Ambient", 0.0 },
                                                                                                   { "Lower_Ambient", 0.0 } }
                                                   : std::vector<std::pair<const char*, double>> {});
        Render settled;

        if (state.isEmpty() || ! settledRender (context, state, transport, settled))
            return context.expect (false, "no settled instance to compare with");

        for (const auto& c : cases)
        {
            if (c.sendsAtZero != sendsAtZero)
                continue;

            auto instance = freshInstance (context, state, c.order, c.offline, transport);

            if (instance == nullptr)
                return;

            Render fresh;
            render (*instance, renderSeconds, fresh);
            instance->releaseResources();

            const auto difference = compare (settled, fresh);
            context.note (juce::String (c.name) + ": " + describe (difference));
            context.expect (difference.worstDb < firstRenderLimitDb,
                            juce::String (c.name) + ": the first render differs from a settled one, " + describe (difference));
        }
    }
}

// Two offline renders of one project that change both reverb types half a second in: the same
// output, though the second host renders its blocks slowly after the change.
void checkOfflineTypeChange (CheckContext& context)
{
    const auto state = savedState (context, {});

    if (state.isEmpty())
        return context.expect (false, "no saved state");

    HeldTransport transport (sampleRate);
    Render renders[2];
    const auto changeAt = (int) (0.5 * sampleRate) / blockSize;

    for (int k = 0; k < 2; ++k)
    {
        auto instance = freshInstance (context, state, Order::restoreThenPrepare, true, transport);

        if (instance == nullptr)
            return;

        render (*instance, 2.0, renders[k],
                [&] (int block)
                {
                    if (block == changeAt)
                        context.expect (HostedParameter::setPlain (*instance, "Upper_Type", 7.0)
                                            && HostedParameter::setPlain (*instance, "Lower_Type", 3.0),
                                        "no type parameters");

                    // The second render takes its time, as a loaded machine would.
                    if (k == 1 && block >= changeAt && block < changeAt + 20)
                        std::this_thread::sleep_for (std::chrono::milliseconds (20));
                });

        instance->releaseResources();
    }

    const auto difference = compare (renders[0], renders[1]);
    context.note ("second render against the first: " + describe (difference));
    context.expect (difference.worstDb < -120.0, "two offline renders differ: " + describe (difference));
}
