/*
 * Builds one plug-in instance from a factory through the raw VST3 interfaces: component, then its
 * controller, then the handler and the connection between them. A failing step stores a message in
 * error and stops. Flags record which steps succeeded, so the destructor undoes only those, in
 * reverse order. The nested HostApplication is the host context passed to both initialize calls.
 */
#include "RawPlugin.h"

#include <cstring>

using namespace Steinberg;

namespace
{
    // Asks object for Interface and adopts the reference that queryInterface added, so the IPtr
    // holds the only one. A null object or a refusal gives an empty pointer.
    template <typename Interface>
    IPtr<Interface> queryFrom (FUnknown* object)
    {
        Interface* result = nullptr;

        if (object != nullptr
            && object->queryInterface (Interface::iid.toTUID(), reinterpret_cast<void**> (&result)) == kResultOk)
            return owned (result);

        return {};
    }

    // Creates classId asking for Interface directly, adopting the new reference the same way.
    template <typename Interface>
    IPtr<Interface> createFromFactory (IPluginFactory& factory, const TUID classId)
    {
        Interface* result = nullptr;

        if (factory.createInstance (reinterpret_cast<FIDString> (classId), reinterpret_cast<FIDString> (Interface::iid.toTUID()),
                                    reinterpret_cast<void**> (&result))
            == kResultOk)
            return owned (result);

        return {};
    }
}

tresult PLUGIN_API RawPlugin::HostApplication::getName (Vst::String128 name)
{
    const char16 text[] = u"Brisvale host check";
    std::memcpy (name, text, sizeof (text));
    return kResultOk;
}

tresult PLUGIN_API RawPlugin::HostApplication::createInstance (TUID, TUID, void** object)
{
    *object = nullptr;
    return kResultFalse;
}

// Answers only for FUnknown and IHostApplication, handing out this. Its addRef and release count
// nothing because the object is a member of RawPlugin.
tresult PLUGIN_API RawPlugin::HostApplication::queryInterface (const TUID iid, void** object)
{
    if (FUnknownPrivate::iidEqual (iid, FUnknown::iid.toTUID())
        || FUnknownPrivate::iidEqual (iid, Vst::IHostApplication::iid.toTUID()))
    {
        *object = this;
        return kResultOk;
    }

    *object = nullptr;
    return kNoInterface;
}

RawPlugin::RawPlugin (IPluginFactory& factory, Vst::IComponentHandler* handler)
{
    // A host finds the audio component by its category, not by a known ID.
    bool found = false;
    PClassInfo componentInfo;

    // The ! found test ends the loop at the first matching class, so componentInfo still holds
    // that class, including its cid.
    for (int32 i = 0; i < factory.countClasses() && ! found; ++i)
        if (factory.getClassInfo (i, &componentInfo) == kResultOk)
            found = std::strcmp (componentInfo.category, kVstAudioEffectClass) == 0;

    if (! found)
    {
        error = "the factory has no \"" + juce::String (kVstAudioEffectClass) + "\"";
        return;
    }

    component = createFromFactory<Vst::IComponent> (factory, componentInfo.cid);

    if (component == nullptr || component->initialize (&host) != kResultOk)
    {
        error = "could not create and initialise the audio component";
        return;
    }

    // Set as soon as initialize succeeds, so even a later failure makes the destructor terminate
    // the component.
    componentInitialised = true;
    processor = queryFrom<Vst::IAudioProcessor> (component);

    if (component->getControllerClassId (controllerClassId) != kResultOk)
    {
        error = "the component names no controller class";
        return;
    }

    // Kept local until every step passes, so controller, and with it isReady, is set only for a
    // fully built instance. On an early return this pointer releases the controller.
    auto newController = createFromFactory<Vst::IEditController> (factory, controllerClassId);

    if (newController == nullptr || newController->initialize (&host) != kResultOk)
    {
        error = "could not create and initialise the edit controller";
        return;
    }

    controllerInitialised = true;

    if (handler != nullptr)
        handlerSet = newController->setComponentHandler (handler) == kResultOk;

    componentConnection = queryFrom<Vst::IConnectionPoint> (component);
    controllerConnection = queryFrom<Vst::IConnectionPoint> (newController);

    if (componentConnection != nullptr && controllerConnection != nullptr)
    {
        componentConnection->connect (controllerConnection);
        controllerConnection->connect (componentConnection);
    }

    controller = newController;
}

RawPlugin::~RawPlugin()
{
    // Disconnecting both sides comes first so neither object can message the other while it is
    // being terminated.
    if (componentConnection != nullptr && controllerConnection != nullptr)
    {
        componentConnection->disconnect (controllerConnection);
        controllerConnection->disconnect (componentConnection);
    }

    componentConnection = nullptr;
    controllerConnection = nullptr;

    if (handlerSet && controller != nullptr)
        controller->setComponentHandler (nullptr);

    // The controller is terminated and released before the component is terminated.
    if (controllerInitialised && controller != nullptr)
        controller->terminate();

    controller = nullptr;
    processor = nullptr;

    if (componentInitialised)
        component->terminate();

    component = nullptr;
}
