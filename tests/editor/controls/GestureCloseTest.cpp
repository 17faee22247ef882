// Every control that opens a change gesture, pressed and dragged in the open editor through the
// framework's own mouse dispatch: the gesture ends exactly once, by the release or, when the
// press is lost without one (the editor deleted, the control, the editor or its window hidden,
// the editor taken out of its window), by the control. A host left inside a gesture keeps the parameter in touch or latch.

#include <gtest/gtest.h>

#include "../EditorTestSupport.h"
#include "PanelTestSupport.h"
#include "editor/controls/AutoGainButton.h"
#include "editor/controls/BigBypassButton.h"
#include "editor/controls/ByPassComponent.h"
#include "editor/controls/DividedScrollKnobComponent.h"
#include "editor/controls/DryWetKnob.h"
#include "editor/controls/EqShapeButton.h"
#include "editor/controls/FaderComponent.h"
#include "editor/controls/MsTimeButtonComponent.h"
#include "editor/controls/OpenGesture.h"
#include "editor/controls/PanShapeButton.h"
#include "editor/controls/PanSwitch.h"
#include "editor/controls/ScrollKnobComponent.h"
#include "editor/controls/TempoTimeButtonComponent.h"
#include "editor/controls/TripletTimeButtonComponent.h"
#include "editor/presets/PresetComponent.h"
#include "support/HeadlessPointer.h"
#include "support/ParameterEventLog.h"
#include "support/TemporaryHome.h"

#include <functional>
#include <memory>

namespace
{
    struct ControlType
    {
        const char* name;
        std::function<juce::Component*(juce::Component& editor)> find;
    };

    // The first of the type that shows (the time knob pair shows only the knob of the mode).
    template <typename Type>
    ControlType firstOf (const char* name)
    {
        return { name,
                 [] (juce::Component& editor) -> juce::Component*
                 {
                     for (auto* control : PanelTestSupport::findAll<Type> (editor))
                         if (control->isShowing())
                             return control;

                     return nullptr;
                 } };
    }

    const ControlType controlTypes[] {
        firstOf<ScrollKnobComponent> ("rotary knob"),
        firstOf<DividedScrollKnobComponent> ("stepped knob"),
        firstOf<ByPassComponent> ("line bypass lamp"),
        firstOf<PanSwitch> ("auto-pan lamp"),
        firstOf<PanShapeButton> ("pan shape button"),
        firstOf<EqShapeButton> ("EQ shape button"),
        firstOf<FaderComponent> ("line fader cap"),
        firstOf<MsTimeButtonComponent> ("MS button"),
        firstOf<TempoTimeButtonComponent> ("STEP button"),
        firstOf<TripletTimeButtonComponent> ("TRIP button"),
        firstOf<BigBypassButton> ("main bypass lamp"),
        firstOf<AutoGainButton> ("autogain lamp"),
        firstOf<DryWetKnob> ("main fader cap"),
        firstOf<PresetComponent> ("quick-preset button"),
    };

    // A fresh processor and its editor, shown as a host shows it, in a window under the pointer;
    // every parameter's gestures and values logged until the end.
    struct EditorUnderPointer
    {
        EditorUnderPointer()
        {
            EditorTestSupport::storeSize (processor, 1.0f);
            editor = EditorTestSupport::openEditor (processor);
            editor->setVisible (true);
            content.setBounds (editor->getLocalBounds());
            content.setVisible (true);
            content.addAndMakeVisible (*editor);
            pointer = std::make_unique<HeadlessPointer> (content);
        }

        TemporaryHome home;
        AmbrelAudioProcessor processor;
        ParameterEventLog log { processor.getParameters() };
        std::unique_ptr<AmbrelAudioProcessorEditor> editor;
        juce::Component content;
        std::unique_ptr<HeadlessPointer> pointer;
    };

    // What takes the press away from the control while the button is held.
    struct Loss
    {
        const char* name;
        std::function<void (EditorUnderPointer&, juce::Component& control)> happen;
    };

    // Presses the middle of the control and drags 20 pixels up; returns where the press was.
    juce::Point<int> pressAndDragUp (EditorUnderPointer& fixture, juce::Component& control)
    {
        const auto centre = fixture.pointer->centreOf (control);
        fixture.pointer->press (centre);
        fixture.pointer->moveTo (centre - juce::Point<int> (0, 20));
        return centre;
    }

    void expectClosed (const std::vector<ParameterEventLog::Entry>& entries, const char* when)
    {
        const auto gestures = ParameterEventLog::gestures (entries);
        EXPECT_GE (gestures.begins, 1) << when << ": " << ParameterEventLog::describe (entries);
        EXPECT_EQ (gestures.begins, gestures.ends) << when << ": " << ParameterEventLog::describe (entries);
        EXPECT_TRUE (gestures.paired) << when << ": " << ParameterEventLog::describe (entries);
    }

    // Presses the middle of each type's first control, drags 20 pixels up and lets `loss`
    // happen: the gestures every parameter saw must pair up at once, at least one of them,
    // without waiting for a release that may never come. The drag and the release that come
    // after all (the framework still delivers them here) send and end nothing more.
    void expectGesturesClosed (const Loss& loss)
    {
        for (const auto& type : controlTypes)
        {
            SCOPED_TRACE (juce::String (type.name) + ", " + loss.name);
            EditorUnderPointer fixture;
            auto* control = type.find (*fixture.editor);
            ASSERT_NE (control, nullptr);

            const auto centre = pressAndDragUp (fixture, *control);
            loss.happen (fixture, *control);
            expectClosed (fixture.log.entries(), "before the release");

            // The gesture is over: moving on sends nothing outside it.
            const auto heardAtTheLoss = fixture.log.entries().size();
            fixture.pointer->moveTo (centre - juce::Point<int> (0, 40));
            EXPECT_EQ (fixture.log.entries().size(), heardAtTheLoss) << ParameterEventLog::describe (fixture.log.entries());

            fixture.pointer->release (centre - juce::Point<int> (0, 40));
            expectClosed (fixture.log.entries(), "after the release");
        }
    }
}

// The ordinary case: one gesture, begun by the press and ended by the release.
TEST (GestureClose, PressDragAndReleaseMakeOneGesture)
{
    for (const auto& type : controlTypes)
    {
        SCOPED_TRACE (type.name);
        EditorUnderPointer fixture;
        auto* control = type.find (*fixture.editor);
        ASSERT_NE (control, nullptr);

        const auto centre = pressAndDragUp (fixture, *control);
        const auto beforeRelease = ParameterEventLog::gestures (fixture.log.entries());
        fixture.pointer->release (centre - juce::Point<int> (0, 20));

        const auto entries = fixture.log.entries();
        const auto gestures = ParameterEventLog::gestures (entries);
        EXPECT_EQ (gestures.begins, 1) << ParameterEventLog::describe (entries);
        EXPECT_EQ (gestures.ends, 1) << ParameterEventLog::describe (entries);
        EXPECT_TRUE (gestures.paired) << ParameterEventLog::describe (entries);

        // The quick-preset button's gesture is over within its press; every other one is open
        // until the release.
        if (dynamic_cast<PresetComponent*> (control) == nullptr)
        {
            EXPECT_EQ (beforeRelease.ends, 0) << ParameterEventLog::describe (entries);
        }
    }
}

TEST (GestureClose, EditorDeletedWhileHeld)
{
    expectGesturesClosed ({ "editor deleted", [] (EditorUnderPointer& f, juce::Component&) { f.editor.reset(); } });
}

TEST (GestureClose, ControlHiddenWhileHeld)
{
    expectGesturesClosed (
        { "control hidden", [] (EditorUnderPointer&, juce::Component& control) { control.setVisible (false); } });
}

TEST (GestureClose, EditorHiddenWhileHeld)
{
    expectGesturesClosed ({ "editor hidden", [] (EditorUnderPointer& f, juce::Component&) { f.editor->setVisible (false); } });
}

TEST (GestureClose, EditorTakenOutOfItsWindowWhileHeld)
{
    expectGesturesClosed ({ "editor taken out",
                            [] (EditorUnderPointer& f, juce::Component&) { f.content.removeChildComponent (f.editor.get()); } });
}

TEST (GestureClose, WindowHiddenWhileHeld)
{
    expectGesturesClosed ({ "window hidden", [] (EditorUnderPointer& f, juce::Component&) {
                               f.content.getParentComponent()->setVisible (false);
                           } });
}

// A lamp pressed outside its box opens nothing, so losing that press ends nothing either.
TEST (GestureClose, PressThatOpenedNothingEndsNothing)
{
    EditorUnderPointer fixture;
    auto* lamp = firstOf<ByPassComponent> ("line bypass lamp").find (*fixture.editor);
    ASSERT_NE (lamp, nullptr);

    // The lamp's top row, under its caption, lies above the box that counts.
    const auto outsideTheBox =
        fixture.pointer->centreOf (*lamp).withY (fixture.content.getLocalPoint (lamp, juce::Point<int> (0, 1)).y);
    ASSERT_EQ (fixture.content.getComponentAt (outsideTheBox), lamp);
    fixture.pointer->press (outsideTheBox);
    fixture.editor->setVisible (false);
    fixture.pointer->release (outsideTheBox);
    fixture.editor.reset();

    const auto gestures = ParameterEventLog::gestures (fixture.log.entries());
    EXPECT_EQ (gestures.begins, 0) << ParameterEventLog::describe (fixture.log.entries());
    EXPECT_EQ (gestures.ends, 0) << ParameterEventLog::describe (fixture.log.entries());
}

// The holder itself: a second begin ends the first gesture, a second end does nothing, and its
// deletion ends what is still open; it reports itself open from begin to end.
TEST (GestureClose, HolderEndsEachGestureOnce)
{
    AmbrelAudioProcessor processor;
    auto& first = *processor.getParameters()[0];
    auto& second = *processor.getParameters()[1];
    ParameterEventLog log (juce::Array<juce::AudioProcessorParameter*> { &first, &second });
    juce::Component control;

    {
        OpenGesture gesture (control);
        EXPECT_FALSE (gesture.isOpen());
        gesture.end();

        gesture.begin (first);
        EXPECT_TRUE (gesture.isOpen());
        gesture.begin (second);
        gesture.end();
        EXPECT_FALSE (gesture.isOpen());
        gesture.end();

        gesture.begin (first);
    }

    const std::vector<ParameterEventLog::Entry> expected {
        ParameterEventLog::Entry::begin (0), ParameterEventLog::Entry::end (0),   ParameterEventLog::Entry::begin (1),
        ParameterEventLog::Entry::end (1),   ParameterEventLog::Entry::begin (0), ParameterEventLog::Entry::end (0),
    };
    EXPECT_TRUE (log.matches (expected)) << ParameterEventLog::describe (log.entries());
}
