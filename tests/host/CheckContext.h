#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class RawModule;

// What every check gets: where the bundle is, shared ways of loading it, and a place to
// record what went wrong. A check passes when it records no failure.
class CheckContext
{
public:
    CheckContext (const juce::File& bundleFolder, const juce::File& outputFolder);
    ~CheckContext();

    const juce::File& getBundle() const noexcept { return bundle; }
    const juce::File& getOutputFolder() const noexcept { return output; }

    // The Linux binary inside the bundle: Contents/x86_64-linux/<bundle name>.so
    juce::File getModuleFile() const;

    // The module opened by hand with dlopen and ModuleEntry, shared by the checks that talk
    // to the factory directly. Opened on first use, closed with ModuleExit at the end of the run.
    RawModule& getRawModule();

    // A fresh instance through the framework's VST3 hosting, the way a DAW would load it.
    std::unique_ptr<juce::AudioPluginInstance> createHostedInstance (double sampleRate = 44100.0, int blockSize = 512);
    const juce::PluginDescription* getHostedDescription();

    void expect (bool condition, const juce::String& failure);
    void expectNear (double actual, double expected, double tolerance, const juce::String& what);

    void expectEquals (const juce::String& actual, const juce::String& expected, const juce::String& what);

    template <typename Number>
    void expectEquals (Number actual, Number expected, const juce::String& what)
    {
        expect (actual == expected, what + " is " + juce::String (actual) + ", expected " + juce::String (expected));
    }

    // Figures worth printing with the check's result (they do not decide it).
    void note (const juce::String& text);

    void startCheck();
    const juce::StringArray& getFailures() const noexcept { return failures; }
    const juce::StringArray& getNotes() const noexcept { return notes; }

private:
    juce::File bundle;
    juce::File output;
    std::unique_ptr<RawModule> rawModule;
    juce::AudioPluginFormatManager formatManager;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    bool scanned = false;
    juce::StringArray failures;
    juce::StringArray notes;
};
