#include "UpdateTestSupport.h"

using namespace UpdateTestSupport;

namespace
{
    struct ExitSignalCounter : public juce::Thread::Listener
    {
        void exitSignalSent() override { ++count; }

        std::atomic<int> count { 0 };
    };
}

TEST (UpdateThread, SignalsItsEndOnEveryPath)
{
    LoopbackHttpServer server ({ 404, "gone", false });

    for (const auto& address : { versionFileOf (server), juce::String(),
                                 "http://127.0.0.1:" + juce::String (LoopbackHttpServer::findClosedPort()) + "/" })
    {
        ExitSignalCounter counter;
        UpdateThread thread (address, "1.0.0");
        thread.addListener (&counter);
        thread.startThread();

        ASSERT_TRUE (thread.waitForThreadToExit (20000)) << address;
        EXPECT_EQ (counter.count.load(), 1) << address;
        EXPECT_FALSE (thread.hasNewVersion()) << address;
        EXPECT_EQ (thread.getThreadName(), "Loading module thread");
    }
}

TEST (UpdateThread, AStopDuringTheRequestWaitsForRunToEndWithoutKillingIt)
{
    LoopbackHttpServer server ({ 200, {}, true });
    ExitSignalCounter counter;

    auto thread = std::make_unique<UpdateThread> (versionFileOf (server), "1.0.0");
    thread->addListener (&counter);
    thread->startThread();

    ASSERT_TRUE (waitFor ([&] { return server.getNumRequests() == 1; }));
    thread.reset();

    // Two signals by the time the destructor returns: its own, and the one run() gives as it
    // ends. A killed or abandoned thread would never have given the second.
    EXPECT_EQ (counter.count.load(), 2);
    EXPECT_TRUE (waitFor ([&] { return ! server.hasClient(); }));
}

TEST (UpdateThread, StopsCleanlyAtWhateverPointOfTheRequestItIsStopped)
{
    // Closing right after opening lands anywhere from before the connection to the silent wait.
    LoopbackHttpServer server ({ 200, {}, true });

    for (int round = 0; round < 20; ++round)
    {
        ExitSignalCounter counter;

        {
            UpdateThread thread (versionFileOf (server), "1.0.0");
            thread.addListener (&counter);
            thread.startThread();
            std::this_thread::sleep_for (std::chrono::microseconds (round * 250));
        }

        EXPECT_GE (counter.count.load(), 1) << "round " << round;
    }
}
