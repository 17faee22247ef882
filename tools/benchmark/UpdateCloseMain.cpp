// How long closing the editor takes while its update check waits on a server that never
// answers: the banner (and with it the update thread) is destroyed at several moments of the
// request, and the time its destruction keeps the message thread is printed.
// Run: build/tools/benchmark/brisvale_update_close_benchmark [rounds per moment, default 20]

#include "editor/WebPageLauncher.h"
#include "tests/support/LoopbackHttpServer.h"
#include "update/UpdateContainer.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace
{
    using Clock = std::chrono::steady_clock;

    double millisecondsSince (Clock::time_point start)
    {
        return std::chrono::duration<double, std::milli> (Clock::now() - start).count();
    }

    // Milliseconds that destroying the banner takes, after it has waited the given time
    // from the moment the server received its request.
    double timeOneClose (const LoopbackHttpServer& server, int waitMs)
    {
        const auto requestsBefore = server.getNumRequests();
        auto banner =
            std::make_unique<UpdateContainer> (server.addressOf ("/brisvale/actual_version.txt"), WebPageLauncher::system());

        while (server.getNumRequests() == requestsBefore)
            std::this_thread::sleep_for (std::chrono::microseconds (200));

        std::this_thread::sleep_for (std::chrono::milliseconds (waitMs));

        const auto start = Clock::now();
        banner.reset();
        return millisecondsSince (start);
    }
}

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;

    const auto rounds = argc > 1 ? std::max (1, std::atoi (argv[1])) : 20;
    LoopbackHttpServer server ({ 200, {}, true });

    std::printf ("closing the banner while a loopback server holds its request unanswered (%d rounds each)\n\n", rounds);
    std::printf ("%-28s %10s %10s %10s\n", "closed after the request", "min ms", "median ms", "max ms");

    for (const int waitMs : { 0, 100, 250, 500, 750, 1000, 1100, 1250, 3000 })
    {
        std::vector<double> times;

        for (int round = 0; round < rounds; ++round)
            times.push_back (timeOneClose (server, waitMs));

        std::sort (times.begin(), times.end());
        std::printf ("%-28s %10.1f %10.1f %10.1f\n", (std::to_string (waitMs) + " ms").c_str(), times.front(),
                     times[times.size() / 2], times.back());
        std::fflush (stdout);
    }

    std::printf ("\nwithout the cancel, a close would wait for the %d ms connection time-out\n",
                 UpdateThread::connectionTimeOutMs);
    return 0;
}
