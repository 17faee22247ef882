// What a host written on the bare VST3 interfaces holds of the plug-in's values: its edit
// controller's copy, and what it heard through performEdit. Such a host (Qtractor is one) gives
// the controller no component state at insertion, saves the controller's values beside the
// state, and after restoring a project sets every saved value again. The framework's own hosting
// copies the state into the controller at insertion, which would hide all of this.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedParameters.h"
#include "MessageLoop.h"
#include "RawHostObjects.h"
#include "RawModule.h"
#include "RawPlugin.h"
#include "RawProcessing.h"
#include "RawState.h"

#include <pluginterfaces/gui/iplugview.h>

#include <cmath>
#include <functional>

using namespace Steinberg;

namespace
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 512;
    constexpr int numHostParameters = ExpectedParameters::numHostVisible;

    // Host index of the switch of slot n (1 to 9).
    int slotSwitch (int slot) noexcept
    {
        return ExpectedParameters::numAudio + slot - 1;
    }

    // One instance as the host inserted it: the handler set before the connection, the host's
    // copy read from the controller once it stands, activated and processing.
    struct Inserted
    {
        explicit Inserted (IPluginFactory& factory)
            : plugin (factory, &handler)
        {
            if (plugin.isReady())
                handler.readFrom (*plugin.controller);
        }

        juce::MemoryBlock state() const { return RawState::of (*plugin.component); }

        RawComponentHandler handler;
        RawPlugin plugin;
    };

    // Every parameter whose controller value, or the host's copy, is another setting than the
    // plug-in's own, named with both values.
    juce::StringArray outOfStep (Inserted& instance)
    {
        const auto plugin = RawState::pluginValues (instance.state());

        if ((int) plugin.size() != numHostParameters)
            return { "the plug-in's state cannot be read" };

        const auto heard = instance.handler.copy();
        juce::StringArray result;

        for (int i = 0; i < numHostParameters; ++i)
        {
            const auto id = RawState::idAt (i);
            const auto inController = instance.plugin.controller->getParamNormalized (id);
            const auto found = heard.find (id);
            const auto inHost = found != heard.end() ? found->second : -1.0;
            const auto inPlugin = plugin[(size_t) i];

            if (! RawState::sameSetting (i, inController, inPlugin) || ! RawState::sameSetting (i, inHost, inPlugin))
                result.add ("\"" + RawState::nameAt (i) + "\" controller " + juce::String (inController, 4) + ", host "
                            + juce::String (inHost, 4) + ", plug-in " + juce::String (inPlugin, 4));
        }

        return result;
    }

    // Waits until the host holds what the plug-in holds; says what differs when it never does.
    void expectInStep (CheckContext& context, Inserted& instance, const juce::String& after)
    {
        MessageLoop::runUntil ([&] { return outOfStep (instance).isEmpty(); }, MessageLoop::generousLimitMilliseconds);
        const auto different = outOfStep (instance);
        context.expect (different.isEmpty(),
                        after + ", " + juce::String (different.size()) + " of " + juce::String (numHostParameters)
                            + " values differ: " + different.joinIntoString ("; "));
    }

    // Waits until the plug-in has sent nothing for a quiet window; false when it keeps sending.
    bool settles (Inserted& instance)
    {
        auto count = instance.handler.performEditCount();
        auto quietSince = juce::Time::getMillisecondCounter();

        return MessageLoop::runUntil (
            [&]
            {
                const auto now = instance.handler.performEditCount();

                if (now != count)
                {
                    count = now;
                    quietSince = juce::Time::getMillisecondCounter();
                }

                return juce::Time::getMillisecondCounter() - quietSince >= (juce::uint32) MessageLoop::quietWindowMilliseconds;
            },
            MessageLoop::generousLimitMilliseconds);
    }

    // How a host gets a value to the plug-in: its generic view writes the controller and queues
    // the change for the next block; automation queues it for the next block and, as VST3 asks of
    // a host playing automation, brings the controller in step after it; or the controller alone.
    enum class Route
    {
        controllerAndBlock,
        blockThenController,
        controllerAlone
    };

    juce::String describe (Route route)
    {
        switch (route)
        {
            case Route::controllerAndBlock: return "through the controller and a block";
            case Route::blockThenController: return "through a block, then the controller";
            case Route::controllerAlone: return "through the controller alone";
        }

        return {};
    }

    void setInController (Inserted& instance, int hostIndex, double value)
    {
        const auto id = RawState::idAt (hostIndex);
        instance.plugin.controller->setParamNormalized (id, value);
        instance.handler.hostSets (id, value);
    }

    void queue (Inserted& instance, RawParameterChanges& changes, Route route, int hostIndex, double value)
    {
        if (route != Route::blockThenController)
            setInController (instance, hostIndex, value);

        if (route != Route::controllerAlone)
            changes.add (RawState::idAt (hostIndex), value);
    }

    // One host edit, carried by the next block.
    void hostEdit (Inserted& instance, RawProcessing& processing, Route route, int hostIndex, double value)
    {
        RawParameterChanges changes;
        queue (instance, changes, route, hostIndex, value);
        processing.processSilence (1, changes);

        if (route == Route::blockThenController)
            setInController (instance, hostIndex, value);
    }

    int changedAudioValues (const std::vector<double>& before, const std::vector<double>& after)
    {
        int changed = 0;

        for (int i = 0; i < ExpectedParameters::numAudio && (size_t) i < before.size() && (size_t) i < after.size(); ++i)
            changed += RawState::sameSetting (i, before[(size_t) i], after[(size_t) i]) ? 0 : 1;

        return changed;
    }

    template <typename Body>
    void withFactory (CheckContext& context, Body&& body)
    {
        auto factory = context.getRawModule().getFactory();

        if (factory == nullptr)
            return context.expect (false, "no factory");

        body (*factory);
    }
}

namespace
{
    // What a host does with a newly inserted instance before the user touches it.
    enum class Insertion
    {
        activatedOnly,
        blocks,
        viewAskedFor,
        stateRead
    };

    juce::String describe (Insertion insertion)
    {
        switch (insertion)
        {
            case Insertion::activatedOnly: return "activated, no block";
            case Insertion::blocks: return "activated, 20 blocks";
            case Insertion::viewAskedFor: return "an editor view asked for and released (as Qtractor does), then 20 blocks";
            case Insertion::stateRead: return "its state read before the activation, then 20 blocks";
        }

        return {};
    }

    // Asks for the editor's view only to learn that there is one, and lets it go at once.
    void askForView (RawPlugin& plugin)
    {
        if (auto* view = plugin.controller->createView (Vst::ViewType::kEditor))
            view->release();
    }
}

// The plug-in runs its start-up slot from the start, and each parameter's default is that value:
// the host's copy, which starts at the defaults, holds it from the moment the controller exists.
// Whatever the host does at insertion, it hears no edit, and its copy stays the plug-in's.
void checkRawHostCopyAtInsertion (CheckContext& context)
{
    withFactory (context,
                 [&] (IPluginFactory& factory)
                 {
                     for (const auto insertion :
                          { Insertion::activatedOnly, Insertion::blocks, Insertion::viewAskedFor, Insertion::stateRead })
                     {
                         const auto what = describe (insertion);
                         Inserted instance (factory);

                         if (! instance.plugin.isReady())
                             return context.expect (false, instance.plugin.getError());

                         // What the host read from the controller as it inserted the plug-in. (The state is
                         // read only where the case says: a host reads it as it likes.)
                         const auto heldAtInsertion = instance.handler.copy();

                         if (insertion == Insertion::viewAskedFor)
                             askForView (instance.plugin);
                         else if (insertion == Insertion::stateRead)
                             instance.state();

                         RawProcessing processing (instance.plugin, sampleRate, blockSize);
                         context.expect (processing.isRunning(), what + ": the plug-in could not be activated");
                         RawParameterChanges none;
                         processing.processSilence (insertion == Insertion::activatedOnly ? 0 : 20, none);
                         settles (instance);

                         context.expect (instance.handler.editCallCount() == 0,
                                         what + ": the host was told " + juce::String (instance.handler.editCallCount())
                                             + " edits (begin, perform and end)");
                         expectInStep (context, instance, what);

                         const auto plugin = RawState::pluginValues (instance.state());
                         juce::StringArray lacking;

                         for (int i = 0; i < numHostParameters && (size_t) i < plugin.size(); ++i)
                         {
                             const auto held = heldAtInsertion.find (RawState::idAt (i));

                             if (held == heldAtInsertion.end() || ! RawState::sameSetting (i, held->second, plugin[(size_t) i]))
                                 lacking.add (RawState::nameAt (i));
                         }

                         context.expect (lacking.isEmpty(),
                                         what + ": at insertion the host lacked " + juce::String (lacking.size())
                                             + " of the plug-in's values: " + lacking.joinIntoString (", "));
                     }
                 });
}

// A slot switch turned on by each route a host has: the host hears the recalled values and every
// switch the radio group turned off, once, and nothing loops.
void checkRawHostCopyAfterSlotSwitch (CheckContext& context)
{
    withFactory (context,
                 [&] (IPluginFactory& factory)
                 {
                     for (const auto route : { Route::controllerAndBlock, Route::blockThenController })
                     {
                         Inserted instance (factory);
                         RawProcessing processing (instance.plugin, sampleRate, blockSize);

                         if (! processing.isRunning())
                             return context.expect (false, "the plug-in could not be activated");

                         RawParameterChanges none;
                         processing.processSilence (2, none);
                         settles (instance);

                         for (const auto slot : { 2, 7, 1 })
                         {
                             const auto what = "slot " + juce::String (slot) + " turned on " + describe (route);
                             const auto before = RawState::pluginValues (instance.state());

                             hostEdit (instance, processing, route, slotSwitch (slot), 1.0);

                             const auto changed = changedAudioValues (before, RawState::pluginValues (instance.state()));
                             context.expect (changed >= 10,
                                             what + " changed only " + juce::String (changed)
                                                 + " audio parameters in the plug-in");

                             expectInStep (context, instance, "after " + what);
                             context.expect (settles (instance), "after " + what + ", the plug-in keeps sending values");
                             expectInStep (context, instance, "once the plug-in is quiet after " + what);
                         }
                     }
                 });
}

namespace
{
    // A project saved by such a host: the component's state and the controller's 51 values, and
    // what the plug-in held (by its state) when it was saved.
    struct SavedProject
    {
        juce::MemoryBlock state;
        std::vector<double> controllerValues;
        std::vector<double> pluginValues;
    };

    constexpr int chunkBlocks = 86; // about a second

    // What such a host saves: the state, and the controller's values beside it.
    SavedProject save (CheckContext& context, Inserted& instance)
    {
        SavedProject project;
        project.state = instance.state();
        project.pluginValues = RawState::pluginValues (project.state);

        for (int i = 0; i < numHostParameters; ++i)
            project.controllerValues.push_back (instance.plugin.controller->getParamNormalized (RawState::idAt (i)));

        context.expect ((int) project.pluginValues.size() == numHostParameters, "the saved state cannot be read");
        return project;
    }

    // The user's session: the slot clicked in the host's parameter view, a few values edited there.
    SavedProject makeProject (CheckContext& context, IPluginFactory& factory, int slot)
    {
        Inserted instance (factory);
        RawProcessing processing (instance.plugin, sampleRate, blockSize);
        RawParameterChanges none;
        processing.processSilence (4, none);
        settles (instance);

        const auto edit = [&] (const char* id, double fraction)
        {
            const auto index = ExpectedParameters::hostIndexOf (id);
            const auto& parameter = ExpectedParameters::own()[(size_t) index];
            hostEdit (instance, processing, Route::controllerAndBlock, index,
                      parameter.normalise (parameter.plainOnGridAt (fraction)));
        };

        hostEdit (instance, processing, Route::controllerAndBlock, slotSwitch (slot), 1.0);
        settles (instance);
        edit ("Lower_Feed", 0.83);
        edit ("Upper_is_Triple", 1.0);
        edit ("Upper_Time", 0.0751);
        edit ("Lower_Ambient", 0.35);
        settles (instance);

        return save (context, instance);
    }

    // An insertion saved at once: no block, no editor, nothing edited.
    SavedProject makeUntouchedProject (CheckContext& context, IPluginFactory& factory)
    {
        Inserted instance (factory);
        return save (context, instance);
    }

    enum class SetAgain
    {
        none,
        indexOrder,
        reverseOrder,
        switchesOnly
    };

    juce::String describe (SetAgain order)
    {
        switch (order)
        {
            case SetAgain::none: return "nothing set again";
            case SetAgain::indexOrder: return "every saved value set again in index order";
            case SetAgain::reverseOrder: return "every saved value set again in reverse order";
            case SetAgain::switchesOnly: return "the saved slot switches set again";
        }

        return {};
    }

    std::vector<int> indicesFor (SetAgain order)
    {
        std::vector<int> indices;

        if (order == SetAgain::none)
            return indices;

        if (order == SetAgain::switchesOnly)
        {
            for (int slot = 1; slot <= ExpectedParameters::numSlots; ++slot)
                indices.push_back (slotSwitch (slot));

            return indices;
        }

        for (int i = 0; i < numHostParameters; ++i)
            indices.push_back (order == SetAgain::indexOrder ? i : numHostParameters - 1 - i);

        return indices;
    }

    // Plays the input through, block by block; the first block carries what is pending.
    juce::AudioBuffer<float> playThrough (RawProcessing& processing, RawParameterChanges& pending,
                                          const juce::AudioBuffer<float>& input)
    {
        juce::AudioBuffer<float> output (2, input.getNumSamples());
        juce::AudioBuffer<float> in (2, blockSize), out (2, blockSize);

        for (int start = 0; start + blockSize <= input.getNumSamples(); start += blockSize)
        {
            for (int channel = 0; channel < 2; ++channel)
                in.copyFrom (channel, 0, input, channel, start, blockSize);

            processing.process (in, out, pending);
            pending.clear();

            for (int channel = 0; channel < 2; ++channel)
                output.copyFrom (channel, start, out, channel, 0, blockSize);
        }

        return output;
    }

    // A new instance opened on the project the way such a host reopens it: a few blocks played
    // (the host's message loop running meanwhile), restored (state to the component, then to the
    // controller), then saved values set again, carried by its next block where the route has one.
    struct Reopened
    {
        Reopened (IPluginFactory& factory, const SavedProject& project, SetAgain order, Route route)
            : instance (factory),
              processing (instance.plugin, sampleRate, blockSize)
        {
            processing.processSilence (4, pending);
            settles (instance);
            RawState::restore (*instance.plugin.component, *instance.plugin.controller, project.state);

            for (const auto index : indicesFor (order))
                queue (instance, pending, route, index, project.controllerValues[(size_t) index]);
        }

        // The next stretch of the input; the first carries what was set again.
        juce::AudioBuffer<float> play (const juce::AudioBuffer<float>& input) { return playThrough (processing, pending, input); }

        Inserted instance;
        RawProcessing processing;
        RawParameterChanges pending;
    };

    // The level of the difference below the reference's, in dB.
    double differenceDecibels (const juce::AudioBuffer<float>& output, const juce::AudioBuffer<float>& reference)
    {
        double difference = 0.0, signal = 0.0;

        for (int channel = 0; channel < 2; ++channel)
        {
            for (int i = 0; i < reference.getNumSamples(); ++i)
            {
                const auto d = (double) output.getSample (channel, i) - (double) reference.getSample (channel, i);
                difference += d * d;
                signal += (double) reference.getSample (channel, i) * reference.getSample (channel, i);
            }
        }

        if (difference == 0.0)
            return -400.0;

        return 10.0 * std::log10 (difference / juce::jmax (signal, 1.0e-30));
    }

    // Plays the same noise through both, a second at a time, until they sound the same: each
    // reverb installs the response its restored type asks for on a thread of its own, and then
    // needs the response's length to ring in. Returns the last difference in dB.
    double playUntilAlike (Reopened& reopened, Reopened& reference)
    {
        juce::Random random (20261215);
        juce::AudioBuffer<float> noise (2, chunkBlocks * blockSize);
        auto decibels = 0.0;

        MessageLoop::runUntil (
            [&]
            {
                for (int channel = 0; channel < 2; ++channel)
                    for (int i = 0; i < noise.getNumSamples(); ++i)
                        noise.setSample (channel, i, 0.5f * (random.nextFloat() * 2.0f - 1.0f));

                decibels = differenceDecibels (reopened.play (noise), reference.play (noise));
                return decibels <= -100.0;
            },
            MessageLoop::generousLimitMilliseconds);

        return decibels;
    }

    // The plug-in's values against the project's: each one lost, named.
    juce::StringArray lostValues (Inserted& instance, const SavedProject& project)
    {
        const auto held = RawState::pluginValues (instance.state());

        if (held.size() != project.pluginValues.size())
            return { "the plug-in's state cannot be read" };

        juce::StringArray lost;

        for (int i = 0; i < numHostParameters; ++i)
            if (! RawState::sameSetting (i, held[(size_t) i], project.pluginValues[(size_t) i]))
                lost.add ("\"" + RawState::nameAt (i) + "\" " + juce::String (held[(size_t) i], 4) + ", saved "
                          + juce::String (project.pluginValues[(size_t) i], 4));

        return lost;
    }
}

// Save (state and the controller's values), then reopen in a new instance in each way such a
// host may: the plug-in holds exactly what it held when saved, and sounds like an instance given
// the state alone.
void checkRawHostCopyRoundTrip (CheckContext& context)
{
    withFactory (context,
                 [&] (IPluginFactory& factory)
                 {
                     const auto project = makeProject (context, factory, 2);

                     if ((int) project.pluginValues.size() != numHostParameters)
                         return;

                     auto loudestDifference = -400.0;

                     for (const auto route : { Route::controllerAndBlock, Route::controllerAlone })
                     {
                         for (const auto order : { SetAgain::indexOrder, SetAgain::reverseOrder, SetAgain::switchesOnly })
                         {
                             const auto what = "reopened with " + describe (order) + " " + describe (route);
                             Reopened reopened (factory, project, order, route);
                             Reopened reference (factory, project, SetAgain::none, route);

                             const auto decibels = playUntilAlike (reopened, reference);
                             settles (reopened.instance);

                             const auto lost = lostValues (reopened.instance, project);
                             context.expect (lost.isEmpty(),
                                             what + ": " + juce::String (lost.size()) + " of " + juce::String (numHostParameters)
                                                 + " values are not what the plug-in held when saved: "
                                                 + lost.joinIntoString ("; "));
                             expectInStep (context, reopened.instance, what);
                             context.expect (reopened.instance.handler.editCallCount() == 0,
                                             what + ": the host was told "
                                                 + juce::String (reopened.instance.handler.editCallCount())
                                                 + " edits (begin, perform and end)");
                             context.expect (decibels <= -100.0,
                                             what + ", it sounds other than the state alone: difference "
                                                 + juce::String (decibels, 1) + " dB");
                             loudestDifference = juce::jmax (loudestDifference, decibels);
                         }
                     }

                     context.note ("loudest difference from the state alone: " + juce::String (loudestDifference, 1) + " dB");
                 });
}

namespace
{
    juce::AudioBuffer<float> noiseBlocks (int numBlocks)
    {
        juce::Random random (20261216);
        juce::AudioBuffer<float> noise (2, numBlocks * blockSize);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < noise.getNumSamples(); ++i)
                noise.setSample (channel, i, 0.5f * (random.nextFloat() * 2.0f - 1.0f));

        return noise;
    }

    // The largest difference of the output from the reference, in dB below the reference's peak.
    double largestDifferenceDecibels (const juce::AudioBuffer<float>& output, const juce::AudioBuffer<float>& reference)
    {
        auto peak = 0.0f, largest = 0.0f;

        for (int channel = 0; channel < 2; ++channel)
        {
            for (int i = 0; i < reference.getNumSamples(); ++i)
            {
                peak = std::max (peak, std::abs (reference.getSample (channel, i)));
                largest = std::max (largest, std::abs (output.getSample (channel, i) - reference.getSample (channel, i)));
            }
        }

        return largest == 0.0f ? -400.0 : 20.0 * std::log10 ((double) largest / (double) std::max (peak, 1.0e-30f));
    }
}

namespace
{
    // Opens the project as Qtractor 0.9.31 does: it activates the plug-in before any set-up,
    // deactivates it, sets it up, restores it (the state to the component, then to the
    // controller), sets every saved value again (through the controller and the next block) and
    // activates it. Opening is no edit: the host hears no begin-edit, perform-edit or end-edit,
    // and holds the restored values. Where no LFO runs, the first render sounds like that of an
    // instance that has long played the project (stopped LFOs run on, so elsewhere it differs by
    // their phase).
    enum class Render
    {
        likeASettledInstance,
        notCompared
    };

    void openAsQtractorDoes (CheckContext& context, IPluginFactory& factory, const SavedProject& project,
                             const juce::String& what, Render render)
    {
        if ((int) project.pluginValues.size() != numHostParameters)
            return;

        Inserted opened (factory);
        auto& plugin = opened.plugin;

        if (! plugin.isReady())
            return context.expect (false, plugin.getError());

        for (const auto direction : { Vst::kInput, Vst::kOutput })
            plugin.component->activateBus (Vst::kAudio, direction, 0, true);

        plugin.component->setActive (true);
        plugin.processor->setProcessing (true);
        settles (opened);
        plugin.processor->setProcessing (false);
        plugin.component->setActive (false);

        Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, blockSize, sampleRate };
        plugin.processor->setupProcessing (setup);
        RawState::restore (*plugin.component, *plugin.controller, project.state);

        RawParameterChanges pending;

        for (int index = 0; index < numHostParameters; ++index)
            queue (opened, pending, Route::controllerAndBlock, index, project.controllerValues[(size_t) index]);

        RawProcessing processing (plugin, sampleRate, blockSize);
        const auto noise = noiseBlocks (20);
        const auto firstRender = playThrough (processing, pending, noise);
        settles (opened);

        context.expect (opened.handler.editCallCount() == 0,
                        what + ": opening the project told the host " + juce::String (opened.handler.editCallCount())
                            + " edits (begin, perform and end)");
        expectInStep (context, opened, what + ", opened as Qtractor opens a project");

        const auto lost = lostValues (opened, project);
        context.expect (lost.isEmpty(),
                        what + ": " + juce::String (lost.size())
                            + " values are not what the plug-in held when saved: " + lost.joinIntoString ("; "));

        if (render == Render::notCompared)
            return;

        // An instance that has played the project for half a minute, given the same noise.
        Inserted settled (factory);
        RawState::restore (*settled.plugin.component, *settled.plugin.controller, project.state);
        RawProcessing settledProcessing (settled.plugin, sampleRate, blockSize);
        RawParameterChanges none;
        settledProcessing.processSilence ((int) (30.0 * sampleRate) / blockSize, none);
        const auto reference = playThrough (settledProcessing, none, noise);

        const auto decibels = largestDifferenceDecibels (firstRender, reference);
        context.expect (decibels <= -90.0,
                        what + ": the first render differs from a settled instance's by " + juce::String (decibels, 1) + " dB");
        context.note (what + ", first render against a settled instance: " + juce::String (decibels, 1) + " dB");
    }
}

// Two projects: slot 6 with hand edits (both reverbs sound and no LFO runs, so an instance that
// has long played the project differs from a fresh one by nothing but its history), and an
// insertion saved at once, before any block or editor, whose saved controller values are all the
// host ever read of it (slot 1's LFOs run).
void checkRawHostCopyQtractorReopen (CheckContext& context)
{
    withFactory (context,
                 [&] (IPluginFactory& factory)
                 {
                     openAsQtractorDoes (context, factory, makeProject (context, factory, 6), "slot 6 with hand edits",
                                         Render::likeASettledInstance);
                     openAsQtractorDoes (context, factory, makeUntouchedProject (context, factory), "an insertion saved at once",
                                         Render::notCompared);
                 });
}
