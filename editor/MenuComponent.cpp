/*
 * Makes four rows that report to the same owner and stacks them in quarters of its height. Three
 * rows carry maker addresses; About carries an empty one with its flag off.
 */
#include "MenuComponent.h"

#include "LayoutMaths.h"
#include "MakerAddresses.h"

MenuComponent::MenuComponent (PopuppWindowComponent* owner)
{
    websiteRow = std::make_unique<WebsiteComponent> (owner, MakerAddresses::homePage, "Website", true);
    supportRow = std::make_unique<WebsiteComponent> (owner, MakerAddresses::supportPage, "Support", true);
    manualRow = std::make_unique<WebsiteComponent> (owner, MakerAddresses::manual, "Manual", true);
    aboutRow = std::make_unique<WebsiteComponent> (owner, juce::String(), "About", false);

    for (auto* row : { websiteRow.get(), supportRow.get(), manualRow.get(), aboutRow.get() })
        addAndMakeVisible (row);
}

// Resets the rows last-made first, the order the members' own destruction would also take.
MenuComponent::~MenuComponent()
{
    aboutRow.reset();
    manualRow.reset();
    supportRow.reset();
    websiteRow.reset();
}

void MenuComponent::paint (juce::Graphics&) {}

void MenuComponent::resized()
{
    using namespace LayoutMaths;
    const auto w = getWidth();
    const auto h = getHeight();
    const auto rowHeight = bySingle (0.25f, h);

    websiteRow->setBounds (0, 0, w, rowHeight);
    supportRow->setBounds (0, rowHeight, w, rowHeight);
    // Rows three and four take their tops from fractions of h, not multiples of rowHeight: h 96
    // gives 0, 24, 48, 72.
    manualRow->setBounds (0, bySingle (0.5f, h), w, rowHeight);
    aboutRow->setBounds (0, bySingle (0.75f, h), w, rowHeight);
}
