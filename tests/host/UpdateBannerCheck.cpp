// The update banner through the built bundle. A build with tests takes the version file's
// address from BRISVALE_TEST_VERSION_FILE (loopback only), so the check points it at a server of
// its own; the product page goes to the system's browser opener, and a stand-in for it first on
// PATH records the address instead of starting a browser.

#include "HostChecks.h"

#include "CheckContext.h"
#include "HostedEditor.h"
#include "MessageLoop.h"
#include "XTestPointer.h"

#include "support/LoopbackHttpServer.h"

#include "update/LoopbackVersionFileAddress.h"

#include <optional>

namespace
{
    // Where the editor puts the banner at its normal size.
    const juce::Rectangle<int> bannerArea (60, 42, 241, 16);

    // Sets an environment variable for its lifetime.
    class ScopedEnvironment
    {
    public:
        ScopedEnvironment (const char* variableName, const juce::String& value)
            : name (variableName)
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
            const auto script = folder.getChildFile ("xdg-open");
            script.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record.getFullPathName() + "'\n", false, false,
                                    "\n");
            script.setExecutePermission (true);
        }

        ~StandInBrowserOpener() { folder.deleteRecursively(); }

        juce::String getFolder() const { return folder.getFullPathName(); }

        juce::StringArray getOpened() const { return juce::StringArray::fromLines (record.loadFileAsString().trimEnd()); }

    private:
        juce::File folder { juce::File::getSpecialLocation (juce::File::tempDirectory)
                                .getChildFile ("brisvale-browser-" + juce::Uuid().toString()) };
        juce::File record { folder.getChildFile ("opened.txt") };
    };

    // Pixels of the banner's text: bright, green at least as strong as red and blue. The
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
}

void checkUpdateBanner (CheckContext& context)
{
    LoopbackHttpServer server ({ 200, "1.0.1", false });
    const StandInBrowserOpener browser;
    const ScopedEnvironment versionFile (LoopbackVersionFile::environmentVariable,
                                         server.addressOf ("/brisvale/actual_version.txt"));
    const ScopedEnvironment path ("PATH", browser.getFolder() + ":" + juce::SystemStats::getEnvironmentVariable ("PATH", {}));

    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    instance->prepareToPlay (44100.0, 512);

    const auto created = juce::Time::getMillisecondCounterHiRes();
    HostedEditor editor (*instance, { 20, 20 }, HostedEditor::Opening::shown);
    XTestPointer pointer;

    context.expect (editor.isOpen(), "the editor has no window");
    context.expect (pointer.isAvailable(), "the X server has no XTest extension");

    if (! editor.isOpen() || ! pointer.isAvailable())
        return;

    // Counted from the moment the host shows the window: making the window is the host's and
    // the framework's work, and takes longer than the whole check on a busy machine.
    const auto shownWindow = juce::Time::getMillisecondCounterHiRes();
    const auto shown =
        MessageLoop::runUntil ([&] { return countTextPixels (editor.grab()) > 20; }, MessageLoop::generousLimitMilliseconds);
    const auto now = juce::Time::getMillisecondCounterHiRes();

    context.note ("the banner showed " + juce::String (now - shownWindow, 0) + " ms after the window ("
                  + juce::String (now - created, 0) + " ms after the host asked for the editor)");
    context.expect (shown, "the banner did not show");
    context.expectEquals ((int) server.getNumRequests(), 1, "requests to the version file");

    if (! shown)
        return;

    pointer.click (editor.getWindow(), bannerArea.getCentre());
    MessageLoop::runUntil ([&] { return ! browser.getOpened().isEmpty(); }, MessageLoop::generousLimitMilliseconds, 50);

    context.expectEquals (browser.getOpened().joinIntoString (" "), juce::String (BRISVALE_EXPECTED_PRODUCT_PAGE),
                          "pages opened by one click on the banner");

    editor.close();
    instance->releaseResources();
}
