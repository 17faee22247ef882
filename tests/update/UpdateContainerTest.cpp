/*
 * Runs an UpdateContainer banner against a local HTTP server to pin down when it announces a newer
 * version, how it pulses and answers the mouse, how much of a reply it reads, and that closing it
 * cancels a hanging request. Each test starts a check and waits off the message loop until the
 * check reports finished. It then calls timerCallback by hand, because the banner only shows a
 * result on a tick after the check. Opened pages land in the launcher's opened vector, which the
 * tests compare.
 */
#include "UpdateTestSupport.h"

#include "editor/EditorTestSupport.h"
#include "editor/MakerAddresses.h"
#include "support/RecordingLauncher.h"
#include "update/VersionFileAddress.h"

using namespace UpdateTestSupport;

namespace
{
    using EditorTestSupport::pressAndRelease;

    // Places the event at the component's centre so that mouseEnter sees the pointer over the
    // banner.
    juce::MouseEvent atCentreOf (juce::Component& component)
    {
        return EditorTestSupport::mouseEvent (component, component.getLocalBounds().getCentre().toFloat(), 1);
    }

    const juce::String announcement (UpdateContainer::announcement);

    // A banner at its place in the normal-size editor, asking the given server.
    struct Banner
    {
        // The launcher is declared first, so it is built before the banner that receives it and
        // destroyed after it.
        explicit Banner (const juce::String& address)
            : banner (address, launcher)
        {
            // The click points used later, such as (200, 10), fall inside this 241 by 16 area.
            banner.setBounds (60, 42, 241, 16);
        }

        bool waitForCheck()
        {
            return waitFor ([this] { return banner.isCheckFinished(); });
        }

        RecordingLauncher launcher;
        UpdateContainer banner;
    };

    // Tests that need a server that stays silent pass true as the third field and an empty body
    // instead.
    LoopbackHttpServer::Reply replyOf (int status, std::string body)
    {
        return { status, std::move (body), false };
    }
}

TEST (UpdateContainer, AnnouncesOnlyAHigherVersionSentWithStatus200)
{
    struct Case
    {
        const char* name;
        LoopbackHttpServer::Reply reply;
        bool announces;
    };

    // The 20 MB case starts with a valid higher version, yet it is not announced because the body
    // as a whole is over the read limit. The '1.0.0' with a line break checks that trimming does
    // not turn an equal version into a newer one.
    const Case cases[] = {
        { "1.0.1", replyOf (200, "1.0.1"), true },
        { "1.0.0", replyOf (200, "1.0.0"), false },
        { "1.0.0 and a line break", replyOf (200, "1.0.0\n"), false },
        { "0.9.0", replyOf (200, "0.9.0"), false },
        { "empty body", replyOf (200, ""), false },
        { "404 page", replyOf (404, "<html><body><h1>404 Not Found</h1></body></html>\n"), false },
        { "500 with a version", replyOf (500, "1.0.1"), false },
        { "20 MB body", replyOf (200, "1.0.1" + std::string (20 * 1024 * 1024, '\n')), false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        LoopbackHttpServer server (c.reply);
        Banner banner (versionFileOf (server));

        ASSERT_TRUE (banner.waitForCheck());
        // A single tick moves the finished result into the label and clickability.
        banner.banner.timerCallback();

        EXPECT_EQ (labelOf (banner.banner).getText(), c.announces ? announcement : juce::String());
        EXPECT_EQ (banner.banner.isClickable(), c.announces);

        // One POST with an empty body to the version file, per banner.
        const auto requests = server.getRequests();
        // Exactly one request per banner, even after a 404 or 500: the check is neither retried
        // nor repeated.
        ASSERT_EQ (requests.size(), 1u);
        EXPECT_EQ (requests[0].method, "POST");
        EXPECT_EQ (requests[0].path, versionFilePath);
        EXPECT_NE (requests[0].headers.find ("content-length: 0"), std::string::npos);
    }
}

TEST (UpdateContainer, ReadsNoMoreThanAFewKilobytesOfAHugeReply)
{
    // The server cannot get 20 MB out while nobody reads beyond the first few kilobytes.
    LoopbackHttpServer server (replyOf (200, std::string (20 * 1024 * 1024, '1')));
    Banner banner (versionFileOf (server));

    ASSERT_TRUE (banner.waitForCheck());
    // Waits for the banner's side to drop the connection. deliveredWholeReply being false then
    // shows that the reader stopped early rather than draining all 20 MB.
    ASSERT_TRUE (waitFor ([&] { return ! server.hasClient(); }));
    EXPECT_FALSE (server.deliveredWholeReply());
    EXPECT_FALSE (banner.banner.getUpdateThread().hasNewVersion());
}

TEST (UpdateContainer, ARefusedConnectionLeavesTheBannerEmpty)
{
    // Nothing listens on this port, so the request ends with a refused connection rather than a
    // reply.
    const auto port = LoopbackHttpServer::findClosedPort();
    Banner banner ("http://127.0.0.1:" + juce::String (port) + versionFilePath);

    ASSERT_TRUE (banner.waitForCheck());
    banner.banner.timerCallback();

    EXPECT_EQ (labelOf (banner.banner).getText(), juce::String());
    EXPECT_FALSE (banner.banner.isClickable());
}

TEST (UpdateContainer, PulsesThroughItsColourTableTickByTick)
{
    LoopbackHttpServer server (replyOf (200, "1.0.1"));
    Banner banner (versionFileOf (server));
    ASSERT_TRUE (banner.waitForCheck());

    // Two whole cycles of 110 ticks and the start of a third.
    for (int tick = 1; tick <= 221; ++tick)
    {
        banner.banner.timerCallback();

        // n counts 1 to 110 in each cycle. Tick 1 gives level 219 and tick 109 gives 111. Tick 110
        // is held at 111 rather than 110, and tick 111 starts again at 219. Red and blue follow
        // the level while green stays at 220.
        const auto n = (tick - 1) % 110 + 1;
        const auto level = n == 110 ? 111 : 220 - n;

        EXPECT_EQ (textColourOf (banner.banner), juce::Colour ((juce::uint8) level, 220, (juce::uint8) level)) << "tick " << tick;
        EXPECT_EQ (labelOf (banner.banner).getText(), announcement) << "tick " << tick;
    }
}

TEST (UpdateContainer, PointsAndOpensTheProductPageOnlyOnceAnnouncing)
{
    LoopbackHttpServer server (replyOf (200, "1.0.1"));
    Banner banner (versionFileOf (server));
    auto& component = banner.banner;

    // Before the first tick after the check: inert.
    ASSERT_TRUE (banner.waitForCheck());
    // Even with 1.0.1 already fetched, hover and click do nothing until a tick has taken the
    // result.
    component.mouseEnter (atCentreOf (component));
    EditorTestSupport::click (component);
    EXPECT_EQ (component.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));
    EXPECT_TRUE (banner.launcher.opened.empty());

    component.timerCallback();
    component.mouseEnter (atCentreOf (component));
    EXPECT_EQ (component.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

    // One page per click, with any button.
    pressAndRelease (component, { 3.0f, 3.0f });
    pressAndRelease (component, { 200.0f, 10.0f }, 1, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));

    // Both clicks open the fixed product page; nothing in the server reply chooses the page.
    EXPECT_EQ (banner.launcher.opened, (std::vector<juce::String> { MakerAddresses::productPage, MakerAddresses::productPage }));
}

TEST (UpdateContainer, StaysInertWithNoNews)
{
    LoopbackHttpServer server (replyOf (200, "1.0.0"));
    Banner banner (versionFileOf (server));
    auto& component = banner.banner;

    ASSERT_TRUE (banner.waitForCheck());

    // Several ticks, so a result that only showed up later would still be caught.
    for (int tick = 0; tick < 3; ++tick)
        component.timerCallback();

    component.mouseEnter (atCentreOf (component));
    EditorTestSupport::click (component);

    EXPECT_EQ (component.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));
    EXPECT_TRUE (banner.launcher.opened.empty());
    EXPECT_EQ (labelOf (component).getText(), juce::String());
}

TEST (UpdateContainer, ClosingDuringASilentRequestCancelsItInsteadOfWaitingForTheTimeOut)
{
    LoopbackHttpServer server ({ 200, {}, true });
    auto banner = std::make_unique<Banner> (versionFileOf (server));

    // Waits until the request has reached the server, so the close happens while the banner is
    // still waiting on a reply.
    ASSERT_TRUE (waitFor ([&] { return server.getNumRequests() == 1; }));
    EXPECT_FALSE (banner->banner.isCheckFinished());

    const auto start = std::chrono::steady_clock::now();
    banner.reset();
    const auto closeMs = std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();

    // Not a speed figure (the benchmark has those): a request left to run into its 5 s
    // connection time-out would keep the close waiting for all of it.
    EXPECT_LT (closeMs, UpdateThread::connectionTimeOutMs / 2);
    // After the close the client connection must be gone, not held open by an abandoned request.
    EXPECT_TRUE (waitFor ([&] { return ! server.hasClient(); }));
}

TEST (UpdateContainer, ABuildWithoutUpdateServerAsksNobody)
{
    // The unit tests never set the loopback variable of test builds.
    EXPECT_EQ (versionFileAddress(), juce::String (BRISVALE_VERSION_URL));

    // Tests talk to this machine only: a build with a maker's server is not checked here.
    if (juce::String (BRISVALE_VERSION_URL).isNotEmpty())
        GTEST_SKIP() << "this build asks " << BRISVALE_VERSION_URL;

    // Default-constructed, the banner takes its address from versionFileAddress(), which the first
    // check shows is empty in this build.
    const UpdateContainer banner;
    EXPECT_EQ (banner.getUpdateThread().updateAddress, juce::String());
    EXPECT_EQ (banner.getUpdateThread().currentVersion, "1.0.0");

    // Even with no address, the check still reports finished and announces nothing.
    ASSERT_TRUE (waitFor ([&] { return banner.isCheckFinished(); }));
    EXPECT_FALSE (banner.getUpdateThread().hasNewVersion());
}
