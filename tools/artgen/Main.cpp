// Writes the editor's pictures, or composite previews of them.
//
//   brisvale_artgen <fonts folder> <output folder> [file name ...]   all pictures, or the named ones
//   brisvale_artgen --list                                            file name and listed size
//   brisvale_artgen --preview <fonts folder> <images folder> <output folder>
//                                                                     the editor at 70, 100 and 150 %,
//                                                                     with the about box and the alert

#include "Artwork.h"
#include "Preview.h"

#include <iostream>

namespace
{
    // Renders each preview shot to a PNG file in `folder`. Returns 1 if any file could not be
    // opened or encoded, and 0 otherwise.
    int writePreviews (const juce::File& fonts, const juce::File& images, const juce::File& folder)
    {
        struct Shot
        {
            const char* name;
            float scale;
            artgen::PreviewScene scene;
        };

        // Each entry pairs an output file name with a canvas scale and the scene drawn over the
        // editor. A scale of 1.5f gives a picture 1812 units wide.
        const Shot shots[] {
            { "editor-100.png", 1.0f, artgen::PreviewScene::editor },   { "editor-150.png", 1.5f, artgen::PreviewScene::editor },
            { "editor-70.png", 0.7f, artgen::PreviewScene::editor },    { "about-100.png", 1.0f, artgen::PreviewScene::aboutBox },
            { "alert-100.png", 1.0f, artgen::PreviewScene::loadAlert },
        };

        folder.createDirectory();
        auto failed = false;

        for (auto& shot : shots)
        {
            const auto file = folder.getChildFile (shot.name);
            // The output stream opens an existing file at its end, so the old file is removed
            // first; otherwise the new picture would be appended after the old one.
            file.deleteFile();
            juce::FileOutputStream out (file);
            // Once `failed` is true, the || no longer evaluates the render for later shots, though
            // their paths are still printed.
            failed = failed
                || ! (out.openedOk()
                      && juce::PNGImageFormat().writeImageToStream (artgen::renderPreview (images, fonts, shot.scale, shot.scene),
                                                                    out));
            std::cout << file.getFullPathName() << '\n';
        }

        return failed ? 1 : 0;
    }
}

int main (int argc, char** argv)
{
    // Skips the program name, so args[0] is the first user argument.
    const juce::StringArray args (argv + 1, argc - 1);

    if (args.size() == 1 && args[0] == "--list")
    {
        for (auto& a : artgen::catalogue())
            std::cout << a.fileName << '\t' << a.width << " x " << a.height << '\n';

        return 0;
    }

    // --preview needs exactly three folders after it. Any other argument count with a leading "--"
    // falls through to the usage message below.
    const auto preview = args.size() == 4 && args[0] == "--preview";

    if (args.size() < 2 || (args[0].startsWith ("--") && ! preview))
    {
        std::cerr << "usage: brisvale_artgen <fonts folder> <output folder> [file name ...]\n"
                     "       brisvale_artgen --list\n"
                     "       brisvale_artgen --preview <fonts folder> <images folder> <output folder>\n";
        return 1;
    }

    // Created only after the argument checks, so --list and the usage message return without
    // initialising the framework. It stays alive while the pictures and previews render.
    const juce::ScopedJuceInitialiser_GUI gui;
    const auto cwd = juce::File::getCurrentWorkingDirectory();

    if (preview)
        return writePreviews (cwd.getChildFile (args[1]), cwd.getChildFile (args[2]), cwd.getChildFile (args[3]));

    artgen::setFontFolder (cwd.getChildFile (args[0]));
    const auto folder = cwd.getChildFile (args[1]);
    folder.createDirectory();
    auto failed = false;

    for (auto& a : artgen::catalogue())
    {
        // With no names after the two folders, every catalogue entry is rendered. Otherwise only
        // the entries whose file name appears among the arguments are rendered.
        if (args.size() > 2 && ! args.contains (a.fileName))
            continue;

        const auto bytes = artgen::render (a);
        const auto ok = folder.getChildFile (a.fileName).replaceWithData (bytes.getData(), bytes.getSize());
        // Unlike the preview loop, `ok` is computed before the ||, so one failure does not stop
        // later pictures from being written.
        failed = failed || ! ok;
        std::cout << a.fileName << ": " << bytes.getSize() << " bytes" << (ok ? "" : " (not written)") << '\n';
    }

    return failed ? 1 : 0;
}
