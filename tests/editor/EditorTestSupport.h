#pragma once

#include "editor/PluginEditor.h"
#include "processor/PluginProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Opening the editor as a host does, and pressing on its components with real mouse events.
namespace EditorTestSupport
{
    // The size the editor applies when it opens: plain 1 normal, 2 150 %, 0 70 %.
    inline void storeSize (AmbrelAudioProcessor& processor, float plainValue)
    {
        auto& parameter = *processor.sizeChangerParam;
        static_cast<juce::AudioProcessorParameter&> (parameter).setValue (parameter.convertTo0to1 (plainValue));
    }

    inline float storedSize (const AmbrelAudioProcessor& processor)
    {
        return processor.sizeChangerParam->get();
    }

    // Positions in AmbrelAudioProcessorEditor::getChildSlots(), the layout pass's order.
    namespace Slot
    {
        enum : size_t
        {
            updateBanner,
            makerCaption,
            productCaption,
            upperLine,
            lowerLine,
            masterColumn,
            presetPanel,
            customPresetPanel,
            valueLabel,
            loadAlert,
            logoMenu,
            windowSizeChanger
        };
    }

    inline std::unique_ptr<AmbrelAudioProcessorEditor> openEditor (AmbrelAudioProcessor& processor)
    {
        auto* editor = processor.createEditor();
        auto* ours = dynamic_cast<AmbrelAudioProcessorEditor*> (editor);

        if (ours == nullptr)
            delete editor;

        return std::unique_ptr<AmbrelAudioProcessorEditor> (ours);
    }

    // A mouse event as the framework delivers it to the component that took the press.
    inline juce::MouseEvent mouseEvent (juce::Component& target, juce::Point<float> position, int numberOfClicks,
                                        juce::ModifierKeys buttons = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier))
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, buttons,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY, &target, &target, now, position, now, numberOfClicks,
                                 false);
    }

    // A press in the middle of the component, released at `releaseAt` (its own coordinates).
    inline void pressAndRelease (juce::Component& target, juce::Point<float> releaseAt, int numberOfClicks = 1,
                                 juce::ModifierKeys buttons = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier))
    {
        const auto centre = target.getLocalBounds().getCentre().toFloat();
        target.mouseDown (mouseEvent (target, centre, numberOfClicks, buttons));
        target.mouseUp (mouseEvent (target, releaseAt, numberOfClicks, buttons));
    }

    inline void click (juce::Component& target, int numberOfClicks = 1)
    {
        pressAndRelease (target, target.getLocalBounds().getCentre().toFloat(), numberOfClicks);
    }
}
