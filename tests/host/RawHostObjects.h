#pragma once

#include <juce_core/juce_core.h>

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

// What a host written on the bare VST3 interfaces hands a plug-in: a stream for its state, the
// parameter changes of a block and the handler that hears its edits. Each lives on the host's
// side for as long as the plug-in may use it, so none counts references.

// A state in memory, read and written from the start.
class RawStream : public Steinberg::IBStream
{
public:
    RawStream() = default;
    explicit RawStream (const juce::MemoryBlock& content);

    const juce::MemoryBlock& getData() const noexcept { return data; }

    Steinberg::tresult PLUGIN_API read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead) override;
    Steinberg::tresult PLUGIN_API write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesWritten) override;
    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result) override;
    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* pos) override;
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    juce::MemoryBlock data;
    Steinberg::int64 position = 0;
};

// The parameter changes of one block, each with a single point.
class RawParameterChanges : public Steinberg::Vst::IParameterChanges
{
public:
    RawParameterChanges();
    ~RawParameterChanges();

    void add (Steinberg::Vst::ParamID id, double value);
    void clear() noexcept { used = 0; }

    Steinberg::int32 PLUGIN_API getParameterCount() override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData (const Steinberg::Vst::ParamID& id,
                                                                   Steinberg::int32& index) override;
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    class Queue;
    std::vector<std::unique_ptr<Queue>> queues;
    size_t used = 0;
};

// Hears the plug-in's edits, on whatever thread they come, and keeps the host's copy of every
// value: what the host read from the controller when it inserted the plug-in, and each
// performEdit since.
class RawComponentHandler : public Steinberg::Vst::IComponentHandler
{
public:
    // Takes the controller's values as the host's copy, now and whenever the plug-in says they
    // all changed (as it does when the host restores a state).
    void readFrom (Steinberg::Vst::IEditController& controller);

    // The host's own edits change its copy too.
    void hostSets (Steinberg::Vst::ParamID id, double value);

    std::map<Steinberg::Vst::ParamID, double> copy() const;
    int performEditCount() const;

    // Every beginEdit, performEdit and endEdit heard: each is an edit by the user to a host.
    int editCallCount() const;

    Steinberg::tresult PLUGIN_API beginEdit (Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API performEdit (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override;
    Steinberg::tresult PLUGIN_API endEdit (Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API restartComponent (Steinberg::int32 flags) override;
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    mutable std::mutex lock;
    Steinberg::Vst::IEditController* readController = nullptr;
    std::map<Steinberg::Vst::ParamID, double> values;
    int performEdits = 0;
    int gestureCalls = 0;
};
