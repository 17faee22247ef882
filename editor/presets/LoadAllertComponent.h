#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// A translucent overlay over the whole editor with a message panel. The editor's layout shows
// it while `shown` is set; the next press anywhere on it hides it again.
class LoadAllertComponent : public juce::Component
{
public:
    LoadAllertComponent();
    ~LoadAllertComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // Sets the message and shows the overlay through the editor's layout.
    void showMessage (const juce::String& message);

    static constexpr const char* invalidFileMessage = "FILE STRUCTURE IS INVALID";
    static constexpr const char* notSavedMessage = "PRESET COULD NOT BE SAVED";
    static constexpr const char* slotNotUpdatedMessage = "PRESET SLOT COULD NOT BE UPDATED";
    static constexpr const char* lineBreakMessage = "FILE PATH HOLDS A LINE BREAK";
    static constexpr const char* factoryFileMessage = "FACTORY PRESETS CANNOT BE OVERWRITTEN";
    static constexpr const char* directionsFileMessage = "THE DIRECTIONS FILE CANNOT HOLD A PRESET";

    bool shown = false;
    std::unique_ptr<juce::Drawable> panelImage;
    std::unique_ptr<juce::Drawable> warningImage;
    std::unique_ptr<juce::Drawable> closeImage;
    juce::Label messageLabel;

private:
    void layOutParent();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoadAllertComponent)
};
