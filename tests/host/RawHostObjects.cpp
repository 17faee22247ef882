/*
 * Implements three host-side VST3 objects on plain memory and locks: an in-memory IBStream with
 * one cursor, an IParameterChanges that reuses its queues from block to block, and an
 * IComponentHandler that mirrors the plug-in's parameter values and counts its edit calls. All of
 * them answer queryInterface through one helper that accepts only FUnknown and the object's own
 * interface, and their addRef and release return 1 without counting. The handler's copy is filled
 * by readFrom, updated by performEdit and hostSets, and filled again when restartComponent reports
 * changed values.
 */
#include "RawHostObjects.h"

#include <cstring>

using namespace Steinberg;

namespace
{
    // Answers for FUnknown and the one interface the object is.
    template <typename Interface>
    tresult answerFor (Interface* self, const TUID iid, void** object)
    {
        // Any other id sets the out pointer to null, so a caller never keeps a stale value.
        if (FUnknownPrivate::iidEqual (iid, FUnknown::iid.toTUID()) || FUnknownPrivate::iidEqual (iid, Interface::iid.toTUID()))
        {
            *object = self;
            return kResultOk;
        }

        *object = nullptr;
        return kNoInterface;
    }
}

//==============================================================================
RawStream::RawStream (const juce::MemoryBlock& content)
    : data (content)
{
}

tresult PLUGIN_API RawStream::read (void* buffer, int32 numBytes, int32* numBytesRead)
{
    // A negative request counts as zero, and a position past the end leaves nothing to read; for
    // example size 10, position 7 and numBytes 8 give available 3 and count 3, and position ends
    // at 10.
    const auto available = juce::jmax ((int64) 0, (int64) data.getSize() - position);
    const auto count = (int32) juce::jmin ((int64) juce::jmax (0, numBytes), available);

    if (count > 0)
        std::memcpy (buffer, static_cast<const char*> (data.getData()) + position, (size_t) count);

    position += count;

    if (numBytesRead != nullptr)
        *numBytesRead = count;

    return kResultOk;
}

tresult PLUGIN_API RawStream::write (void* buffer, int32 numBytes, int32* numBytesWritten)
{
    if (numBytes < 0)
        return kInvalidArgument;

    // Writing past the end grows the block and zero-fills any gap a seek left; for example size 4,
    // position 6 and 3 bytes give a 9-byte block with bytes 4 and 5 zero.
    const auto end = (size_t) position + (size_t) numBytes;

    if (end > data.getSize())
        data.setSize (end, true);

    data.copyFrom (buffer, (size_t) position, (size_t) numBytes);
    position = (int64) end;

    if (numBytesWritten != nullptr)
        *numBytesWritten = numBytes;

    return kResultOk;
}

tresult PLUGIN_API RawStream::seek (int64 pos, int32 mode, int64* result)
{
    // Any mode other than kIBSeekCur or kIBSeekEnd, kIBSeekSet included, counts from the start. A
    // target past the end is allowed: reads then return nothing and writes grow the block.
    const auto base = mode == kIBSeekCur ? position : mode == kIBSeekEnd ? (int64) data.getSize() : 0;

    // A target before the start is refused and leaves the position unchanged.
    if (base + pos < 0)
        return kInvalidArgument;

    position = base + pos;

    if (result != nullptr)
        *result = position;

    return kResultOk;
}

tresult PLUGIN_API RawStream::tell (int64* pos)
{
    if (pos == nullptr)
        return kInvalidArgument;

    *pos = position;
    return kResultOk;
}

tresult PLUGIN_API RawStream::queryInterface (const TUID iid, void** object)
{
    return answerFor<IBStream> (this, iid, object);
}

//==============================================================================
class RawParameterChanges::Queue : public Vst::IParamValueQueue
{
public:
    // Lets a queue object serve another parameter in a later block without a new allocation.
    void reset (Vst::ParamID newId) noexcept
    {
        id = newId;
        points.clear();
    }

    Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    int32 PLUGIN_API getPointCount() override { return (int32) points.size(); }

    tresult PLUGIN_API getPoint (int32 index, int32& sampleOffset, Vst::ParamValue& value) override
    {
        if (index < 0 || (size_t) index >= points.size())
            return kResultFalse;

        sampleOffset = points[(size_t) index].first;
        value = points[(size_t) index].second;
        return kResultTrue;
    }

    // Points are appended as given; they are neither sorted by offset nor merged.
    tresult PLUGIN_API addPoint (int32 sampleOffset, Vst::ParamValue value, int32& index) override
    {
        index = (int32) points.size();
        points.emplace_back (sampleOffset, value);
        return kResultTrue;
    }

    tresult PLUGIN_API queryInterface (const TUID iid, void** object) override
    {
        return answerFor<Vst::IParamValueQueue> (this, iid, object);
    }

    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

private:
    Vst::ParamID id = Vst::kNoParamId;
    std::vector<std::pair<int32, Vst::ParamValue>> points;
};

RawParameterChanges::RawParameterChanges() = default;
RawParameterChanges::~RawParameterChanges() = default;

void RawParameterChanges::add (Vst::ParamID id, double value)
{
    int32 index = 0;

    // A second add for the same id in one block lands in the existing queue as a further point at
    // offset 0.
    if (auto* queue = addParameterData (id, index))
        queue->addPoint (0, value, index);
}

int32 PLUGIN_API RawParameterChanges::getParameterCount()
{
    return (int32) used;
}

Vst::IParamValueQueue* PLUGIN_API RawParameterChanges::getParameterData (int32 index)
{
    // Queues beyond used, left over from earlier blocks, are hidden.
    return index >= 0 && (size_t) index < used ? queues[(size_t) index].get() : nullptr;
}

Vst::IParamValueQueue* PLUGIN_API RawParameterChanges::addParameterData (const Vst::ParamID& id, int32& index)
{
    for (size_t i = 0; i < used; ++i)
    {
        if (queues[i]->getParameterId() == id)
        {
            index = (int32) i;
            return queues[i].get();
        }
    }

    // A new queue is made only when all existing ones are in use. clear only resets used, so the
    // objects are kept and reset later for new ids.
    if (used == queues.size())
        queues.push_back (std::make_unique<Queue>());

    queues[used]->reset (id);
    index = (int32) used;
    return queues[used++].get();
}

tresult PLUGIN_API RawParameterChanges::queryInterface (const TUID iid, void** object)
{
    return answerFor<Vst::IParameterChanges> (this, iid, object);
}

//==============================================================================
void RawComponentHandler::readFrom (Vst::IEditController& controller)
{
    const std::lock_guard<std::mutex> guard (lock);
    readController = &controller;
    // Replaces the whole copy: a parameter whose info cannot be read is left out. The controller
    // is also remembered for restartComponent.
    values.clear();

    for (int32 i = 0; i < controller.getParameterCount(); ++i)
    {
        Vst::ParameterInfo info {};

        if (controller.getParameterInfo (i, info) == kResultOk)
            values[info.id] = controller.getParamNormalized (info.id);
    }
}

void RawComponentHandler::hostSets (Vst::ParamID id, double value)
{
    const std::lock_guard<std::mutex> guard (lock);
    values[id] = value;
}

std::map<Vst::ParamID, double> RawComponentHandler::copy() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return values;
}

int RawComponentHandler::performEditCount() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return performEdits;
}

int RawComponentHandler::editCallCount() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return performEdits + gestureCalls;
}

tresult PLUGIN_API RawComponentHandler::beginEdit (Vst::ParamID)
{
    const std::lock_guard<std::mutex> guard (lock);
    // Begin and end share one counter, so how many of each arrived is not kept.
    ++gestureCalls;
    return kResultOk;
}

tresult PLUGIN_API RawComponentHandler::performEdit (Vst::ParamID id, Vst::ParamValue value)
{
    const std::lock_guard<std::mutex> guard (lock);
    values[id] = value;
    ++performEdits;
    return kResultOk;
}

tresult PLUGIN_API RawComponentHandler::endEdit (Vst::ParamID)
{
    const std::lock_guard<std::mutex> guard (lock);
    ++gestureCalls;
    return kResultOk;
}

tresult PLUGIN_API RawComponentHandler::restartComponent (int32 flags)
{
    Vst::IEditController* controller = nullptr;

    {
        const std::lock_guard<std::mutex> guard (lock);
        // The lock is released before readFrom, which takes the same non-recursive mutex; holding
        // it across that call would deadlock.
        controller = readController;
    }

    // Other flags are acknowledged but change nothing, and nothing happens before readFrom has
    // given a controller.
    if ((flags & Vst::kParamValuesChanged) != 0 && controller != nullptr)
        readFrom (*controller);

    return kResultOk;
}

tresult PLUGIN_API RawComponentHandler::queryInterface (const TUID iid, void** object)
{
    return answerFor<Vst::IComponentHandler> (this, iid, object);
}
