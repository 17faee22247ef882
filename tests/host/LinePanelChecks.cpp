// The line panels under the real pointer while the host plays audio through the plug-in: what
// the host hears of a knob drag and a time-mode click, and the FREQ dot following the EQ sweep.

#include "HostChecks.h"

#include "AudioPump.h"
#include "CheckContext.h"
#include "ExpectedEditor.h"
#include "ExpectedParameters.h"
#include "HeardGestures.h"
#include "HostedEditor.h"
#include "HostedState.h"
#include "MessageLoop.h"
#include "support/ParameterEventLog.h"
#include "XTestPointer.h"

#include <cmath>
#include <optional>

namespace
{
    using Kind = ParameterEventLog::Entry::Kind;
    namespace Parts = ExpectedEditor::LinePanels;

    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 512;
    constexpr double bpm = 120.0;

    // The instance prepared and playing, its editor open at the normal size, the host listening.
    struct PlayingEditor
    {
        PlayingEditor (CheckContext& context, const std::vector<std::pair<const char*, float>>& hostSettings)
            : instance (context.createHostedInstance (sampleRate, blockSize))
        {
            if (instance == nullptr)
                return;

            instance->prepareToPlay (sampleRate, blockSize);
            std::vector<std::string> ids;

            for (const auto& [id, normalised] : hostSettings)
            {
                const auto index = ExpectedParameters::hostIndexOf (id);
                context.expect (index >= 0, juce::String ("no parameter ") + id);

                if (index >= 0)
                {
                    instance->getParameters()[index]->setValueNotifyingHost (normalised);
                    ids.push_back (id);
                }
            }

            context.expect (HostedState::waitUntilPluginHolds (*instance, ids), "the plug-in does not hold the host's settings");

            // The editor opens on a plug-in that plays: its first block has been through.
            pump.emplace (*instance, sampleRate, blockSize, bpm);
            context.expect (MessageLoop::runUntil ([this] { return pump->getSamplesPlayed() >= blockSize; },
                                                   MessageLoop::generousLimitMilliseconds),
                            "the audio does not play");

            editor.emplace (*instance);
            context.expect (editor->isOpen(), "the editor has no window");
            context.expect (pointer.isAvailable(), "the X server has no XTest extension");
            recorder.emplace (instance->getParameters());
        }

        ~PlayingEditor()
        {
            recorder.reset();
            editor.reset();
            pump.reset();

            if (instance != nullptr)
                instance->releaseResources();
        }

        bool isReady() const { return instance != nullptr && editor->isOpen() && pointer.isAvailable(); }

        std::unique_ptr<juce::AudioPluginInstance> instance;
        std::optional<AudioPump> pump;
        std::optional<HostedEditor> editor;
        std::optional<ParameterEventLog> recorder;
        XTestPointer pointer;
    };

    float hostValue (juce::AudioPluginInstance& instance, int index)
    {
        return instance.getParameters()[index]->getValue();
    }
}

// A 39-pixel drag up turns a continuous knob by 39 × 0.0625 of its 4.8956-radian sweep: half
// the range, in one gesture.
void checkLinePanelKnobDrag (CheckContext& context)
{
    const auto feed = ExpectedParameters::hostIndexOf ("Upper_Feed");
    PlayingEditor playing (context, { { "Upper_Feed", 0.0f } });

    if (! playing.isReady() || feed < 0)
        return;

    const auto before = hostValue (*playing.instance, feed);
    playing.recorder->clear();

    const auto centre = Parts::upperFeedKnob.getCentre();
    playing.pointer.drag (playing.editor->getWindow(), centre, centre - juce::Point<int> (0, 39), 13);
    HeardGestures::waitForEnds (*playing.recorder, feed);

    // Nothing may follow the gesture's end: a short while for a stray value to show.
    MessageLoop::runFor (MessageLoop::quietWindowMilliseconds);

    const auto heard = playing.recorder->entriesFor (feed);
    context.expect (ParameterEventLog::isOneGesture (heard), "the drag: the host heard " + ParameterEventLog::describe (heard));

    const auto rise = (double) hostValue (*playing.instance, feed) - (double) before;
    const auto expectedRise = 39.0 * 0.0625 / (280.5 / 180.0 * juce::MathConstants<double>::pi);
    context.expectNear (rise, expectedRise, 0.01, "the rise of \"Upper_Feed\" at the host");
    context.expectNear (expectedRise, 0.5, 0.01, "half the range");

    if (ParameterEventLog::isOneGesture (heard))
        context.expectNear (heard[heard.size() - 2].value - before, expectedRise, 0.01, "the last value inside the gesture");

    context.note ("\"Upper_Feed\" rose by " + juce::String (rise, 4) + " in " + juce::String ((int) heard.size() - 2)
                  + " values");
}

// TRIP of line 2, pressed in milliseconds: the triplet comes on inside a gesture, and the
// editor's correction takes milliseconds off right after.
void checkLinePanelTripClick (CheckContext& context)
{
    const auto triplet = ExpectedParameters::hostIndexOf ("Lower_is_Triplet");
    const auto milliseconds = ExpectedParameters::hostIndexOf ("Lower_is_MS");
    PlayingEditor playing (context, { { "Lower_is_MS", 1.0f }, { "Lower_is_Triplet", 0.0f } });

    if (! playing.isReady() || triplet < 0 || milliseconds < 0)
        return;

    playing.recorder->clear();
    playing.pointer.click (playing.editor->getWindow(), Parts::lowerTripButton.getCentre());
    HeardGestures::waitForEnds (*playing.recorder, triplet);
    MessageLoop::runUntil ([&] { return hostValue (*playing.instance, milliseconds) < 0.5f; },
                           MessageLoop::generousLimitMilliseconds);

    // The click may reach no other parameter: a short while for a stray one to show.
    MessageLoop::runFor (MessageLoop::quietWindowMilliseconds);

    const auto tripletEvents = playing.recorder->entriesFor (triplet);
    const auto msEvents = playing.recorder->entriesFor (milliseconds);

    context.expect (ParameterEventLog::isOneGesture (tripletEvents) && tripletEvents.size() == 3
                        && tripletEvents[1].value == 1.0f,
                    "\"Lower_is_Triplet\": the host heard " + ParameterEventLog::describe (tripletEvents));
    context.expect (msEvents.size() == 1 && msEvents[0].kind == Kind::value && msEvents[0].value == 0.0f,
                    "\"Lower_is_MS\": the host heard " + ParameterEventLog::describe (msEvents));
    context.expect (hostValue (*playing.instance, triplet) >= 0.5f, "\"Lower_is_Triplet\" is off at the host");
    context.expect (hostValue (*playing.instance, milliseconds) < 0.5f, "\"Lower_is_MS\" is on at the host");

    for (const auto& event : playing.recorder->entries())
        context.expect (event.parameterIndex == triplet || event.parameterIndex == milliseconds,
                        "the click also reached parameter " + juce::String (event.parameterIndex));
}

namespace
{
    // Where the FREQ display differs from the same display without its dot: the dot's centre
    // and how many pixels it covers.
    struct Dot
    {
        juce::Point<float> centre;
        int pixels = 0;
        juce::Colour meanColour;
    };

    Dot findDot (const juce::Image& withDot, const juce::Image& withoutDot, juce::Rectangle<int> area)
    {
        Dot dot;
        double sumX = 0, sumY = 0, red = 0, green = 0, blue = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
        {
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto a = withDot.getPixelAt (x, y), b = withoutDot.getPixelAt (x, y);
                const auto difference = std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
                    + std::abs (a.getBlue() - b.getBlue());

                if (difference > 60)
                {
                    ++dot.pixels;
                    sumX += x;
                    sumY += y;
                    red += a.getRed();
                    green += a.getGreen();
                    blue += a.getBlue();
                }
            }
        }

        if (dot.pixels > 0)
        {
            dot.centre = { (float) (sumX / dot.pixels), (float) (sumY / dot.pixels) };
            dot.meanColour = juce::Colour ((juce::uint8) (red / dot.pixels), (juce::uint8) (green / dot.pixels),
                                           (juce::uint8) (blue / dot.pixels));
        }

        return dot;
    }

    juce::String describe (const Dot& dot)
    {
        return juce::String (dot.pixels) + " pixels around " + dot.centre.toString() + ", "
            + dot.meanColour.toDisplayString (false);
    }
}

// Line 1's EQ sweeps its widest band (400-14000 Hz) over three quarters of a bar, 1.5 s at
// 120 bpm. Photographs taken a second apart at a quarter of the cycle and 2/3 of a cycle later
// put the sweep near its top and half way down: the dot stands at two clearly different places.
void checkLinePanelFreqSweep (CheckContext& context)
{
    const auto shape = ExpectedParameters::hostIndexOf ("Upper_Freq_EQShape");
    PlayingEditor playing (context,
                           { { "Upper_Freq_EQShape", 0.0f },
                             { "Upper_Freq", 1.0f },
                             { "Upper_Freq_Level", 5.0f / 16.0f },
                             { "Upper_is_Bypass", 0.0f } });

    if (! playing.isReady() || shape < 0)
        return;

    const auto& area = Parts::upperFreqDisplay;
    const auto withoutDot = playing.editor->grab();

    // Low-pass: the EQ runs and the dot shows.
    playing.instance->getParameters()[shape]->setValueNotifyingHost (1.0f / 3.0f);

    const auto cycleSamples = 0.75 * 4.0 * 60.0 / bpm * sampleRate;
    const auto waitFor = [&] (double samples)
    {
        return MessageLoop::runUntil ([&] { return (double) playing.pump->getSamplesPlayed() >= samples; },
                                      MessageLoop::generousLimitMilliseconds, 2);
    };

    // A quarter of the next cycle.
    const auto played = (double) playing.pump->getSamplesPlayed();
    const auto first = (std::floor (played / cycleSamples) + 1.25) * cycleSamples;
    context.expect (waitFor (first), "the audio stopped");
    const auto shotA = playing.editor->grab();
    const auto timeA = juce::Time::getMillisecondCounterHiRes();

    context.expect (waitFor (first + sampleRate), "the audio stopped");
    context.expect (shotA.isValid() && withoutDot.isValid(), "the editor's window cannot be read");

    if (! (shotA.isValid() && withoutDot.isValid()))
        return;

    // A busy machine (a sanitizer build, a loaded runner) draws the dot late: the second
    // photograph is taken again until the dot has left its first place, or the limit is up.
    const auto dotA = findDot (shotA, withoutDot, area);
    auto shotB = playing.editor->grab();
    MessageLoop::runUntil (
        [&]
        {
            shotB = playing.editor->grab();
            return shotB.isValid() && findDot (shotB, withoutDot, area).centre.getDistanceFrom (dotA.centre) > 10.0f;
        },
        MessageLoop::generousLimitMilliseconds, 50);
    const auto timeB = juce::Time::getMillisecondCounterHiRes();

    context.expect (shotB.isValid(), "the editor's window cannot be read");

    if (! shotB.isValid())
        return;

    const std::pair<const juce::Image*, const char*> photographs[] { { &shotA, "editor-freq-sweep-1.png" },
                                                                     { &shotB, "editor-freq-sweep-2.png" } };

    for (const auto& [image, name] : photographs)
    {
        const auto file = context.getOutputFolder().getChildFile (name);
        file.deleteFile();
        juce::FileOutputStream stream (file);
        context.expect (stream.openedOk() && juce::PNGImageFormat().writeImageToStream (*image, stream),
                        "cannot write " + file.getFullPathName());
    }

    const auto dotB = findDot (shotB, withoutDot, area);
    context.note ("first photograph: " + describe (dotA) + "; a second of audio later (" + juce::String (timeB - timeA, 0)
                  + " ms): " + describe (dotB));

    for (const auto* dot : { &dotA, &dotB })
    {
        context.expect (dot->pixels >= 6 && dot->pixels <= 40, "the dot covers " + juce::String (dot->pixels) + " pixels");
        context.expect (dot->meanColour.getRed() > dot->meanColour.getGreen() + 80
                            && dot->meanColour.getRed() > dot->meanColour.getBlue() + 80,
                        "the dot is not red: " + dot->meanColour.toDisplayString (false));
    }

    context.expect (dotA.centre.getDistanceFrom (dotB.centre) > 10.0f,
                    "the dot stands at " + dotA.centre.toString() + " and a second later at " + dotB.centre.toString());
}
