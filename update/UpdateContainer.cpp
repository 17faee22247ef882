/*
 * Runs the update banner: the constructor starts the check thread and a 150 ms timer, the thread's
 * exit signal sets checkFinished, and from then on each tick either clears the label or steps the
 * pulse and makes the banner clickable. The destructor stops the thread before any other member
 * goes.
 */
#include "UpdateContainer.h"

#include "VersionFileAddress.h"
#include "../editor/MakerAddresses.h"
#include "../editor/SpecialFont.h"
#include "../editor/WebPageLauncher.h"

namespace
{
    // Each colour channel starts here; every tick red and blue drop by one while green stays, so
    // the text turns greener, from 220 down to 111 over 109 ticks.
    constexpr juce::uint8 pulseStart = 220;

    // The step at which the pulse starts over: 109 darker ticks, then one tick held.
    constexpr int pulseEndStep = 217;
}

UpdateContainer::UpdateContainer()
    : UpdateContainer (versionFileAddress(), WebPageLauncher::system())
{
}

UpdateContainer::UpdateContainer (const juce::String& versionFileAddress, const WebPageLauncher& webPageLauncher)
    : launcher (webPageLauncher)
{
    updateThread = std::make_unique<UpdateThread> (versionFileAddress, BRISVALE_VERSION_STRING);
    // Registered before startThread, so even a check that ends at once still reaches
    // exitSignalSent.
    updateThread->addListener (this);

    label.setText ({}, juce::dontSendNotification);
    label.setInterceptsMouseClicks (false, false);
    label.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (label);

    checkFinished.store (false);
    startTimer (tickPeriodMs);
    updateThread->startThread();
}

UpdateContainer::~UpdateContainer()
{
    // First, while every member still exists: the thread's exit signals call back into this banner.
    updateThread.reset();
}

void UpdateContainer::mouseEnter (const juce::MouseEvent&)
{
    if (clickable)
        setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void UpdateContainer::mouseUp (const juce::MouseEvent&)
{
    if (clickable)
        launcher.open (MakerAddresses::productPage);
}

void UpdateContainer::paint (juce::Graphics&) {}

void UpdateContainer::resized()
{
    label.setBounds (0, 0, getWidth(), getHeight());
    label.setFont (SpecialFont::getFont().withHeight ((float) getHeight()));
}

void UpdateContainer::timerCallback()
{
    if (! checkFinished.load())
        return;

    if (! updateThread->hasNewVersion())
    {
        label.setText ({}, juce::dontSendNotification);
        return;
    }

    const auto step = animationStep;
    // Steps 0, 2, …, 216 are the 109 darkening ticks; step 218 reaches pulseEndStep and starts the
    // cycle over.
    animationStep += 2;

    if (step >= pulseEndStep)
    {
        // On the reset tick the label keeps its last text and colour; only the stored channels go
        // back to 220.
        pulseRed = pulseGreen = pulseBlue = pulseStart;
        animationStep = 0;
    }
    else
    {
        --pulseRed;
        pulseGreen = pulseStart;
        --pulseBlue;
        label.setText (announcement, juce::dontSendNotification);
        label.setColour (juce::Label::textColourId, juce::Colour (pulseRed, pulseGreen, pulseBlue));
    }

    // Set only once a newer version has been announced, so a click never opens the page before
    // then.
    clickable = true;
}

void UpdateContainer::exitSignalSent()
{
    // Runs off the message thread, so it only sets the atomic flag; the next timer tick acts on
    // it.
    checkFinished.store (true);
}
