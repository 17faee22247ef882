#include "UpdateThread.h"

#include "VersionReply.h"

UpdateThread::UpdateThread (const juce::String& versionFileAddress, const juce::String& ourVersion)
    : juce::Thread ("Loading module thread"),
      updateAddress (versionFileAddress),
      currentVersion (ourVersion)
{
}

UpdateThread::~UpdateThread()
{
    signalThreadShouldExit();
    cancelRequest();
    waitForThreadToExit (-1);
}

void UpdateThread::run()
{
    if (updateAddress.isNotEmpty() && askServer())
        newVersionAvailable.store (true);

    // Stored before this signal: whoever sees the signal sees the final answer.
    signalThreadShouldExit();
}

bool UpdateThread::askServer()
{
    // The address carries no parameters, so the POST goes out with an empty body.
    juce::WebInputStream stream (juce::URL (updateAddress), true);
    stream.withConnectionTimeout (connectionTimeOutMs).withNumRedirectsToFollow (maxRedirects);

    if (! attachStream (stream))
        return false;

    auto announced = false;

    if (stream.connect (nullptr) && ! threadShouldExit())
    {
        // An error page is not even read.
        const auto status = stream.getStatusCode();
        const auto body = status == 200 ? readBody (stream) : juce::MemoryBlock();
        announced = VersionReply::announcesNewerVersion (status, body, currentVersion);
    }

    detachStream();
    return announced && ! threadShouldExit();
}

juce::MemoryBlock UpdateThread::readBody (juce::WebInputStream& stream)
{
    // One byte beyond the limit tells a body that is too long from one that just fits.
    juce::MemoryBlock body ((size_t) VersionReply::maxBodyBytes + 1);
    int total = 0;

    while (total < (int) body.getSize() && ! threadShouldExit())
    {
        const auto got = stream.read (static_cast<char*> (body.getData()) + total, (int) body.getSize() - total);

        if (got <= 0)
            break;

        total += got;
    }

    body.setSize ((size_t) total);
    return body;
}

bool UpdateThread::attachStream (juce::WebInputStream& stream)
{
    const std::lock_guard<std::mutex> lock (streamLock);

    // Checked under the lock: a stop that came first is not missed, one that comes later
    // finds the stream here to cancel.
    if (threadShouldExit())
        return false;

    activeStream = &stream;
    return true;
}

void UpdateThread::detachStream()
{
    const std::lock_guard<std::mutex> lock (streamLock);
    activeStream = nullptr;
}

void UpdateThread::cancelRequest()
{
    const std::lock_guard<std::mutex> lock (streamLock);

    if (activeStream != nullptr)
        activeStream->cancel();
}
