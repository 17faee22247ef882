/*
 * Takes a snapshot of heap use, thread count, open descriptor count and X window count, so that
 * two snapshots can be compared. Heap figures come from glibc's mallinfo2; threads and files come
 * from counting entries under /proc/self.
 */
#include "ProcessResources.h"

#include "WindowGrab.h"

#include <filesystem>

#include <malloc.h>

namespace
{
    int countEntries (const char* folder)
    {
        std::error_code error;
        int count = 0;

        // An unreadable folder, or an error partway through, ends the count early instead of
        // throwing, so the result may be 0.
        for (std::filesystem::directory_iterator entry (folder, error), end; ! error && entry != end; entry.increment (error))
            ++count;

        return count;
    }
}

ProcessResources ProcessResources::now()
{
    const auto heap = mallinfo2();

    ProcessResources resources;
    resources.heapBytes = heap.uordblks + heap.hblkhd;
    resources.threads = countEntries ("/proc/self/task");
    resources.openFiles = countEntries ("/proc/self/fd");
    resources.xWindows = WindowGrab::countWindows();
    return resources;
}

juce::String ProcessResources::describe() const
{
    return juce::String ((juce::int64) heapBytes) + " heap bytes, " + juce::String (threads) + " threads, "
        + juce::String (openFiles) + " open files, " + juce::String (xWindows) + " X windows";
}
