#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>

// A small FAT file system, which folds letter case, mounted through FUSE (Debian's fusefat and
// dosfstools) at a temporary folder for the helper's lifetime; isMounted() says whether it could
// be, which needs those programs and access to /dev/fuse.
class CaseFoldingMount
{
public:
    CaseFoldingMount()
    {
        if (! folder.createDirectory() || ! image.getFile().create().wasOk())
            return;

        std::error_code error;
        std::filesystem::resize_file (image.getFile().getFullPathName().toStdString(), 8 * 1024 * 1024, error);

        if (error)
            return;

        const auto makeFileSystem = findProgram ("mkfs.vfat");

        if (makeFileSystem.isEmpty() || ! run ({ makeFileSystem, image.getFile().getFullPathName() }))
            return;

        // fusefat goes to the background once the file system is mounted.
        mounted = run ({ "fusefat", "-o", "rw+", image.getFile().getFullPathName(), folder.getFullPathName() })
            && isMountPoint (folder);
    }

    ~CaseFoldingMount()
    {
        if (mounted)
            run ({ "fusermount", "-u", "-z", folder.getFullPathName() });

        folder.deleteRecursively();
    }

    bool isMounted() const noexcept { return mounted; }
    juce::File getFolder() const { return folder; }

    CaseFoldingMount (const CaseFoldingMount&) = delete;
    CaseFoldingMount& operator= (const CaseFoldingMount&) = delete;

private:
    static bool run (const juce::StringArray& command)
    {
        juce::ChildProcess process;
        return process.start (command, 0) && process.waitForProcessToFinish (30000) && process.getExitCode() == 0;
    }

    // Found on PATH or in the system folders a user's PATH may leave out.
    static juce::String findProgram (const juce::String& name)
    {
        for (const auto* folderName : { "/usr/sbin", "/sbin", "/usr/bin", "/bin" })
            if (const auto candidate = juce::File (folderName).getChildFile (name); candidate.existsAsFile())
                return candidate.getFullPathName();

        return {};
    }

    static bool isMountPoint (const juce::File& path)
    {
        juce::StringArray mounts;
        juce::File ("/proc/self/mounts").readLines (mounts);

        for (const auto& line : mounts)
            if (juce::StringArray::fromTokens (line, " ", "")[1] == path.getFullPathName())
                return true;

        return false;
    }

    juce::File folder { juce::File::createTempFile ("case-folding") };
    juce::TemporaryFile image { ".img" };
    bool mounted = false;
};
