// A small VST3 host: loads the built bundle the way a DAW does and checks what it sees.
//   brisvale_host_check <bundle.vst3> [--group headless|editor] [--only <check>] [--output <folder>]

#include "CheckContext.h"
#include "HostChecks.h"
#include "WindowGrab.h"

#include "support/TemporaryHome.h"

#include <algorithm>
#include <iostream>

namespace
{
    // Parsed command line; valid becomes true only at the end of parse, so every early return
    // leaves it false.
    struct Options
    {
        juce::File bundle;
        HostCheck::Group group = HostCheck::Group::headless;
        juce::String only;
        juce::File output;
        bool valid = false;
    };

    // Each flag takes the argument after it as its value, and the first argument that is not a
    // flag becomes the bundle; a second one makes the result invalid. For example, "a.vst3 --group
    // editor" gives the bundle a.vst3 in the working folder and the editor group.
    Options parse (const juce::StringArray& arguments)
    {
        Options options;
        options.output = juce::File::getCurrentWorkingDirectory();

        for (int i = 0; i < arguments.size(); ++i)
        {
            const auto& argument = arguments[i];
            // A flag given as the last argument reads an empty value here; for --group that is
            // rejected.
            const auto next = i + 1 < arguments.size() ? arguments[i + 1] : juce::String();

            if (argument == "--group")
            {
                if (next != "headless" && next != "editor")
                    return {};

                options.group = next == "editor" ? HostCheck::Group::editor : HostCheck::Group::headless;
                ++i;
            }
            else if (argument == "--only")
            {
                options.only = next;
                ++i;
            }
            else if (argument == "--output")
            {
                // A relative folder is taken from the working folder; getChildFile also accepts an
                // absolute path as given.
                options.output = juce::File::getCurrentWorkingDirectory().getChildFile (next);
                ++i;
            }
            else if (options.bundle == juce::File())
            {
                options.bundle = juce::File::getCurrentWorkingDirectory().getChildFile (argument);
            }
            else
            {
                return {};
            }
        }

        // A VST3 bundle is a folder, so a missing path or a plain file fails here and main prints
        // the usage text.
        options.valid = options.bundle.isDirectory();
        return options;
    }

    // A name given with --only picks that single check whatever its group; otherwise every check
    // of the chosen group runs.
    bool wanted (const HostCheck& check, const Options& options)
    {
        if (options.only.isNotEmpty())
            return options.only == check.name;

        return check.group == options.group;
    }
}

int main (int argc, char** argv)
{
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (argv[i]);

    const auto options = parse (arguments);

    if (! options.valid)
    {
        std::cerr << "usage: brisvale_host_check <bundle.vst3> [--group headless|editor] [--only <check>] [--output <folder>]\n";
        return 2;
    }

    // The plug-in writes its preset folder into the user's Documents folder.
    TemporaryHome home;

    const auto& checks = allHostChecks();
    // A display is prepared only when at least one check that will actually run belongs to the
    // editor group, so headless runs work without X.
    const bool needsDisplay =
        std::any_of (checks.begin(), checks.end(),
                     [&] (const HostCheck& check) { return wanted (check, options) && check.group == HostCheck::Group::editor; });

    if (needsDisplay && ! WindowGrab::prepareDisplay())
    {
        std::cout << "FAIL  display: no X display (run under xvfb-run)\n0 passed, 1 failed" << std::endl;
        return 1;
    }

    int passed = 0, failed = 0;

    {
        // JUCE stays initialised only for this block, so it is shut down before the summary is
        // printed.
        juce::ScopedJuceInitialiser_GUI juce;
        CheckContext context (options.bundle, options.output);

        for (const auto& check : checks)
        {
            if (! wanted (check, options))
                continue;

            context.startCheck();

            try
            {
                check.run (context);
            }
            catch (const std::exception& e)
            {
                // An exception becomes a failure of this check, and the loop goes on with the next
                // one.
                context.expect (false, juce::String ("exception: ") + e.what());
            }

            const bool ok = context.getFailures().isEmpty();
            (ok ? passed : failed) += 1;
            std::cout << (ok ? "PASS  " : "FAIL  ") << check.name << "\n";

            for (const auto& failure : context.getFailures())
                std::cout << "        - " << failure << "\n";

            for (const auto& note : context.getNotes())
                std::cout << "        " << note << "\n";

            std::cout << std::flush;
        }
    }

    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    // The exit code is 0 only if nothing failed and at least one check ran; a misspelled --only
    // name runs nothing and gives 1.
    return failed == 0 && passed > 0 ? 0 : 1;
}
