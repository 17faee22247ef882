#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// The open and save dialogs of the custom preset buttons, and the question whether a file may
// be replaced. Each returns at once and reports later, on the message thread: a dialog with the
// chosen file, or an empty one when it was cancelled; the question with the answer. The editor
// may be gone by then; the callers guard against that.
class PresetFileDialog
{
public:
    enum class Mode
    {
        open,
        save
    };

    using Callback = std::function<void (const juce::File& chosen)>;
    using Answer = std::function<void (bool replace)>;

    virtual ~PresetFileDialog() = default;

    virtual void launch (Mode mode, const juce::File& folder, Callback onResult) = 0;

    // Asks whether the existing `file` may be replaced.
    virtual void confirmOverwrite (const juce::File& file, Answer onAnswer) = 0;
};
