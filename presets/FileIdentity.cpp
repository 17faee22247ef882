#include "FileIdentity.h"

#include <filesystem>
#include <optional>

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

        return path;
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

    // Spellings that differ only in letter case reach one file on a file system that folds case;
    // some such file systems (those served through FUSE) give each spelling an inode of its own.
    if (! textOf (*firstPath).equalsIgnoreCase (textOf (*secondPath)))
        return false;

    return storedSpelling (*firstPath) == storedSpelling (*secondPath);
}
