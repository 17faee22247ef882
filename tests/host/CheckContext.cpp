/*
 * Supplies the shared services each check needs: it finds the bundle's Linux module and opens it
 * lazily, scans the bundle once with the VST3 format, creates hosted instances from that scan, and
 * collects failures and notes. Failures and notes only accumulate, and startCheck is what empties
 * them, so it has to run before each check to keep one check's results apart from the next. The
 * opened module and the scan result stay with the context for its whole life.
 */
#include "CheckContext.h"

#include "RawModule.h"

CheckContext::CheckContext (const juce::File& bundleFolder, const juce::File& outputFolder)
    : bundle (bundleFolder),
      output (outputFolder)
{
    // getHostedDescription asks for format 0, which works because this is the only format added.
    formatManager.addFormat (new juce::VST3PluginFormat());
}

CheckContext::~CheckContext() = default;

juce::File CheckContext::getModuleFile() const
{
    return bundle.getChildFile ("Contents")
        .getChildFile ("x86_64-linux")
        .getChildFile (bundle.getFileNameWithoutExtension() + ".so");
}

RawModule& CheckContext::getRawModule()
{
    if (rawModule == nullptr)
        rawModule = std::make_unique<RawModule> (getModuleFile());

    return *rawModule;
}

const juce::PluginDescription* CheckContext::getHostedDescription()
{
    if (! scanned)
    {
        // Set before scanning, so a scan that finds nothing is not repeated and every later call
        // returns nullptr.
        scanned = true;

        if (auto* format = formatManager.getFormat (0))
            format->findAllTypesForFile (descriptions, bundle.getFullPathName());
    }

    // When a bundle holds several plug-in types, only the first is used.
    return descriptions.isEmpty() ? nullptr : descriptions.getFirst();
}

std::unique_ptr<juce::AudioPluginInstance> CheckContext::createHostedInstance (double sampleRate, int blockSize)
{
    const auto* description = getHostedDescription();

    if (description == nullptr)
    {
        expect (false, "the VST3 format finds no plug-in in " + bundle.getFullPathName());
        // An empty pointer after the failure is recorded: callers must test for nullptr and stop.
        return {};
    }

    juce::String error;
    auto instance = formatManager.createPluginInstance (*description, sampleRate, blockSize, error);
    expect (instance != nullptr, "createPluginInstance failed: " + error);
    return instance;
}

void CheckContext::expect (bool condition, const juce::String& failure)
{
    if (! condition)
        failures.add (failure);
}

void CheckContext::expectNear (double actual, double expected, double tolerance, const juce::String& what)
{
    // For example, 0.5003 against 0.5 with a tolerance of 0.001 passes; 0.502 fails.
    expect (std::abs (actual - expected) <= tolerance,
            what + " is " + juce::String (actual, 7) + ", expected " + juce::String (expected, 7));
}

void CheckContext::expectEquals (const juce::String& actual, const juce::String& expected, const juce::String& what)
{
    expect (actual == expected, what + " is \"" + actual + "\", expected \"" + expected + "\"");
}

void CheckContext::note (const juce::String& text)
{
    notes.add (text);
}

void CheckContext::startCheck()
{
    failures.clear();
    notes.clear();
}
