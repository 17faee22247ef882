#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// The open and save dialogs of the custom preset buttons. A dialog returns at once and
// reports later, on the message thread, with the chosen file, or an empty one when it was
// cancelled. The editor may be gone by then; the callers guard against that.
class PresetFileDialog
{
public:
    enum class Mode
    {
        open,
        save
    };

    using Callback = std::function<void (const juce::File& chosen)>;

    virtual ~PresetFileDialog() = default;

    virtual void launch (Mode mode, const juce::File& folder, Callback onResult) = 0;
};
