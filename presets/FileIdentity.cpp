#include "FileIdentity.h"

#include <filesystem>
#include <optional>
#include <set>

namespace
{
    namespace fs = std::filesystem;

    fs::path pathOf (const juce::File& file)
    {
        return fs::u8path (file.getFullPathName().toStdString());
    }

    juce::String textOf (const fs::path& path)
    {
        const auto bytes = path.u8string();
        return juce::String::fromUTF8 (bytes.data(), (int) bytes.size());
    }

    // Links, "." and ".." resolved; nothing when the path cannot be (a loop of links, say).
    std::optional<fs::path> resolved (const juce::File& file)
    {
        std::error_code error;
        auto path = fs::weakly_canonical (pathOf (file), error);

        if (error || path.empty())
            return std::nullopt;

        // A missing path ending in ".." comes back with a trailing separator, which has no name.
        return path.has_filename() ? path : path.parent_path();
    }

    // The name a folder stores for one of its entries: `name` itself when it has such an entry,
    // else the one entry that matches it but for letter case, which only a file system that
    // folds case lets the path reach.
    fs::path storedName (const fs::path& folder, const fs::path& name)
    {
        std::error_code error;
        std::optional<fs::path> folded;
        const auto wanted = textOf (name);

        for (fs::directory_iterator entry (folder, error), end; ! error && entry != end; entry.increment (error))
        {
            const auto entryName = entry->path().filename();

            if (entryName == name)
                return name;

            if (! folded.has_value() && wanted.equalsIgnoreCase (textOf (entryName)))
                folded = entryName;
        }

        return folded.value_or (name);
    }

    // A resolved path with every existing part spelt as its folder stores it.
    fs::path storedSpelling (const fs::path& path)
    {
        auto spelt = path.root_path();

        for (const auto& part : path.relative_path())
        {
            std::error_code error;
            spelt /= fs::exists (spelt / part, error) ? storedName (spelt, part) : part;
        }

        return spelt;
    }

    std::set<fs::path> namesIn (const fs::path& folder)
    {
        std::error_code error;
        std::set<fs::path> names;

        for (fs::directory_iterator entry (folder, error), end; ! error && entry != end; entry.increment (error))
            names.insert (entry->path().filename());

        return names;
    }

    // Whether a listed entry, spelt in another letter case, is reached though the folder does not
    // list that spelling; nothing when the name has no letter to tell by. Looking needs no write.
    std::optional<bool> showsFolding (const fs::path& folder, const std::set<fs::path>& listed, const fs::path& name)
    {
        const auto text = textOf (name);
        const auto upper = text.toUpperCase();
        const auto other = fs::u8path ((upper != text ? upper : text.toLowerCase()).toStdString());

        if (other == name)
            return std::nullopt;

        // A file system that keeps case lists each spelling on its own, or lacks the other one.
        std::error_code error;
        return listed.count (other) == 0 && fs::exists (fs::symlink_status (folder / other, error));
    }

    // Whether the file system of a folder folds letter case, as its entries show, else as the
    // folder's own name in its parent shows; one that cannot tell is taken to keep case.
    bool foldsCase (fs::path folder)
    {
        // A folder yet to be made takes the rules of the one it would be made in.
        std::error_code error;

        while (! fs::exists (folder, error) && folder.has_relative_path())
            folder = folder.parent_path();

        const auto listed = namesIn (folder);
        auto told = false;

        // Any one entry will do: a file system may fold some letters only.
        for (const auto& name : listed)
        {
            const auto shown = showsFolding (folder, listed, name);

            if (shown.value_or (false))
                return true;

            told = told || shown.has_value();
        }

        const auto parent = folder.parent_path();
        return ! told && folder.has_relative_path()
            && showsFolding (parent, namesIn (parent), folder.filename()).value_or (false);
    }
}

bool FileIdentity::isSameFile (const juce::File& first, const juce::File& second)
{
    if (first == second)
        return true;

    // Both exist on one device under one inode: a second mount, a hard link, a link.
    std::error_code error;

    if (fs::equivalent (pathOf (first), pathOf (second), error) && ! error)
        return true;

    const auto firstPath = resolved (first);
    const auto secondPath = resolved (second);

    if (! firstPath.has_value() || ! secondPath.has_value())
        return false;

    if (*firstPath == *secondPath)
        return true;

    // A file that is missing has no inode to compare, yet the next write through either path
    // makes it: the same folder and a name that folder takes for the same.
    if (! fs::exists (*firstPath, error) || ! fs::exists (*secondPath, error))
    {
        const auto firstName = firstPath->filename();
        const auto secondName = secondPath->filename();

        if (! isSameFile (juce::File (textOf (firstPath->parent_path())), juce::File (textOf (secondPath->parent_path()))))
            return false;

        return firstName == secondName
            || (textOf (firstName).equalsIgnoreCase (textOf (secondName)) && foldsCase (firstPath->parent_path()));
    }

    // Spellings that differ only in letter case reach one file on a file system that folds case;
    // some such file systems (those served through FUSE) give each spelling an inode of its own.
    if (! textOf (*firstPath).equalsIgnoreCase (textOf (*secondPath)))
        return false;

    return storedSpelling (*firstPath) == storedSpelling (*secondPath);
}
