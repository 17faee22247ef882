// The update banner through the built bundle. A build with tests takes the version file's
// address from BRISVALE_TEST_VERSION_FILE (loopback only), so the check points it at a server of
// its own; the product page goes to the system's browser opener, and a stand-in for it first on
// PATH records the address instead of starting a browser.

#include "HostChecks.h"

#include "CheckContext.h"
#include "WindowGrab.h"

#include "support/LoopbackHttpServer.h"

#include "update/LoopbackVersionFileAddress.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <optional>

namespace
{
    void runMessagesFor (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    // Where the editor puts the banner at its normal size.
    const juce::Rectangle<int> bannerArea (60, 42, 241, 16);

    // Sets an environment variable for its lifetime.
    class ScopedEnvironment
    {
    public:
        ScopedEnvironment (const char* variableName, const juce::String& value) : name (variableName)
        {
            if (const char* old = std::getenv (name))
                previous = old;

            setenv (name, value.toRawUTF8(), 1);
        }

        ~ScopedEnvironment()
        {
            if (previous.has_value())
                setenv (name, previous->c_str(), 1);
            else
                unsetenv (name);
        }

    private:
        const char* name;
        std::optional<std::string> previous;
    };

    // A folder holding an "xdg-open" that appends its argument to a file.
    class StandInBrowserOpener
    {
    public:
        StandInBrowserOpener()
        {
            folder.createDirectory();
            auto script = folder.getChildFile ("xdg-open");
            script.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record.getFullPathName() + "'\n", false, false, "\n");
            script.setExecutePermission (true);
        }

        ~StandInBrowserOpener() { folder.deleteRecursively(); }

        juce::String getFolder() const { return folder.getFullPathName(); }
        juce::StringArray getOpened() const { return juce::StringArray::fromLines (record.loadFileAsString().trimEnd()); }

    private:
        juce::File folder { juce::File::getSpecialLocation (juce::File::tempDirectory)
                                .getNonexistentChildFile ("brisvale-browser-", "", false) };
        juce::File record { folder.getChildFile ("opened.txt") };
    };

    // Pixels of the banner's text: bright, with green at least as strong as red and blue. The
    // background under the banner is dark.
    int countTextPixels (const juce::Image& window)
    {
        int count = 0;

        for (int y = bannerArea.getY(); y < bannerArea.getBottom(); ++y)
            for (int x = bannerArea.getX(); x < bannerArea.getRight(); ++x)
            {
                const auto c = window.getPixelAt (x, y);
                count += c.getGreen() >= 160 && c.getGreen() >= c.getRed() && c.getGreen() >= c.getBlue() ? 1 : 0;
            }

        return count;
    }

    // A real pointer click through the X server: move there, press, release, with the message
    // loop running in between so the plug-in's toolkit sees each event.
    bool clickWindow (unsigned long window, juce::Point<int> position)
    {
        auto* display = XOpenDisplay (nullptr);

        if (display == nullptr)
            return false;

        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        int rootX = 0, rootY = 0;
        Window child = 0;
        const auto ok = XTestQueryExtension (display, &eventBase, &errorBase, &major, &minor)
                     && XTranslateCoordinates (display, (Window) window, DefaultRootWindow (display), position.x,
                                               position.y, &rootX, &rootY, &child);

        if (ok)
        {
            XTestFakeMotionEvent (display, -1, rootX, rootY, CurrentTime);
            XFlush (display);
            runMessagesFor (150);
            XTestFakeButtonEvent (display, 1, True, CurrentTime);
            XFlush (display);
            runMessagesFor (50);
            XTestFakeButtonEvent (display, 1, False, CurrentTime);
            XFlush (display);
            runMessagesFor (50);
        }

        XCloseDisplay (display);
        return ok;
    }

    unsigned long windowOf (juce::Component& editor)
    {
        return (unsigned long) (juce::pointer_sized_uint) editor.getPeer()->getNativeHandle();
    }
}

void checkUpdateBanner (CheckContext& context)
{
    LoopbackHttpServer server ({ 200, "1.0.1", false });
    StandInBrowserOpener browser;
    const ScopedEnvironment versionFile (LoopbackVersionFile::environmentVariable,
                                         server.addressOf ("/brisvale/actual_version.txt"));
    const ScopedEnvironment path ("PATH", browser.getFolder() + ":" + juce::SystemStats::getEnvironmentVariable ("PATH", {}));

    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    instance->prepareToPlay (44100.0, 512);
    std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
    context.expect (editor != nullptr, "the plug-in makes no editor");

    if (editor == nullptr)
        return;

    const auto opened = juce::Time::getMillisecondCounterHiRes();
    editor->setTopLeftPosition (20, 20);
    editor->addToDesktop (0);
    editor->setVisible (true);
    WindowGrab::keepErrorsQuiet();

    // Watched for five seconds; expected within one.
    double shownAfterMs = -1.0;

    while (shownAfterMs < 0.0 && juce::Time::getMillisecondCounterHiRes() - opened < 5000.0)
    {
        runMessagesFor (20);

        if (editor->getPeer() != nullptr && countTextPixels (WindowGrab::grab (windowOf (*editor))) > 20)
            shownAfterMs = juce::Time::getMillisecondCounterHiRes() - opened;
    }

    WindowGrab::keepErrorsQuiet();
    context.note ("the banner showed " + juce::String (shownAfterMs, 0) + " ms after the editor opened");
    context.expect (shownAfterMs >= 0.0 && shownAfterMs < 1000.0, "the banner did not show within a second");
    context.expectEquals ((int) server.getNumRequests(), 1, "requests to the version file");

    if (shownAfterMs >= 0.0)
    {
        context.expect (clickWindow (windowOf (*editor), bannerArea.getCentre()), "cannot click through XTest");

        for (int i = 0; i < 100 && browser.getOpened().isEmpty(); ++i)
            runMessagesFor (50);

        context.expectEquals (browser.getOpened().joinIntoString (" "), juce::String (BRISVALE_EXPECTED_PRODUCT_PAGE),
                              "page opened by a click on the banner");
    }

    editor->setVisible (false);
    editor->removeFromDesktop();
    editor.reset();
    runMessagesFor (200);
    instance->releaseResources();
}
