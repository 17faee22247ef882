#pragma once

#include "WebsiteComponent.h"

#include <memory>

class PopuppWindowComponent;

// The logo menu: four rows, "Website", "Support" and "Manual" opening the maker's pages and
// "About" opening the about box.
class MenuComponent : public juce::Component
{
public:
    explicit MenuComponent (PopuppWindowComponent* owner);
    ~MenuComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Whether the hot area's next layout shows the menu.
    bool shown = false;

private:
    std::unique_ptr<WebsiteComponent> websiteRow;
    std::unique_ptr<WebsiteComponent> supportRow;
    std::unique_ptr<WebsiteComponent> manualRow;
    std::unique_ptr<WebsiteComponent> aboutRow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuComponent)
};
