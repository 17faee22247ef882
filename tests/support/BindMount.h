#pragma once

#include <juce_core/juce_core.h>

#include <sys/mount.h>

// A folder mounted a second time at another path for the helper's lifetime, where this process
// may mount (root on Linux); isMounted() says whether it could.
class BindMount
{
public:
    BindMount (const juce::File& folder, const juce::File& secondPath)
        : target (secondPath)
    {
        if (target.createDirectory())
            mounted =
                mount (folder.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8(), nullptr, MS_BIND, nullptr)
                == 0;
    }

    ~BindMount()
    {
        if (mounted)
            umount2 (target.getFullPathName().toRawUTF8(), MNT_DETACH);
    }

    bool isMounted() const noexcept { return mounted; }

    BindMount (const BindMount&) = delete;
    BindMount& operator= (const BindMount&) = delete;

private:
    juce::File target;
    bool mounted = false;
};
