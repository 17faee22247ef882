/*
 * Declares the container that holds a line's two reverb blocks and lays them out; it draws nothing
 * of its own.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class AmbientKnobComponent;
class ReverbTypeKnobComponent;

// The reverb section of a line panel: "AMBIENT" above "TYPE".
class ReverbBlockComponent : public juce::Component
{
public:
    ReverbBlockComponent (AmbrelAudioProcessor* processor, bool upper);
    // Defined in the source file, where the forward-declared child types are complete, as the
    // unique_ptr members need for deletion.
    ~ReverbBlockComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<AmbientKnobComponent> ambientBlock;
    std::unique_ptr<ReverbTypeKnobComponent> typeBlock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReverbBlockComponent)
};
