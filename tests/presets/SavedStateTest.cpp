/*
 * Tests the processor's saved state block. The block is laid out as the four bytes "VC2!", a
 * 32-bit text length, the XML text of one element, and a closing zero byte. The element's
 * attributes hold the parameters' plain values, the preset switches and the size.
 * getStateInformation is checked byte for byte against a golden block. setStateInformation is fed
 * hand-built blocks from blockOf and delayElement, to check which values a restore takes and which
 * it leaves, and that it notifies no host parameter. Many cases are blocks that must be refused
 * whole. QuietWatch counts notifications, and allValues takes a snapshot of the 50 host parameters
 * plus the size so that a test can compare before and after.
 */
#include "PresetTestSupport.h"

#include "processor/EqSelection.h"
#include "support/MessageLoop.h"
#include "support/ProcessorTestSupport.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <thread>

namespace
{
    // Plain values of the golden state, by parameter ID.
    const std::vector<std::pair<const char*, float>> goldenFloats {
        { "Upper_Time", 500.0f },    { "Lower_Time", 250.0f },    { "Upper_Feed", 0.01f },        { "Lower_Feed", 0.9f },
        { "Upper_Delay_Wet", 0.0f }, { "Lower_Delay_Wet", 1.0f }, { "Upper_Freq_EQShape", 2.0f }, { "Lower_Freq_EQShape", 3.0f },
        { "Upper_Freq", 300.0f },    { "Lower_Freq", 14500.0f },  { "Upper_Freq_Level", 7.0f },   { "Lower_Freq_Level", 16.0f },
        { "Upper_Rate", 0.1f },      { "Lower_Rate", 12.0f },     { "Upper_Main_Pan", 0.3f },     { "Lower_Main_Pan", 0.75f },
        { "Upper_Pan_Level", 3.0f }, { "Lower_Pan_Level", 0.5f }, { "Upper_Shape", 0.25f },       { "Lower_Shape", 0.75f },
        { "Upper_Ambient", 0.5f },   { "Lower_Ambient", 0.25f },  { "Upper_Type", 3.0f },         { "Lower_Type", 8.0f },
        { "Upper_Mix", 0.5f },       { "Lower_Mix", 0.75f },      { "Main_Mix", 0.7f },           { "Upper_Tempo", 0.1f },
        { "Lower_Tempo", 1234.5f },  { "Upper_Pan_Shape", 1.0f }, { "Lower_Pan_Shape", 2.0f }
    };

    // The ten switches of the golden state, each set by normalised value 1 or 0.
    const std::vector<std::pair<const char*, bool>> goldenSwitches {
        { "Upper_is_MS", true },       { "Lower_is_MS", false },       { "Upper_is_Triple", true },
        { "Lower_is_Triplet", false }, { "Upper_Pan_EQShape", false }, { "Lower_Pan_EQShape", true },
        { "Upper_is_Bypass", false },  { "Lower_is_Bypass", true },    { "Main_is_Bypass", false },
        { "is_Autogain", true }
    };

    // Searches the host parameters by paramID one by one. An unknown ID throws, and gtest reports
    // that as a failure of the calling test.
    juce::RangedAudioParameter& parameter (AmbrelAudioProcessor& processor, const juce::String& id)
    {
        for (auto* p : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
                if (ranged->paramID == id)
                    return *ranged;

        throw std::runtime_error ("no parameter " + id.toStdString());
    }

    // Converts the normalised value back through the parameter's range, so a value set with
    // setPlain reads back as that same number when the range holds it exactly.
    float plainOf (AmbrelAudioProcessor& processor, const juce::String& id)
    {
        auto& p = parameter (processor, id);
        return p.convertFrom0to1 (p.getValue());
    }

    // Converts plain to normalised through the parameter's range before it stores the value.
    void setPlain (AmbrelAudioProcessor& processor, const juce::String& id, float plain)
    {
        auto& p = parameter (processor, id);
        p.setValue (p.convertTo0to1 (plain));
    }

    // Reads the preset switches at indices 0 to 8 as normalised values.
    std::array<float, 9> switchValues (AmbrelAudioProcessor& processor)
    {
        std::array<float, 9> values {};

        for (size_t k = 0; k < 9; ++k)
            values[k] = static_cast<juce::AudioProcessorParameter&> (*processor.presetSwitches->at (k)).getValue();

        return values;
    }

    // Sets every golden float and checks each one, then the ten switches, then the preset switches
    // with only index 5 on, and finally the size parameter to 1.
    void setGoldenValues (AmbrelAudioProcessor& processor)
    {
        for (const auto& [id, value] : goldenFloats)
        {
            setPlain (processor, id, value);
            // Checks that each value survives the range unchanged, so the golden block holds
            // exactly these numbers.
            EXPECT_EQ (static_cast<juce::AudioParameterFloat&> (parameter (processor, id)).get(), value) << id;
        }

        for (const auto& [id, on] : goldenSwitches)
            parameter (processor, id).setValue (on ? 1.0f : 0.0f);

        for (size_t k = 0; k < 9; ++k)
            static_cast<juce::AudioProcessorParameter&> (*processor.presetSwitches->at (k)).setValue (k == 5 ? 1.0f : 0.0f);

        static_cast<juce::AudioProcessorParameter&> (*processor.sizeChangerParam).setValue (1.0f);
    }

    // Frames the text the way a state block is laid out: the tag, the UTF-8 length as writeInt
    // writes it, the text and one zero byte. The block is 9 bytes longer than the text.
    juce::MemoryBlock blockOf (const juce::String& xmlText)
    {
        juce::MemoryOutputStream out;
        out.write ("VC2!", 4);
        out.writeInt ((int) xmlText.getNumBytesAsUTF8());
        out.write (xmlText.toRawUTF8(), xmlText.getNumBytesAsUTF8());
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    // Takes the bytes between the 8-byte header and the final byte. A 40-byte block gives 31 bytes
    // of text, and a block shorter than 9 bytes gives empty text.
    juce::String textOf (const juce::MemoryBlock& block)
    {
        if (block.getSize() < 9)
            return {};

        return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9);
    }

    // Wraps the attributes in an XML declaration and one empty element. tag lets a test try other
    // root names.
    juce::String delayElement (const juce::String& attributes, const juce::String& tag = "Delay")
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <" + tag + " " + attributes + "/>";
    }

    // Counts every notification of the 50 host parameters and the size parameter.
    struct QuietWatch : juce::AudioProcessorParameter::Listener
    {
        // The size parameter is registered on its own, beside the host parameters.
        explicit QuietWatch (AmbrelAudioProcessor& p)
            : processor (p)
        {
            for (auto* parameter : processor.getParameters())
                parameter->addListener (this);
            processor.sizeChangerParam->addListener (this);
        }

        ~QuietWatch() override
        {
            for (auto* parameter : processor.getParameters())
                parameter->removeListener (this);
            processor.sizeChangerParam->removeListener (this);
        }

        // A negative index is counted as the size parameter, and any other index as a host
        // parameter.
        void parameterValueChanged (int index, float) override
        {
            if (index < 0)
                ++sizeNotifications;
            else
                ++hostNotifications;
        }

        void parameterGestureChanged (int, bool) override {}

        AmbrelAudioProcessor& processor;
        int hostNotifications = 0;
        int sizeNotifications = 0;
    };

    // A line's EQ as a restore leaves it: the shape and frequency stored, the filter type and
    // sweep band the audio chain then plays (no band: the band held before the restore stays).
    struct EqCase
    {
        float shape;
        float frequency;
        std::int32_t filterType;
        // nullopt means the restore leaves the band as it was, so the test then expects the band
        // held before.
        std::optional<SweepBand> band;
    };

    // Shapes run from 0 to 3, including the in-between shapes 1.4, 1.6 and 2.6. Each shape comes
    // with a frequency and the filter type and band a restore must choose for it.
    const EqCase eqCases[] = {
        { 0.0f, 300.0f, FilterTypeCode::highPass, SweepBand { 300.0f, 1500.0f } },
        { 1.0f, 3140.0f, FilterTypeCode::lowPass, SweepBand { 500.0f, 3000.0f } },
        { 1.4f, 6000.0f, FilterTypeCode::lowPass, SweepBand { 1800.0f, 4500.0f } },
        { 1.6f, 8000.0f, FilterTypeCode::peak, SweepBand { 5000.0f, 9000.0f } },
        { 2.0f, 11660.0f, FilterTypeCode::peak, SweepBand { 7000.0f, 14000.0f } },
        { 2.6f, 13000.0f, FilterTypeCode::highPass, std::nullopt },
        { 3.0f, 14500.0f, FilterTypeCode::highPass, SweepBand { 400.0f, 14000.0f } },
    };

    // Writes a line's shape and frequency attributes using juce::String's float text. The trailing
    // space lets the two lines' attributes be joined.
    juce::String eqAttributes (const juce::String& line, const EqCase& eq)
    {
        return line + "_Freq_EQShape=\"" + juce::String (eq.shape) + "\" " + line + "_Freq=\"" + juce::String (eq.frequency)
            + "\" ";
    }

    // Turns a band into a pair, which gtest can compare and print.
    std::pair<float, float> endsOf (SweepBand band)
    {
        return { band.low, band.high };
    }

    // Lists the normalised values of the 50 host parameters, then the plain size value last.
    std::vector<float> allValues (AmbrelAudioProcessor& processor)
    {
        std::vector<float> values;

        for (auto* p : processor.getParameters())
            values.push_back (p->getValue());

        values.push_back (processor.sizeChangerParam->get());
        return values;
    }
}

class SavedState : public PresetFolderTest
{};

TEST_F (SavedState, MatchesTheHandWrittenGoldenBlock)
{
    AmbrelAudioProcessor processor;
    setGoldenValues (processor);

    juce::MemoryBlock block;
    // The block starts with leftover bytes, so equality with the golden block shows that
    // getStateInformation replaces the contents rather than appending.
    block.append ("leftover", 8);
    processor.getStateInformation (block);

    const auto expected = bytesOf (golden ("state_block.bin"));
    EXPECT_EQ (block, expected);
    // Comparing the texts as well makes a failure show which attribute differs.
    EXPECT_EQ (textOf (block), textOf (expected));

    ASSERT_GT (block.getSize(), (size_t) 9);
    uint32_t length = 0;
    // Bytes 4 to 7 are read as the length in the machine's byte order. The length must equal the
    // size minus the 8-byte header and the closing zero.
    std::memcpy (&length, static_cast<const char*> (block.getData()) + 4, 4);
    EXPECT_EQ (length, block.getSize() - 9);
    // The last byte of the block must be the closing zero.
    EXPECT_EQ (static_cast<const char*> (block.getData())[block.getSize() - 1], 0);
}

TEST_F (SavedState, RestoresEveryValueQuietlyAndAppliesNoSlot)
{
    juce::MemoryBlock block;
    std::vector<float> saved;

    {
        AmbrelAudioProcessor source;
        setGoldenValues (source);
        source.getStateInformation (block);
        // saved is taken while the source still exists, so it holds the golden values.
        saved = allValues (source);
    }

    AmbrelAudioProcessor target;
    QuietWatch watch (target);
    target.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_EQ (allValues (target), saved);
    // The restore notifies no host parameter and notifies the size parameter exactly once.
    EXPECT_EQ (watch.hostNotifications, 0);
    EXPECT_EQ (watch.sizeNotifications, 1);
    EXPECT_EQ (plainOf (target, "Upper_Time"), 500.0f);
    EXPECT_EQ (plainOf (target, "Upper_Type"), 3.0f);
    EXPECT_EQ (plainOf (target, "Upper_Mix"), 0.5f);
    // Preset switch 5 comes back on, yet no slot is applied: every value matches the saved golden
    // ones rather than a slot's.
    EXPECT_EQ (switchValues (target), (std::array<float, 9> { 0, 0, 0, 0, 0, 1, 0, 0, 0 }));
}

TEST_F (SavedState, SlotOneIsStoredAsPresetEightAndAllOffRestoresAllOff)
{
    AmbrelAudioProcessor processor;
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    const auto text = textOf (block);
    // A fresh processor writes preset_8="1", the last switch in the text, and no preset_9.
    // Upper_Time 5000 shows that slot 1's values are in place.
    EXPECT_TRUE (text.contains (" preset_7=\"0\" preset_8=\"1\" sizechanger=\"1.0\"/>")) << text;
    EXPECT_FALSE (text.contains ("preset_9"));
    EXPECT_TRUE (text.contains (" Upper_Time=\"5000.0\" "));

    juce::String attributes;
    // Writes preset_0 to preset_8, nine names in all, each "0".
    for (int k = 0; k < 9; ++k)
        attributes << "preset_" << k << "=\"0\" ";

    const auto allOff = blockOf (delayElement (attributes + "sizechanger=\"1.0\""));
    processor.setStateInformation (allOff.getData(), (int) allOff.getSize());
    EXPECT_EQ (switchValues (processor), (std::array<float, 9> {}));
}

TEST_F (SavedState, ReadsSwitchTextsByTheirFirstCharacter)
{
    // Leading spaces are skipped and only the first character decides: '1', 't', 'T', 'y' and 'Y'
    // mean on. Everything else means off, including "2", "on" and an empty text.
    const std::pair<const char*, float> cases[] = {
        { "1", 1.0f }, { "true", 1.0f },  { "True", 1.0f }, { "yes", 1.0f }, { "Yes", 1.0f }, { "  y", 1.0f },
        { "0", 0.0f }, { "false", 0.0f }, { "no", 0.0f },   { "", 0.0f },    { "2", 0.0f },   { "on", 0.0f },
    };

    AmbrelAudioProcessor processor;

    for (const auto& [text, expected] : cases)
    {
        // The same text goes to Main_is_Bypass and to preset_3, so both kinds of switch are
        // checked to read it the same way.
        const auto block = blockOf (delayElement ("Main_is_Bypass=\"" + juce::String (text) + "\" preset_3=\"" + text + "\""));
        processor.setStateInformation (block.getData(), (int) block.getSize());
        EXPECT_EQ (static_cast<juce::AudioProcessorParameter&> (*processor.mainIsBypassParam).getValue(), expected) << text;
        EXPECT_EQ (switchValues (processor)[3], expected) << text;
    }
}

TEST_F (SavedState, MissingAttributesRestoreTheBottomOfTheRange)
{
    AmbrelAudioProcessor processor;
    const auto block = blockOf (delayElement ("Upper_Time=\"250.0\" sizechanger=\"1.0\""));
    processor.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_EQ (plainOf (processor, "Upper_Time"), 250.0f);
    // Each tested parameter that is missing from the element is set to the low end of its range
    // rather than kept, so the block alone decides the value.
    EXPECT_EQ (plainOf (processor, "Upper_Type"), 1.0f);
    EXPECT_EQ (plainOf (processor, "Lower_Feed"), 0.01f);
    EXPECT_EQ (plainOf (processor, "Main_Mix"), 0.0f);
    EXPECT_FALSE (processor.isAutogainParam->get());
    EXPECT_EQ (switchValues (processor), (std::array<float, 9> {}));
}

TEST_F (SavedState, RootNameCaseAndForeignRoots)
{
    AmbrelAudioProcessor processor;
    QuietWatch watch (processor);

    // The root name is matched without regard to case. Its size of 1.0 equals the current size, so
    // the size is not notified.
    const auto otherCase = blockOf (delayElement ("Upper_Time=\"250.0\" sizechanger=\"1.0\"", "dELAY"));
    processor.setStateInformation (otherCase.getData(), (int) otherCase.getSize());
    EXPECT_EQ (plainOf (processor, "Upper_Time"), 250.0f);
    EXPECT_EQ (watch.sizeNotifications, 0);

    const auto before = allValues (processor);
    // Another root name restores only the size: the size becomes 2 and every other value stays.
    const auto foreign = blockOf (delayElement ("Upper_Time=\"100.0\" sizechanger=\"2.0\"", "Echo"));
    processor.setStateInformation (foreign.getData(), (int) foreign.getSize());
    auto after = allValues (processor);
    EXPECT_EQ (after.back(), 2.0f);
    after.back() = before.back();
    EXPECT_EQ (after, before);
    EXPECT_EQ (watch.sizeNotifications, 1);

    // No "sizechanger" sets size 0 once; the same size again notifies nobody.
    const auto noSize = blockOf (delayElement ("Upper_Time=\"100.0\"", "Echo"));
    processor.setStateInformation (noSize.getData(), (int) noSize.getSize());
    processor.setStateInformation (noSize.getData(), (int) noSize.getSize());
    EXPECT_EQ (processor.sizeChangerParam->get(), 0.0f);
    // Two size notifications in all: one for 2.0 above, and one for 0 on the first of the two
    // restores just made.
    EXPECT_EQ (watch.sizeNotifications, 2);
    EXPECT_EQ (watch.hostNotifications, 0);
}

TEST_F (SavedState, BlocksThatAreNotOursChangeNothing)
{
    AmbrelAudioProcessor processor;
    juce::MemoryBlock good;
    processor.getStateInformation (good);

    // Changes the length field in a copy, since the block is passed by value.
    const auto withLength = [] (juce::MemoryBlock block, int32_t length)
    {
        std::memcpy (static_cast<char*> (block.getData()) + 4, &length, 4);
        return block;
    };

    auto wrongMagic = good;
    static_cast<char*> (wrongMagic.getData())[3] = '?';
    auto emptyText = good;
    // A zero as the first text byte makes the text empty while the length field is unchanged.
    static_cast<char*> (emptyText.getData())[8] = 0;

    // The first cases fail at the header: too short, wrong tag or bad length. The rest hold text
    // that yields no usable element, a document type, deep nesting, or an element with many
    // children. Each must leave every value as it was.
    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "empty", juce::MemoryBlock() },
        { "eight bytes", juce::MemoryBlock (good.getData(), 8) },
        { "wrong magic", wrongMagic },
        { "length zero", withLength (good, 0) },
        { "negative length", withLength (good, -5) },
        { "empty text", emptyText },
        { "no element", blockOf ("just some words") },
        { "half an element", blockOf ("<?xml version=\"1.0\"?> <Del") },
        { "an end tag that does not match", blockOf ("<Delay sizechanger=\"0.0\"></delay>") },
        { "an unquoted value", blockOf ("<Delay Upper_Time=250.0 sizechanger=\"0.0\"/>") },
        { "a fuzzer's endless loop",
          bytesOf (juce::File (BRISVALE_PRESET_GOLDEN_DIR).getSiblingFile ("../fuzz/corpus/state_block/xml_loop.bin")) },
        { "a document type", blockOf ("<!DOCTYPE d [<!ENTITY a \"&a;&a;\">]><Delay Upper_Time=\"&a;\" sizechanger=\"0.0\"/>") },
        { "deep nesting", blockOf (juce::String::repeatedString ("<a>", 100000)) },
        { "many elements", blockOf ("<Delay sizechanger=\"0.0\">" + juce::String::repeatedString ("<a/>", 300) + "</Delay>") },
    };

    for (const auto& [name, block] : cases)
    {
        const auto before = allValues (processor);
        processor.setStateInformation (block.getData(), (int) block.getSize());
        EXPECT_EQ (allValues (processor), before) << name;
    }

    // A null pointer with a non-zero size must return without the data being read.
    processor.setStateInformation (nullptr, 100);
}

TEST_F (SavedState, TextThatIsNotWellFormedUtf8IsIgnored)
{
    AmbrelAudioProcessor processor;

    // Malformed sequences once made the framework's string write past its memory.
    const char* malformed[] = { "\xc0\x80", "\xc0", "\xff", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80" };

    for (const auto* bytes : malformed)
    {
        // The bad bytes sit inside one attribute value of an otherwise well-formed element, so any
        // refusal comes from the encoding alone.
        const juce::String before = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Delay Upper_Time=\"250.0\" note=\"";
        juce::MemoryOutputStream text;
        text << before;
        text.write (bytes, std::strlen (bytes));
        text << "\" sizechanger=\"0.0\"/>";

        juce::MemoryOutputStream block;
        block.write ("VC2!", 4);
        // The length is the raw byte count. The block is built by hand because blockOf goes
        // through juce::String.
        block.writeInt ((int) text.getDataSize());
        block.write (text.getData(), text.getDataSize());
        block.writeByte (0);

        const auto values = allValues (processor);
        processor.setStateInformation (block.getData(), (int) block.getDataSize());
        // A refused block changes nothing, and the hex of the bytes labels a failure.
        EXPECT_EQ (allValues (processor), values) << juce::String::toHexString (bytes, (int) std::strlen (bytes));
    }

    // Well-formed text beyond ASCII is fine.
    const auto accented = blockOf (delayElement (
        "note=\"" + juce::String (juce::CharPointer_UTF8 ("caf\xc3\xa9 \xf0\x9f\x8e\xb5")) + "\" Upper_Time=\"250.0\""));
    processor.setStateInformation (accented.getData(), (int) accented.getSize());
    // Valid multi-byte text in an unknown attribute does not stop the known attributes from being
    // read.
    EXPECT_EQ (plainOf (processor, "Upper_Time"), 250.0f);

    // The block a fuzzer found first.
    const auto found =
        bytesOf (juce::File (BRISVALE_PRESET_GOLDEN_DIR).getSiblingFile ("../fuzz/corpus/state_block/malformed_utf8.bin"));
    ASSERT_GT (found.getSize(), (size_t) 0);
    // For this stored block the test only requires that the restore returns.
    processor.setStateInformation (found.getData(), (int) found.getSize());
}

TEST_F (SavedState, UnknownEntitiesAreNotOursAndKnownOnesAreFine)
{
    AmbrelAudioProcessor processor;

    // The reader once looped without end on a block like this one, which a fuzzer found.
    const auto found =
        bytesOf (juce::File (BRISVALE_PRESET_GOLDEN_DIR).getSiblingFile ("../fuzz/corpus/state_block/entity_nesting.bin"));
    ASSERT_GT (found.getSize(), (size_t) 0);
    const auto before = allValues (processor);
    processor.setStateInformation (found.getData(), (int) found.getSize());
    EXPECT_EQ (allValues (processor), before);

    // &nbsp; is not one of XML's predefined entities, so the whole block is refused and Upper_Time
    // keeps its earlier value.
    const auto unknown = blockOf (delayElement ("Upper_Time=\"250.0\" note=\"&nbsp;\" sizechanger=\"0.0\""));
    processor.setStateInformation (unknown.getData(), (int) unknown.getSize());
    EXPECT_EQ (allValues (processor), before);

    // The five predefined entities and the decimal and hex character references are all accepted.
    const auto known = blockOf (delayElement ("note=\"&amp;&lt;&gt;&quot;&apos;&#65;&#x42;\" Upper_Time=\"250.0\""));
    processor.setStateInformation (known.getData(), (int) known.getSize());
    EXPECT_EQ (plainOf (processor, "Upper_Time"), 250.0f);
}

TEST_F (SavedState, NonFiniteNumbersLeaveTheirParameterAlone)
{
    AmbrelAudioProcessor processor;
    // NaN, the two infinities and 1e39, which is beyond a float, are each skipped for their own
    // parameter. Main_Mix in the same block is still restored.
    const auto block = blockOf (delayElement ("Upper_Time=\"nan\" Lower_Time=\"inf\" Upper_Feed=\"-inf\" "
                                              "Lower_Feed=\"1e39\" Main_Mix=\"0.25\" sizechanger=\"NaN\""));
    const auto time = plainOf (processor, "Upper_Time");
    const auto size = processor.sizeChangerParam->get();
    processor.setStateInformation (block.getData(), (int) block.getSize());

    for (auto* p : processor.getParameters())
        EXPECT_FALSE (std::isnan (p->getValue())) << p->getName (64);

    EXPECT_EQ (plainOf (processor, "Upper_Time"), time);
    EXPECT_EQ (plainOf (processor, "Main_Mix"), 0.25f);
    // A non-finite size leaves the size as it was too.
    EXPECT_EQ (processor.sizeChangerParam->get(), size);
}

TEST_F (SavedState, EveryTruncationOfAGoodBlockIsHarmless)
{
    AmbrelAudioProcessor processor;
    setGoldenValues (processor);
    juce::MemoryBlock good;
    processor.getStateInformation (good);

    AmbrelAudioProcessor target;

    // Restores every prefix, from zero bytes up to one byte short of the whole block, and none may
    // leave a NaN parameter.
    for (size_t size = 0; size < good.getSize(); ++size)
    {
        juce::MemoryBlock cut (good.getData(), size);
        target.setStateInformation (cut.getData(), (int) cut.getSize());

        for (auto* p : target.getParameters())
            ASSERT_FALSE (std::isnan (p->getValue())) << "size " << size;
    }

    // The text ends inside the last attribute: the reader finds no complete element.
    juce::MemoryBlock nearlyAll (good.getData(), good.getSize() - 4);
    // A fresh processor keeps the check of unchanged values free of whatever the loop's restores
    // left in target.
    AmbrelAudioProcessor fresh;
    const auto before = allValues (fresh);
    fresh.setStateInformation (nearlyAll.getData(), (int) nearlyAll.getSize());
    EXPECT_EQ (allValues (fresh), before);
}

TEST_F (SavedState, RestoreChoosesEachLinesFilterTypeAndSweepBandAsANotifiedChangeWould)
{
    using Line = AmbrelAudioProcessor::Line;

    AmbrelAudioProcessor processor;
    QuietWatch watch (processor);
    // A band that no case expects, so a case that keeps the band held before can be told apart
    // from one that sets a band.
    const SweepBand heldBefore { 1.0f, 2.0f };

    // Sets both lines' filter type to 99 and band to heldBefore before each restore, so each
    // result comes from the restore itself.
    const auto holdSomethingElse = [&]
    {
        for (auto which : AmbrelAudioProcessor::bothLines)
        {
            processor.line (which).filterType = 99;
            processor.line (which).sweepBand = heldBefore;
        }
    };

    const auto numCases = std::size (eqCases);

    for (size_t i = 0; i < numCases; ++i)
    {
        // Line 2 restores another row than line 1, so lines that were mixed up would show.
        const std::pair<Line, const EqCase&> lines[] = { { Line::upper, eqCases[i] },
                                                         { Line::lower, eqCases[(i + 3) % numCases] } };

        holdSomethingElse();
        const auto block =
            blockOf (delayElement (eqAttributes ("Upper", lines[0].second) + eqAttributes ("Lower", lines[1].second)));
        processor.setStateInformation (block.getData(), (int) block.getSize());

        for (const auto& [which, eq] : lines)
        {
            const auto l = processor.line (which);
            const auto what = juce::String (which == Line::upper ? "line 1" : "line 2") + ", shape " + juce::String (eq.shape)
                + ", " + juce::String (eq.frequency) + " Hz";

            EXPECT_FLOAT_EQ (l.freqEQShapeParam->get(), eq.shape) << what;
            EXPECT_EQ (l.filterType.load(), eq.filterType) << what;
            // A case with no band expects heldBefore to remain.
            EXPECT_EQ (endsOf (l.sweepBand.load()), endsOf (eq.band.value_or (heldBefore))) << what;
        }
    }

    // Another root restores only the size: the EQ plays on as it was.
    holdSomethingElse();
    const auto foreign = blockOf (delayElement (eqAttributes ("Upper", eqCases[1]) + eqAttributes ("Lower", eqCases[3]), "Echo"));
    processor.setStateInformation (foreign.getData(), (int) foreign.getSize());

    for (auto which : AmbrelAudioProcessor::bothLines)
    {
        // Filter type and band keep the 99 and heldBefore that were set just before.
        EXPECT_EQ (processor.line (which).filterType.load(), 99);
        EXPECT_EQ (endsOf (processor.line (which).sweepBand.load()), endsOf (heldBefore));
    }

    // Across every restore in this test no host parameter was notified, and no preset switch is
    // on.
    EXPECT_EQ (watch.hostNotifications, 0);
    EXPECT_EQ (switchValues (processor), (std::array<float, 9> {}));
}

// A host may restore a state on a thread of its own and delete the processor at once, as a
// validator does: nothing the restore set in motion may reach the deleted processor (the
// sanitizer pass watches this one).
TEST_F (SavedState, ProcessorDeletedRightAfterARestoreOnAnotherThread)
{
    juce::MemoryBlock state;
    // A temporary processor supplies a default state block.
    AmbrelAudioProcessor().getStateInformation (state);

    for (int round = 0; round < 20; ++round)
    {
        auto processor = std::make_unique<AmbrelAudioProcessor>();
        // Prepared as a host would be before a restore, at 48 kHz with 256 samples per block.
        ProcessorTestSupport::prepare (*processor, 48000.0, 256);

        std::atomic<bool> deleted { false };
        std::thread host (
            [&]
            {
                // The deletion follows the restore at once, on the same thread.
                processor->setStateInformation (state.getData(), (int) state.getSize());
                processor.reset();
                // deleted is atomic because the message thread polls it.
                deleted = true;
            });

        // The message thread keeps dispatching meanwhile, as a host's would.
        MessageLoop::runUntil ([&] { return deleted.load(); }, MessageLoop::generousLimit);
        host.join();
        // After the join, the loop runs 20 ms more so that anything left queued is dispatched
        // after the deletion.
        MessageLoop::runFor (std::chrono::milliseconds (20));
    }
}
