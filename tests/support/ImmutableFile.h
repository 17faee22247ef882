#pragma once

#include <juce_core/juce_core.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Marks a file immutable for its lifetime: then not even root can replace it, rename over it or
// delete it, as when another program holds the file. A file system that keeps no such flag, or
// a process not allowed to set it, leaves the file as it was: isHeld() tells.
class ImmutableFile
{
public:
    explicit ImmutableFile (const juce::File& f)
        : file (f),
          held (setFlag (true))
    {
    }

    ~ImmutableFile()
    {
        if (held)
            setFlag (false);
    }

    bool isHeld() const noexcept { return held; }

    ImmutableFile (const ImmutableFile&) = delete;
    ImmutableFile& operator= (const ImmutableFile&) = delete;

private:
    bool setFlag (bool on) const
    {
        const auto fd = open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK);

        if (fd < 0)
            return false;

        int flags = 0;
        auto done = ioctl (fd, FS_IOC_GETFLAGS, &flags) == 0;

        if (done)
        {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl (fd, FS_IOC_SETFLAGS, &flags) == 0;
        }

        close (fd);
        return done;
    }

    juce::File file;
    bool held;
};
