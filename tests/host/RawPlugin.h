#pragma once

#include <juce_core/juce_core.h>

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivsthostapplication.h>
#include <pluginterfaces/vst/ivstmessage.h>

// One plug-in instance set up straight through the VST3 interfaces, as a DAW does it:
// the audio component from the factory, its edit controller from the class ID the component
// names, both initialised and connected to each other. A component handler given here is set
// on the controller before the two are connected, and taken away before they are terminated.
class RawPlugin
{
public:
    explicit RawPlugin (Steinberg::IPluginFactory& factory, Steinberg::Vst::IComponentHandler* handler = nullptr);
    ~RawPlugin();

    bool isReady() const noexcept { return controller != nullptr; }
    const juce::String& getError() const noexcept { return error; }

    Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> processor;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    Steinberg::TUID controllerClassId {};

    RawPlugin (const RawPlugin&) = delete;
    RawPlugin& operator= (const RawPlugin&) = delete;

private:
    // What the plug-in may ask of its host: only a name. It lives as long as the instance.
    class HostApplication : public Steinberg::Vst::IHostApplication
    {
    public:
        Steinberg::tresult PLUGIN_API getName (Steinberg::Vst::String128 name) override;
        Steinberg::tresult PLUGIN_API createInstance (Steinberg::TUID, Steinberg::TUID, void** object) override;
        Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override;
        Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
        Steinberg::uint32 PLUGIN_API release() override { return 1; }
    };

    HostApplication host;
    Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> componentConnection;
    Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> controllerConnection;
    bool componentInitialised = false;
    bool controllerInitialised = false;
    bool handlerSet = false;
    juce::String error;
};
