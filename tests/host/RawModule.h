#pragma once

#include <juce_core/juce_core.h>

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>

// The plug-in's binary opened the way a Linux VST3 host opens it: dlopen, then ModuleEntry
// with the library handle; ModuleExit and dlclose when done.
class RawModule
{
public:
    using FactoryEntry = Steinberg::IPluginFactory*(PLUGIN_API*) ();

    explicit RawModule (const juce::File& sharedObject);
    ~RawModule();

    bool isLoaded() const noexcept { return entered; }
    const juce::String& getError() const noexcept { return error; }

    void* find (const char* symbolName) const;
    FactoryEntry getFactoryEntry() const;

    // One new reference to the factory, released when the pointer goes.
    Steinberg::IPtr<Steinberg::IPluginFactory> getFactory() const;

    RawModule (const RawModule&) = delete;
    RawModule& operator= (const RawModule&) = delete;

private:
    void* handle = nullptr;
    bool entered = false;
    juce::String error;
};
