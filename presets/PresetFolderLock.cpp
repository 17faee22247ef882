#include "PresetFolderLock.h"

#include <mutex>

namespace
{
    std::timed_mutex& processWideLock()
    {
        static std::timed_mutex mutex;
        return mutex;
    }

    juce::String lockName (const juce::File& dir)
    {
        return "KelvaneStudio_Brisvale_" + juce::String::toHexString (dir.getFullPathName().hashCode64());
    }
}

PresetFolderLock::PresetFolderLock (const juce::File& dir, int timeoutMs)
    : lock (lockName (dir))
{
    heldInProcess = processWideLock().try_lock_for (std::chrono::milliseconds (timeoutMs));

    if (heldInProcess)
        heldBetweenProcesses = lock.enter (timeoutMs);
}

PresetFolderLock::~PresetFolderLock()
{
    if (heldBetweenProcesses)
        lock.exit();

    if (heldInProcess)
        processWideLock().unlock();
}
