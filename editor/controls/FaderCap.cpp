/*
 * Carries out the shared cap behaviour. A press opens the gesture and records the grab point. A
 * drag turns the pointer's offset into a clamped top and value through FaderTravel. Outside
 * changes only mark a placement pending, and the cap's own layout carries it out later on the
 * message thread.
 */
#include "FaderCap.h"

#include "../LayoutMaths.h"
#include "BoundControl.h"

namespace FaderCap
{
    void press (OpenGesture& gesture, juce::AudioProcessorParameter& parameter, float& grabY, const juce::MouseEvent& event)
    {
        gesture.begin (parameter);
        BoundControl::setAndNotify (parameter, BoundControl::normalisedValue (parameter));
        // Kept in the cap's own coordinates, so a drag measures how far the pointer has moved from
        // the point first grabbed.
        grabY = event.position.y;
    }

    void drag (const OpenGesture& gesture, juce::Component& cap, juce::AudioProcessorParameter& parameter,
               const FaderTravel& travel, int trackHeight, float grabY, const juce::MouseEvent& event)
    {
        if (! gesture.isOpen())
            return;

        // E.g. a cap at y 40, grabbed at 10, with the pointer now at 25, wants its top at 55;
        // follow then clamps it to the travel.
        const auto wantedTop = cap.getY() + (event.position.y - grabY);
        const auto stop = travel.follow (wantedTop, trackHeight, cap.getHeight());

        BoundControl::setAndNotify (parameter, stop.value);
        cap.setTopLeftPosition (cap.getX(), stop.top);
    }

    void noteOutsideChange (const OpenGesture& gesture, std::atomic<bool>& placementPending, juce::Timer& updateTimer) noexcept
    {
        // The cap's own drag changes arrive here with the gesture open, so they never schedule a
        // placement that would fight the drag.
        if (gesture.isOpen())
            return;

        // Set before scheduling, so the update is sure to find it; atomic because notifications
        // may come from any thread.
        placementPending.store (true);
        BoundControl::scheduleUpdate (updateTimer);
    }

    void placeIfPending (juce::Component& cap, const juce::AudioProcessorParameter& parameter, const FaderTravel& travel,
                         int trackHeight, std::atomic<bool>& placementPending)
    {
        // Testing and clearing in one step gives each mark at most one placement; a mark set after
        // this survives for the next update.
        if (! placementPending.exchange (false))
            return;

        cap.setTopLeftPosition (cap.getX(),
                                travel.topFor (BoundControl::normalisedValue (parameter), trackHeight, cap.getHeight()));
    }

    juce::Rectangle<int> boundsInTrack (const juce::AudioProcessorParameter& parameter, const FaderTravel& travel,
                                        float capHeightFraction, int trackWidth, int trackHeight)
    {
        // E.g. a track 200 high with fraction 0.3 gives a cap 60 high; at value 1 the line fader's
        // top is trunc(-6.6) = -6.
        const auto capHeight = LayoutMaths::bySingle (capHeightFraction, trackHeight);
        const auto top = travel.topFor (BoundControl::normalisedValue (parameter), trackHeight, capHeight);
        return juce::Rectangle<int> (0, top, trackWidth, capHeight);
    }
}
