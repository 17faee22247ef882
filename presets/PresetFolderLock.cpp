#include "PresetFolderLock.h"

#include <condition_variable>
#include <mutex>

namespace
{
    // A timed lock built on a condition variable rather than std::timed_mutex, whose timed wait
    // (pthread_mutex_clocklock) thread sanitizers cannot see, so that they would report every
    // release as an unlock of an unlocked mutex.
    class ProcessWideLock
    {
    public:
        bool acquire (int timeoutMs)
        {
            std::unique_lock<std::mutex> guard (mutex);

            if (! released.wait_for (guard, std::chrono::milliseconds (timeoutMs), [this] { return ! held; }))
                return false;

            held = true;
            return true;
        }

        void release()
        {
            {
                const std::lock_guard<std::mutex> guard (mutex);
                held = false;
            }

            released.notify_one();
        }

    private:
        std::mutex mutex;
        std::condition_variable released;
        bool held = false;
    };

    ProcessWideLock& processWideLock()
    {
        static ProcessWideLock lock;
        return lock;
    }

    juce::String lockName (const juce::File& dir)
    {
        return "KelvaneStudio_Brisvale_" + juce::String::toHexString (dir.getFullPathName().hashCode64());
    }
}

PresetFolderLock::PresetFolderLock (const juce::File& dir, int timeoutMs)
    : lock (lockName (dir))
{
    heldInProcess = processWideLock().acquire (timeoutMs);

    if (heldInProcess)
        heldBetweenProcesses = lock.enter (timeoutMs);
}

PresetFolderLock::~PresetFolderLock()
{
    if (heldBetweenProcesses)
        lock.exit();

    if (heldInProcess)
        processWideLock().release();
}
