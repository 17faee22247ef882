/*
 * Loads a plug-in shared object with dlopen and calls its ModuleEntry with the library handle. It
 * then hands out symbols and the plug-in factory from that library. The destructor undoes the load
 * in reverse order: ModuleExit first, dlclose last. Each failure leaves a message in error, and
 * only a ModuleEntry that returned true makes isLoaded true.
 */
#include "RawModule.h"

#include <dlfcn.h>

namespace
{
    using EntryProc = bool (PLUGIN_API*) (void*);
    using ExitProc = bool (PLUGIN_API*)();
}

RawModule::RawModule (const juce::File& sharedObject)
{
    handle = dlopen (sharedObject.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);

    if (handle == nullptr)
    {
        // dlerror can return null, so the message falls back to "unknown" rather than building a
        // string from a null pointer.
        const char* reason = dlerror();
        error = "dlopen failed: " + juce::String (reason != nullptr ? reason : "unknown");
        return;
    }

    if (auto* entry = reinterpret_cast<EntryProc> (find ("ModuleEntry")))
        entered = entry (handle);

    if (! entered)
        error = "ModuleEntry is missing or returned false";
}

RawModule::~RawModule()
{
    // ModuleExit is called only when ModuleEntry ran and returned true, so a failed load never
    // gets an exit call.
    if (entered)
        if (auto* exitProc = reinterpret_cast<ExitProc> (find ("ModuleExit")))
            exitProc();

    if (handle != nullptr)
        dlclose (handle);
}

void* RawModule::find (const char* symbolName) const
{
    return handle != nullptr ? dlsym (handle, symbolName) : nullptr;
}

RawModule::FactoryEntry RawModule::getFactoryEntry() const
{
    return reinterpret_cast<FactoryEntry> (find ("GetPluginFactory"));
}

Steinberg::IPtr<Steinberg::IPluginFactory> RawModule::getFactory() const
{
    if (auto entry = getFactoryEntry())
        return Steinberg::owned (entry());

    return {};
}
