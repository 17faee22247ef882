// Each line panel binds the 19 parameters of its own line and nothing else: every control is
// moved with real mouse events and the parameters the host would hear of are noted.

#include "editor/EditorTestSupport.h"
#include "editor/controls/PanelTestSupport.h"

#include "editor/controls/DelayBlockWrapper.h"
#include "support/PointerEvents.h"
#include "support/ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace EditorTestSupport;
using namespace PanelTestSupport;

namespace
{
    // Which host parameters were notified, by index.
    class NotifiedParameters : private juce::AudioProcessorParameter::Listener
    {
    public:
        explicit NotifiedParameters (juce::AudioProcessor& processorToWatch)
            : processor (processorToWatch)
        {
            for (auto* parameter : processor.getParameters())
                parameter->addListener (this);
        }

        ~NotifiedParameters() override
        {
            for (auto* parameter : processor.getParameters())
                parameter->removeListener (this);
        }

        std::set<int> take() { return std::exchange (indices, {}); }

    private:
        void parameterValueChanged (int index, float) override { indices.insert (index); }
        void parameterGestureChanged (int index, bool) override { indices.insert (index); }

        juce::AudioProcessor& processor;
        std::set<int> indices;
    };

    // The controls of a panel: the components that listen to a parameter and hold no other
    // such component (the FREQ display and the time knob pair hold knobs).
    std::vector<juce::Component*> controlsOf (juce::Component& panel)
    {
        std::vector<juce::Component*> controls;

        for (auto* component : findAll<juce::Component> (panel))
            if (dynamic_cast<juce::AudioProcessorParameter::Listener*> (component) != nullptr
                && findAll<juce::AudioProcessorParameter::Listener> (*component).empty())
                controls.push_back (component);

        return controls;
    }

    // The parameter each control drives, in stacking order, as its place among the 19 parameters
    // of a line (host index within the line): the millisecond knob, the step knob, the readout
    // (in milliseconds), MS, STEP, TRIP; FEED, DELAY WET; the EQ's LEVEL, RATE, SHAPE and FREQ;
    // MAIN PAN; AUTOPAN, PAN SHAPE, the pan LEVEL and RATE; AMBIENT, TYPE; BYPASS and WET / DRY.
    const std::vector<int> driven { 0, 1, 0, 2, 2, 3, 4, 5, 9, 8, 6, 7, 10, 11, 12, 14, 13, 15, 16, 18, 17 };

    constexpr int parametersPerLine = 19;
}

TEST (LinePanelBinding, EachPanelDrivesAllNineteenParametersOfItsLineAndNoOther)
{
    AmbrelAudioProcessor processor;

    // Both lines in milliseconds, whatever the factory preset of slot 1 says: the readout then
    // drives the time, as the table has it.
    for (auto* milliseconds : { processor.upperIsMSParam, processor.lowerIsMSParam })
        ProcessorTestSupport::setSwitch (milliseconds, true);

    auto editor = openEditor (processor);
    ASSERT_NE (editor, nullptr);

    for (auto* panel : { editor->upperLine.get(), editor->lowerLine.get() })
    {
        const auto firstIndex = panel == editor->upperLine.get() ? 0 : parametersPerLine;
        const auto name = juce::String (firstIndex == 0 ? "line 1: " : "line 2: ");
        const auto controls = controlsOf (*panel);
        ASSERT_EQ (controls.size(), driven.size()) << name;

        NotifiedParameters heard (processor);
        std::set<int> all;

        for (size_t i = 0; i < controls.size(); ++i)
        {
            // A press in the middle, a drag 45 pixels up, a release: it turns a knob, moves a
            // fader and the readout, and presses a button.
            auto& control = *controls[i];
            const auto middle = control.getLocalBounds().getCentre().toFloat();
            Pointer pointer (control);
            pointer.press (middle);
            pointer.dragBy (0.0f, -45.0f);
            pointer.release();

            const auto indices = heard.take();
            const std::set<int> expected { firstIndex + driven[i] };
            EXPECT_EQ (indices, expected) << name << "control " << i << ", a " << typeid (control).name();
            all.insert (indices.begin(), indices.end());
        }

        EXPECT_EQ ((int) all.size(), parametersPerLine) << name;
        EXPECT_EQ (*all.begin(), firstIndex) << name;
        EXPECT_EQ (*all.rbegin(), firstIndex + parametersPerLine - 1) << name;
    }
}
