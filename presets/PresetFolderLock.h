#pragma once

#include <juce_core/juce_core.h>

// Serialises everything that reads or rewrites the preset folder's shared files: the
// start-up of every instance and the editor's rewrites of the directions file. It holds a
// lock shared by the whole process (file locks do not separate threads of one process)
// and then the lock shared between processes, both named after the folder.
class PresetFolderLock
{
public:
    // Waits up to timeoutMs for each of the two.
    PresetFolderLock (const juce::File& dir, int timeoutMs);
    ~PresetFolderLock();

    bool isHeld() const noexcept { return heldInProcess && heldBetweenProcesses; }

private:
    juce::InterProcessLock lock;
    bool heldInProcess = false;
    bool heldBetweenProcesses = false;

    JUCE_DECLARE_NON_COPYABLE (PresetFolderLock)
};
