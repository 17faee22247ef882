// Writes the editor's pictures.
//
//   brisvale_artgen <fonts folder> <output folder> [file name ...]   all pictures, or the named ones
//   brisvale_artgen --list                                            file name and listed size

#include "Artwork.h"

#include <iostream>

int main (int argc, char** argv)
{
    const juce::StringArray args (argv + 1, argc - 1);

    if (args.size() == 1 && args[0] == "--list")
    {
        for (auto& a : artgen::catalogue())
            std::cout << a.fileName << '\t' << a.width << " x " << a.height << '\n';

        return 0;
    }

    if (args.size() < 2)
    {
        std::cerr << "usage: brisvale_artgen <fonts folder> <output folder> [file name ...]\n"
                     "       brisvale_artgen --list\n";
        return 1;
    }

    const juce::ScopedJuceInitialiser_GUI gui;
    const auto cwd = juce::File::getCurrentWorkingDirectory();
    artgen::setFontFolder (cwd.getChildFile (args[0]));
    const auto folder = cwd.getChildFile (args[1]);
    folder.createDirectory();
    auto failed = false;

    for (auto& a : artgen::catalogue())
    {
        if (args.size() > 2 && ! args.contains (a.fileName))
            continue;

        const auto bytes = artgen::render (a);
        const auto ok = folder.getChildFile (a.fileName).replaceWithData (bytes.getData(), bytes.getSize());
        failed = failed || ! ok;
        std::cout << a.fileName << ": " << bytes.getSize() << " bytes" << (ok ? "" : " (not written)") << '\n';
    }

    return failed ? 1 : 0;
}
