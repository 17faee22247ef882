// What a DAW built on the framework's own VST3 hosting sees of the plug-in.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedIdentity.h"
#include "ExpectedParameters.h"
#include "HostedParameter.h"
#include "HostedState.h"
#include "MessageLoop.h"
#include "support/ParameterEventLog.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>

namespace
{
    // The plug-in's own IAudioProcessor behind a hosted instance.
    Steinberg::Vst::IAudioProcessor* audioProcessorOf (juce::AudioPluginInstance& instance)
    {
        // Receives the VST3 extensions of a hosted instance; for any other format component stays
        // null.
        struct Visitor : juce::ExtensionsVisitor
        {
            void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
            Steinberg::Vst::IComponent* component = nullptr;
        };

        Visitor visitor;
        instance.getExtensions (visitor);

        Steinberg::Vst::IAudioProcessor* processor = nullptr;

        // On success queryInterface adds a reference, which the caller must release; if the
        // interface is missing, processor stays null.
        if (visitor.component != nullptr)
            visitor.component->queryInterface (Steinberg::Vst::IAudioProcessor::iid.toTUID(),
                                               reinterpret_cast<void**> (&processor));

        return processor;
    }

    void fillWithNoise (juce::AudioBuffer<float>& buffer, juce::Random& random)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (channel, i, random.nextFloat() * 1.6f - 0.8f);
    }
}

void checkHostedIdentity (CheckContext& context)
{
    const auto* description = context.getHostedDescription();
    context.expect (description != nullptr, "the VST3 format finds no plug-in in the bundle");

    // Without a description there is nothing to compare, and the failure is already recorded.
    if (description == nullptr)
        return;

    context.expectEquals (description->name, juce::String (ExpectedIdentity::pluginName), "name");
    context.expectEquals (description->manufacturerName, juce::String (ExpectedIdentity::vendor), "manufacturer");
    context.expectEquals (description->version, juce::String (ExpectedIdentity::version), "version");
    context.expectEquals (description->category, juce::String (ExpectedIdentity::subCategories), "category");
    context.expectEquals (description->pluginFormatName, juce::String ("VST3"), "format");
    context.expect (! description->isInstrument, "the plug-in claims to be an instrument");
    context.expectEquals (description->numInputChannels, 2, "input channels");
    context.expectEquals (description->numOutputChannels, 2, "output channels");

    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    context.expectEquals (instance->getName(), juce::String (ExpectedIdentity::pluginName), "instance name");
    context.expect (! instance->acceptsMidi(), "the plug-in accepts MIDI");
    context.expect (! instance->producesMidi(), "the plug-in produces MIDI");
    context.expect (instance->hasEditor(), "the plug-in has no editor");
    // The framework's hosting lists programs only behind a program-change parameter, of which
    // there is none; the VST3 program list itself is checked by vst3-programs.
    context.expectEquals (instance->getNumPrograms(), 0, "number of programs the host sees");
}

void checkHostedParameters (CheckContext& context)
{
    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    const auto& parameters = instance->getParameters();
    const auto& expected = ExpectedParameters::own();
    context.expectEquals (parameters.size(), ExpectedParameters::numHostVisible, "number of parameters");

    // Looping to the smaller count keeps indexing within both lists when the count check above has
    // already failed.
    for (int i = 0; i < juce::jmin (parameters.size(), ExpectedParameters::numHostVisible); ++i)
    {
        auto& parameter = *parameters[i];
        // The host's bypass comes right after the plug-in's own parameters, so its name and ID do
        // not come from the expected list.
        const bool isBypass = i == ExpectedParameters::numOwn;
        const auto name = juce::String (isBypass ? std::string ("Bypass") : expected[(size_t) i].name);
        const auto id = isBypass ? ExpectedParameters::bypassId : ExpectedParameters::vst3IdFor (expected[(size_t) i].id);
        const auto what = "parameter " + juce::String (i) + " (" + name + ")";

        context.expectEquals (parameter.getName (128), name, "parameter " + juce::String (i) + " name");
        // The default is the value the instance starts with, its start-up slot's.
        context.expectNear (parameter.getDefaultValue(), isBypass ? 0.0 : parameter.getValue(), 1.0e-6, what + " default");
        context.expect (parameter.isAutomatable(), what + " is not automatable");

        // Only a HostedAudioProcessorParameter exposes an ID, so a parameter of any other type
        // fails the ID check.
        if (auto* withId = dynamic_cast<juce::HostedAudioProcessorParameter*> (&parameter))
            context.expectEquals (withId->getParameterID(), juce::String (id), what + " ID");
        else
            context.expect (false, what + " is not a hosted parameter with an ID");
    }

    auto* bypass = instance->getBypassParameter();
    // This compares pointers, so the bypass must be the very object at the end of the list, not
    // just one with the same name.
    context.expect (bypass != nullptr && bypass == parameters.getLast(), "the host's bypass is not the last parameter");
}

// Inserted, prepared and played: the host hears no gesture and no value, and holds what the
// plug-in runs (its start-up slot) throughout.
void checkHostedInsertionTellsNothing (CheckContext& context)
{
    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    // The log is set up before preparing and playing, so anything the plug-in reports during those
    // steps is counted.
    const ParameterEventLog heard (instance->getParameters());
    // Checks both kinds of difference between host and plug-in, and lists them in a single failure
    // message.
    const auto holdsAll = [&] (const juce::String& when)
    {
        const auto differences = HostedState::differences (*instance);
        const auto switches = HostedState::switchDifferences (*instance);
        context.expect (differences.isEmpty() && switches.isEmpty(),
                        when + ", the host's values differ from the plug-in's: " + differences.joinIntoString (", ") + " "
                            + switches.joinIntoString (", "));
    };

    holdsAll ("at insertion");
    instance->prepareToPlay (44100.0, 512);

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;

    // Twenty silent blocks of 512 samples.
    for (int block = 0; block < 20; ++block)
    {
        buffer.clear();
        instance->processBlock (buffer, midi);
    }

    // Gives asynchronous notifications time to reach the host before the log is read.
    MessageLoop::runFor (MessageLoop::quietWindowMilliseconds);
    instance->releaseResources();

    context.expect (heard.entries().empty(),
                    "the host heard " + juce::String ((int) heard.entries().size()) + " gestures and values at insertion");
    holdsAll ("after 20 blocks");
}

void checkHostedBuses (CheckContext& context)
{
    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    context.expectEquals (instance->getBusCount (true), 1, "number of input buses");
    context.expectEquals (instance->getBusCount (false), 1, "number of output buses");

    // A missing bus is already covered by the count checks, so its details are skipped.
    if (auto* input = instance->getBus (true, 0))
    {
        context.expectEquals (input->getName(), juce::String ("Input"), "input bus name");
        context.expect (input->getCurrentLayout() == juce::AudioChannelSet::stereo(), "the input bus is not stereo");
        context.expect (input->isEnabled(), "the input bus is not enabled");
    }

    if (auto* output = instance->getBus (false, 0))
    {
        context.expectEquals (output->getName(), juce::String ("Output"), "output bus name");
        context.expect (output->getCurrentLayout() == juce::AudioChannelSet::stereo(), "the output bus is not stereo");
        context.expect (output->isEnabled(), "the output bus is not enabled");
    }

    // Builds a layout with one input bus and one output bus.
    const auto layout = [] (const juce::AudioChannelSet& in, const juce::AudioChannelSet& out)
    {
        juce::AudioProcessor::BusesLayout result;
        result.inputBuses.add (in);
        result.outputBuses.add (out);
        return result;
    };

    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();

    context.expect (instance->checkBusesLayoutSupported (layout (stereo, stereo)), "stereo in, stereo out is refused");
    context.expect (! instance->checkBusesLayoutSupported (layout (mono, mono)), "mono in, mono out is accepted");
    context.expect (! instance->checkBusesLayoutSupported (layout (mono, stereo)), "mono in, stereo out is accepted");
    context.expect (! instance->checkBusesLayoutSupported (layout (stereo, mono)), "stereo in, mono out is accepted");
    // A refused setBusesLayout must also leave the current layout at stereo in and out.
    context.expect (! instance->setBusesLayout (layout (mono, mono)), "setBusesLayout takes mono");
    context.expect (instance->getBusesLayout() == layout (stereo, stereo), "the layout is no longer stereo");
}

void checkHostBypass (CheckContext& context)
{
    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    const auto differences = HostedState::differences (*instance);
    context.expect (differences.isEmpty(),
                    "the host's values at insertion differ from the plug-in's: " + differences.joinIntoString (", "));

    auto* bypass = instance->getBypassParameter();
    context.expect (bypass != nullptr, "no bypass parameter");

    if (bypass == nullptr)
        return;

    instance->prepareToPlay (44100.0, 512);

    // A fixed seed gives the same noise on every run, so a failure repeats exactly.
    juce::Random random (20240614);
    juce::MidiBuffer midi;

    // Noise through the hosted instance; counts the output samples that differ from the input.
    const auto run = [&] (std::initializer_list<int> blockSizes, juce::String& firstDifference)
    {
        // blocks is counted from 1 for the message, while channels and samples are counted from 0.
        int blocks = 0, differing = 0;

        for (const int blockSize : blockSizes)
        {
            juce::AudioBuffer<float> input (2, blockSize);
            fillWithNoise (input, random);
            juce::AudioBuffer<float> buffer (input);
            instance->processBlock (buffer, midi);
            ++blocks;

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    if (buffer.getSample (channel, i) != input.getSample (channel, i) && differing++ == 0)
                        firstDifference = "block " + juce::String (blocks) + ", channel " + juce::String (channel) + ", sample "
                            + juce::String (i) + ": " + juce::String (buffer.getSample (channel, i)) + " instead of "
                            + juce::String (input.getSample (channel, i));
        }

        return differing;
    };

    // First without bypass, so the comparison below means something: the plug-in must change the signal.
    juce::String unused;
    // Eight blocks of 512 samples on two channels make 8192 samples.
    const int changedWithoutBypass = run ({ 512, 512, 512, 512, 512, 512, 512, 512 }, unused);
    context.note (juce::String (changedWithoutBypass) + " of 8192 samples changed without bypass");
    context.expect (changedWithoutBypass > 0, "the plug-in leaves the signal untouched even without bypass");

    // A normalised value of 1 turns bypass on.
    bypass->setValueNotifyingHost (1.0f);

    juce::String firstDifference;
    // Uneven sizes such as 7 and 333, none above the prepared 512, test bypass across changing
    // block lengths.
    const int differing = run ({ 512, 512, 256, 100, 512, 7, 512, 512, 333, 512 }, firstDifference);
    context.expect (differing == 0,
                    juce::String (differing) + " output samples differ from the input; first at " + firstDifference);

    instance->releaseResources();
}

void checkHostedLatency (CheckContext& context)
{
    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    // The chain delays nothing, so with the main bypass on a click leaves at the sample it
    // came in, on the timeline the host compensates by the latency it was told. Blocks stay
    // within the prepared 512 samples, the most the host prepared its own buffers for.
    constexpr int clickAt = 3000;
    // The sizes add up to 3768 samples. The blocks start at 0, 512, 519, 852, 1364, 1620, 1720,
    // 2232, 2744 and 3256, so the click at 3000 falls in the ninth block (start 2744) at index
    // 256.
    const int blockSizes[] = { 512, 7, 333, 512, 256, 100, 512, 512, 512, 512 };

    for (const double sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        const auto what = "at " + juce::String (sampleRate, 0) + " Hz";
        // The same instance is prepared again at each rate, since the latency may depend on the
        // sample rate.
        instance->prepareToPlay (sampleRate, 512);

        auto* processor = audioProcessorOf (*instance);
        context.expect (processor != nullptr, "no IAudioProcessor behind the hosted instance");

        if (processor == nullptr)
            return;

        // A latency change reaches the host through an asynchronous restart, handled on its
        // message thread: wait until the host holds whatever the plug-in now reports.
        const int reported = (int) processor->getLatencySamples();
        // Drops the reference that queryInterface added in audioProcessorOf.
        processor->release();
        // Waits at most 30 seconds, pumping the message loop 10 ms at a time until the host's
        // latency matches the one reported.
        const auto deadline = juce::Time::getMillisecondCounter() + 30000;

        while (instance->getLatencySamples() != reported && juce::Time::getMillisecondCounter() < deadline)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

        const int latency = instance->getLatencySamples();
        context.note ("latency " + what + ": " + juce::String (latency) + " samples");
        context.expectEquals (latency, reported,
                              "the latency the host sees " + what + " (the plug-in reports " + juce::String (reported) + ")");
        // Both checks must pass: the host must agree with the plug-in, and the value must be 0.
        context.expectEquals (latency, 0, "the latency the host sees " + what);

        context.expect (HostedParameter::setPlain (*instance, "Main_is_Bypass", 1.0), "the host shows no Main_is_Bypass");

        juce::MidiBuffer midi;
        int start = 0, peakAt = -1;
        float peak = 0.0f;

        for (const int blockSize : blockSizes)
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            buffer.clear();

            // The click is written on both channels, at its offset inside the block that contains
            // sample clickAt.
            if (clickAt >= start && clickAt < start + blockSize)
                for (int channel = 0; channel < 2; ++channel)
                    buffer.setSample (channel, clickAt - start, 1.0f);

            instance->processBlock (buffer, midi);

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    if (const auto level = std::abs (buffer.getSample (channel, i)); level > peak)
                    {
                        peak = level;
                        peakAt = start + i;
                    }

            start += blockSize;
        }

        // With a latency of 0, the peak must be at sample 3000 itself for the shift to be 0.
        const auto compensated = peakAt - latency;
        const auto shift = compensated - clickAt;
        // peakAt stays -1 only if every output sample was silent.
        context.expect (peakAt >= 0 && shift == 0,
                        "with the main bypass on " + what + ", the click at sample " + juce::String (clickAt)
                            + " comes back at sample " + juce::String (compensated) + " of the compensated timeline ("
                            + (shift < 0 ? juce::String (-shift) + " samples early)" : juce::String (shift) + " samples late)"));
        // With bypass on, the click must come out at full level 1, within 1e-6.
        context.expectNear (peak, 1.0, 1.0e-6, "the click's level with the main bypass on " + what);

        // Bypass is switched off again, so the next sample rate starts with it off.
        HostedParameter::setPlain (*instance, "Main_is_Bypass", 0.0);
        instance->releaseResources();
    }
}
