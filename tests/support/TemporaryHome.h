/*
 * Gives a test a home folder of its own. The constructor makes a new, uniquely named folder under
 * /tmp, keeps the old HOME and points HOME at the new folder, clearing the two XDG variables. The
 * destructor puts the old HOME back and deletes the folder with everything in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

// Points HOME (and the XDG documents folder) at a fresh temporary folder for its lifetime.
class TemporaryHome
{
public:
    TemporaryHome()
    {
        // mkdtemp rewrites the trailing X's in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/brisvale-home-XXXXXX";

        if (auto* made = mkdtemp (pattern))
            path = made;

        if (const char* old = std::getenv ("HOME"))
            previousHome = old;

        setenv ("HOME", path.c_str(), 1);
        unsetenv ("XDG_DOCUMENTS_DIR");
        unsetenv ("XDG_CONFIG_HOME");
    }

    ~TemporaryHome()
    {
        if (! previousHome.empty())
            setenv ("HOME", previousHome.c_str(), 1);

        std::error_code ignored;

        if (! path.empty())
            std::filesystem::remove_all (path, ignored);
    }

    // Not copyable, so only one object ever deletes the folder and restores HOME.
    TemporaryHome (const TemporaryHome&) = delete;
    TemporaryHome& operator= (const TemporaryHome&) = delete;

    std::string path;

private:
    std::string previousHome;
};
