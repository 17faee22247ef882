#include "WindowSizeChangerComponent.h"

#include "EditorPictures.h"
#include "LayoutMaths.h"
#include "PluginEditor.h"

#include "../processor/PluginProcessor.h"

#include <BinaryData.h>

#include <array>
#include <optional>

namespace
{
    struct WindowSize
    {
        float storedValue;
        float scale;
        float normalisedValue;
    };

    // In the order a click steps through them, back to the first after the last.
    constexpr std::array<WindowSize, 3> windowSizes { { { 1.0f, 1.0f, 0.5f }, { 2.0f, 1.5f, 1.0f }, { 0.0f, 0.7f, 0.0f } } };

    // Compared exactly: a stored value other than 1, 2 or 0 stands for no size at all.
    std::optional<size_t> positionOf (float storedValue) noexcept
    {
        for (size_t i = 0; i < windowSizes.size(); ++i)
            if (storedValue == windowSizes[i].storedValue)
                return i;

        return std::nullopt;
    }
}

WindowSizeChangerComponent::WindowSizeChangerComponent (AmbrelAudioProcessorEditor* editorToResize)
    : baseWidth (AmbrelAudioProcessorEditor::normalWidth),
      baseHeight (AmbrelAudioProcessorEditor::normalHeight),
      switchImage (EditorPictures::decode (BinaryData::size_switch_png, BinaryData::size_switch_pngSize)),
      editor (editorToResize),
      sizeParameter (editorToResize->audioProcessor.sizeChangerParam.get())
{
}

WindowSizeChangerComponent::~WindowSizeChangerComponent() = default;

// The top-left corner stays where it is; the framework passes the new size on to the host.
void WindowSizeChangerComponent::resizeEditor (float scale)
{
    editor->setBounds (editor->getX(), editor->getY(), LayoutMaths::bySingle (scale, baseWidth),
                       LayoutMaths::bySingle (scale, baseHeight));
}

// Every release of a press that began here counts, wherever the pointer is released. The new
// value goes to the parameter object alone: it is hidden from the host, and the saved state
// picks it up the next time the host saves.
void WindowSizeChangerComponent::mouseUp (const juce::MouseEvent&)
{
    if (const auto position = positionOf (sizeParameter->get()))
    {
        const auto& next = windowSizes[(*position + 1) % windowSizes.size()];
        resizeEditor (next.scale);
        static_cast<juce::AudioProcessorParameter&> (*sizeParameter).setValue (next.normalisedValue);
    }

    repaint();
    editor->resized();
}

void WindowSizeChangerComponent::paint (juce::Graphics& g)
{
    EditorPictures::drawFilling (g, switchImage.get(), getLocalBounds().toFloat());
}

// The editor places the switch last in its first layout pass, at the normal size; a stored size
// other than the normal one then starts a second, nested pass at that size. The stored value is
// not listened to afterwards: a restore while the editor is open shows at the next opening.
void WindowSizeChangerComponent::resized()
{
    if (! firstLayoutPending)
        return;

    firstLayoutPending = false;

    if (const auto position = positionOf (sizeParameter->get()))
        resizeEditor (windowSizes[*position].scale);
}
