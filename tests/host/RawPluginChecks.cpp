// What a host reads straight from the plug-in's audio component and edit controller.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedIdentity.h"
#include "ExpectedParameters.h"
#include "RawModule.h"
#include "RawPlugin.h"
#include "RawState.h"

#include <pluginterfaces/vst/ivstunits.h>
#include <pluginterfaces/vst/vstspeaker.h>

#include <cmath>
#include <cstring>
#include <optional>

using namespace Steinberg;

namespace
{
    // Converts a zero-terminated UTF-16 VST3 string into a juce::String.
    juce::String text16 (const Vst::TChar* text)
    {
        return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text)));
    }

    // Runs a check body against a freshly set-up instance, reporting a failed set-up instead.
    template <typename Body>
    void withRawPlugin (CheckContext& context, Body&& body)
    {
        // Each check gets a new factory reference and a new instance, torn down when this function
        // returns, so checks share no plug-in state.
        auto factory = context.getRawModule().getFactory();

        if (factory == nullptr)
        {
            context.expect (false, "no factory");
            return;
        }

        RawPlugin plugin (*factory);
        // A failed set-up is recorded as one failed expectation carrying RawPlugin's error text,
        // and the body is skipped.
        context.expect (plugin.isReady(), plugin.getError());

        if (plugin.isReady())
            body (plugin);
    }

    // Any result but kResultOk, such as for an index past the last bus, reads as no value.
    std::optional<Vst::BusInfo> busInfo (Vst::IComponent& component, Vst::MediaType type, Vst::BusDirection direction,
                                         int32 index)
    {
        Vst::BusInfo info {};

        if (component.getBusInfo (type, direction, index, info) == kResultOk)
            return info;

        return {};
    }

    void checkAudioBus (CheckContext& context, Vst::IComponent& component, Vst::BusDirection direction, const char* name)
    {
        // The text also builds the messages: "input bus" plus "es" gives "number of audio input
        // buses".
        const juce::String what = direction == Vst::kInput ? "input bus" : "output bus";
        context.expectEquals ((int) component.getBusCount (Vst::kAudio, direction), 1, "number of audio " + what + "es");
        context.expectEquals ((int) component.getBusCount (Vst::kEvent, direction), 0, "number of event " + what + "es");

        // The one audio bus must be a stereo main bus with the given name. Its flags are compared
        // whole, so any flag besides kDefaultActive fails.
        if (auto info = busInfo (component, Vst::kAudio, direction, 0))
        {
            context.expectEquals (text16 (info->name), juce::String (name), what + " name");
            context.expectEquals ((int) info->channelCount, 2, what + " channel count");
            context.expectEquals ((int) info->busType, (int) Vst::kMain, what + " type");
            context.expectEquals ((int) info->flags, (int) Vst::BusInfo::kDefaultActive, what + " flags");
        }
        else
        {
            context.expect (false, "getBusInfo fails for the " + what);
        }

        // Probing audio index 1 and event index 0 checks that getBusInfo refuses indices past the
        // counts checked above.
        context.expect (! busInfo (component, Vst::kAudio, direction, 1).has_value(), "an audio " + what + " 1 exists");
        context.expect (! busInfo (component, Vst::kEvent, direction, 0).has_value(), "an event " + what + " 0 exists");
    }
}

void checkRawParameters (CheckContext& context)
{
    withRawPlugin (context,
                   [&] (RawPlugin& plugin)
                   {
                       // All bytes of the 16-byte TUID the component reports must match the
                       // expected controller class ID.
                       context.expect (std::memcmp (plugin.controllerClassId, ExpectedIdentity::controllerClassId, sizeof (TUID))
                                           == 0,
                                       "the component names another controller class");

                       auto& controller = *plugin.controller;
                       const auto& expected = ExpectedParameters::own();
                       const int count = controller.getParameterCount();
                       context.expectEquals (count, ExpectedParameters::numHostVisible, "number of parameters");

                       // Each default is the value the instance starts with (its start-up slot), where
                       // the host's copy starts: the state says what that is.
                       const auto startUpValues = RawState::pluginValues (RawState::of (*plugin.component));
                       // The state must give one value per host-visible parameter, in host index
                       // order, so the default of parameter i is compared with value i.
                       context.expectEquals ((int) startUpValues.size(), ExpectedParameters::numHostVisible,
                                             "values in the state");

                       // Bounded by both counts so a plug-in reporting extra parameters is never
                       // read past the expected list. The count mismatch is already reported
                       // above.
                       for (int i = 0; i < juce::jmin (count, ExpectedParameters::numHostVisible); ++i)
                       {
                           Vst::ParameterInfo info {};
                           const auto what = "parameter " + juce::String (i);

                           if (controller.getParameterInfo (i, info) != kResultOk)
                           {
                               context.expect (false, what + ": getParameterInfo fails");
                               continue;
                           }

                           // The host index numOwn is bypass, which has no entry in the expected
                           // list, so its name and ID come from constants.
                           const bool isBypass = i == ExpectedParameters::numOwn;
                           const auto name = isBypass ? std::string ("Bypass") : expected[(size_t) i].name;
                           const auto id =
                               isBypass ? ExpectedParameters::bypassId : ExpectedParameters::vst3IdFor (expected[(size_t) i].id);
                           const bool isToggle = isBypass || expected[(size_t) i].kind == ExpectedParameter::Kind::toggle;
                           const double defaultValue = (size_t) i < startUpValues.size() ? startUpValues[(size_t) i] : -1.0;
                           // Every parameter must be automatable, and only bypass also carries
                           // kIsBypass. Flags are compared whole.
                           const int32 flags = Vst::ParameterInfo::kCanAutomate | (isBypass ? Vst::ParameterInfo::kIsBypass : 0);

                           context.expectEquals (text16 (info.title), juce::String (name), what + " title");
                           // The short title is the name cut to its first 8 characters, so a name
                           // of 8 or fewer characters is expected unchanged.
                           context.expectEquals (text16 (info.shortTitle), juce::String (name).substring (0, 8),
                                                 what + " short title");
                           context.expectEquals (text16 (info.units), juce::String(), what + " units");
                           context.expectEquals ((juce::int64) info.id, (juce::int64) id,
                                                 what + " (" + juce::String (name) + ") ID");
                           // Toggles, bypass included, are expected with one step (two positions),
                           // and continuous parameters with 0.
                           context.expectEquals ((int) info.stepCount, isToggle ? 1 : 0, what + " step count");
                           // sameSetting rather than exact equality: values landing on the same
                           // toggle side or the same grid step count as equal.
                           context.expect (RawState::sameSetting (i, info.defaultNormalizedValue, defaultValue),
                                           what + " (" + juce::String (name) + ") default "
                                               + juce::String (info.defaultNormalizedValue, 6) + ", starts at "
                                               + juce::String (defaultValue, 6));
                           context.expectEquals ((int) info.flags, (int) flags, what + " flags");
                           context.expectEquals ((int) info.unitId, (int) Vst::kRootUnitId, what + " unit");
                       }
                   });
}

void checkRawBuses (CheckContext& context)
{
    withRawPlugin (context,
                   [&] (RawPlugin& plugin)
                   {
                       auto& component = *plugin.component;
                       checkAudioBus (context, component, Vst::kInput, "Input");
                       checkAudioBus (context, component, Vst::kOutput, "Output");

                       context.expect (plugin.processor != nullptr, "the component is no IAudioProcessor");

                       // The arrangement and processing checks need IAudioProcessor, so without it
                       // the rest of the body is skipped after one failed expectation.
                       if (plugin.processor == nullptr)
                           return;

                       auto& processor = *plugin.processor;

                       struct Request
                       {
                           Vst::SpeakerArrangement in, out;
                           tresult expected;
                           const char* what;
                       };

                       // Only stereo in and stereo out should be accepted. It comes last, so the
                       // arrangement read back afterwards is the one it set.
                       const Request requests[] {
                           { Vst::SpeakerArr::kMono, Vst::SpeakerArr::kMono, kResultFalse, "mono in, mono out" },
                           { Vst::SpeakerArr::kMono, Vst::SpeakerArr::kStereo, kResultFalse, "mono in, stereo out" },
                           { Vst::SpeakerArr::kStereo, Vst::SpeakerArr::kMono, kResultFalse, "stereo in, mono out" },
                           { Vst::SpeakerArr::k51, Vst::SpeakerArr::k51, kResultFalse, "5.1 in, 5.1 out" },
                           { Vst::SpeakerArr::kStereo, Vst::SpeakerArr::kStereo, kResultTrue, "stereo in, stereo out" }
                       };

                       for (const auto& request : requests)
                       {
                           // Copied because setBusArrangements takes non-const pointers to the
                           // arrangements.
                           auto in = request.in;
                           auto out = request.out;
                           const auto result = processor.setBusArrangements (&in, 1, &out, 1);
                           // The message names the wrong outcome: a request expected to succeed
                           // fails as refused, any other as accepted.
                           context.expect (result == request.expected,
                                           juce::String (request.what)
                                               + (request.expected == kResultTrue ? " is refused" : " is accepted"));
                       }

                       Vst::SpeakerArrangement arrangement = 0;
                       context.expect (processor.getBusArrangement (Vst::kOutput, 0, arrangement) == kResultOk
                                           && arrangement == Vst::SpeakerArr::kStereo,
                                       "the output bus is not stereo after the requests");

                       context.expect (processor.canProcessSampleSize (Vst::kSample32) == kResultTrue, "32-bit samples refused");
                       // 32-bit samples must be supported and 64-bit ones must not be claimed.
                       context.expect (processor.canProcessSampleSize (Vst::kSample64) != kResultTrue, "64-bit samples accepted");

                       // The start-up preset rings on: the tail is told in samples of the rate the
                       // host sets up (the framework's client starts at 44.1 kHz).
                       const auto tailAtStart = processor.getTailSamples();
                       // The tail must be finite and non-zero, or the rate check below would prove
                       // nothing.
                       context.expect (tailAtStart > 0 && tailAtStart != Vst::kInfiniteTail,
                                       "tail samples at the start: " + juce::String ((juce::int64) tailAtStart));

                       // 512-sample realtime 32-bit blocks at 88200 Hz, twice the start-up rate.
                       Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, 512, 88200.0 };
                       context.expect (processor.setupProcessing (setup) == kResultOk, "processing set up refused");
                       const auto tailAt88k = processor.getTailSamples();
                       // Doubling the rate must double the tail to within one sample: a start of
                       // 22050 samples expects 44099 to 44101.
                       context.expect (std::abs ((double) tailAt88k - 2.0 * tailAtStart) <= 1.0,
                                       "tail samples at 88.2 kHz: " + juce::String ((juce::int64) tailAt88k));
                   });
}

void checkRawPrograms (CheckContext& context)
{
    withRawPlugin (context,
                   [&] (RawPlugin& plugin)
                   {
                       Vst::IUnitInfo* units = nullptr;

                       // queryInterface adds a reference on success. The IPtr built with false
                       // below adopts it without adding another, so it is released once.
                       if (plugin.controller->queryInterface (Vst::IUnitInfo::iid.toTUID(), reinterpret_cast<void**> (&units))
                               != kResultOk
                           || units == nullptr)
                       {
                           context.expect (false, "the edit controller offers no IUnitInfo");
                           return;
                       }

                       const IPtr<Vst::IUnitInfo> unitInfo (units, false);

                       // The framework's client lists the processor's one program as a list of one; a host
                       // (and Steinberg's validator) wants every program it is shown to have a name.
                       context.expectEquals ((int) unitInfo->getProgramListCount(), 1, "number of program lists");

                       Vst::ProgramListInfo list {};

                       // Without the list's info there is no list ID to query units and names
                       // with, so the body stops here.
                       if (unitInfo->getProgramListInfo (0, list) != kResultOk)
                       {
                           context.expect (false, "getProgramListInfo fails for list 0");
                           return;
                       }

                       context.expectEquals ((int) list.programCount, 1, "number of programs in the list");

                       Vst::UnitInfo root {};
                       // Unit 0 is taken as the root unit, and its programListId must be the ID of
                       // the one list.
                       context.expect (unitInfo->getUnitInfo (0, root) == kResultOk && root.programListId == list.id,
                                       "the root unit does not name the program list");

                       Vst::String128 name {};
                       // Program 0 of that list must have a name, and it must be "Default".
                       context.expect (unitInfo->getProgramName (list.id, 0, name) == kResultOk,
                                       "getProgramName fails for program 0");
                       context.expectEquals (text16 (name), juce::String ("Default"), "name of program 0");
                   });
}
