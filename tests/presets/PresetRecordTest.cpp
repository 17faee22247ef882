/*
 * Tests the preset record layer. It covers which parsed JSON checkPreset accepts, the exact byte
 * layout and number form PresetFile writes, and how PresetFile::parse treats trailing, cut-off and
 * deeply nested text. It also covers how a PresetParameter record maps a 41-value array onto its
 * fields, applies itself to the processor's parameters and captures them back. Fixtures that build
 * a processor derive from PresetFolderTest, so each starts and ends with no preset folder.
 * NotificationLog subscribes to the parameters PresetValueOrder lists and records every value
 * change, so a test can compare the notification sequence with the application order.
 */
#include "PresetTestSupport.h"

#include "presets/FactoryPreset.h"
#include "presets/FactoryPresetTable.h"
#include "presets/PresetFile.h"
#include "presets/PresetParameter.h"
#include "presets/PresetValueOrder.h"

#include <cmath>
#include <memory>

namespace
{
    // One row of the checkPreset table: a label printed on failure, the JSON text that is parsed
    // before the check, and whether checkPreset should accept it.
    struct CheckCase
    {
        const char* name;
        juce::String json;
        bool expected;
    };

    // Builds a JSON array of count copies of value. For example, numbers (3) gives "[0.5, 0.5,
    // 0.5]". The value goes in as raw text, so it can be any JSON token.
    juce::String numbers (int count, const juce::String& value = "0.5")
    {
        juce::StringArray items;

        for (int i = 0; i < count; ++i)
            items.add (value);

        return "[" + items.joinIntoString (", ") + "]";
    }

    // Gives 41 integers 0, 1, 0, … without spaces, so values written without a decimal point are
    // covered. Index 40 is even, so the array ends in 0.
    juce::String alternatingIntegers()
    {
        juce::StringArray items;

        for (int i = 0; i < 41; ++i)
            items.add (i % 2 == 0 ? "0" : "1");

        return "[" + items.joinIntoString (",") + "]";
    }

    // Puts odd as the first element before 40 halves. substring (1) drops the opening bracket of
    // numbers (40), so there are 41 elements and only the first differs: fortyWith ("true") is
    // "[true, 0.5, …, 0.5]".
    juce::String fortyWith (const juce::String& odd)
    {
        return "[" + odd + ", " + numbers (40).substring (1);
    }

    // Records every notification of the audio parameters, by host index.
    struct NotificationLog : juce::AudioProcessorParameter::Listener
    {
        // Listens only to the parameters PresetValueOrder lists, so changes to other parameters
        // never enter the log. The destructor removes the same set, so the processor must outlive
        // the log.
        explicit NotificationLog (AmbrelAudioProcessor& p)
            : processor (p)
        {
            for (auto* parameter : PresetValueOrder::parametersOf (processor))
                parameter->addListener (this);
        }

        ~NotificationLog() override
        {
            for (auto* parameter : PresetValueOrder::parametersOf (processor))
                parameter->removeListener (this);
        }

        // index is the host index of the parameter, which the tests match against
        // getParameterIndex ().
        void parameterValueChanged (int index, float value) override { notified.push_back ({ index, value }); }
        // Counted so a test can show that applying a preset begins and ends no gesture.
        void parameterGestureChanged (int, bool) override { ++gestures; }

        AmbrelAudioProcessor& processor;
        std::vector<std::pair<int, float>> notified;
        int gestures = 0;
    };
}

class CheckPreset : public PresetFolderTest
{};

// Each row goes through juce::JSON::parse first, so checkPreset sees a var. The accepted rows show
// that any 41 finite numbers pass with no range check. The refused rows show that the wrong count,
// a non-number element, nesting, or a value a float cannot hold each rejects the array.
TEST_F (CheckPreset, AcceptsExactlyFortyOneFiniteNumbers)
{
    AmbrelAudioProcessor processor;

    const CheckCase cases[] = {
        { "41 halves", numbers (41), true },
        { "41 integers 0 and 1", alternatingIntegers(), true },
        { "41 values outside 0 to 1", numbers (41, "2.5"), true },
        { "negative values", numbers (41, "-1"), true },
        { "exponent notation", numbers (41, "1.5e-3"), true },
        { "40 numbers", numbers (40), false },
        { "42 numbers", numbers (42), false },
        { "empty array", "[]", false },
        { "object", "{\"a\": 1}", false },
        { "top-level number", "0.5", false },
        { "string of digits", fortyWith ("\"0.5\""), false },
        { "true", fortyWith ("true"), false },
        { "false", fortyWith ("false"), false },
        { "null", fortyWith ("null"), false },
        { "nested array", fortyWith ("[0.5]"), false },
        { "nested object", fortyWith ("{}"), false },
        { "beyond single precision", fortyWith ("1.0e39"), false },
        { "beyond double precision", fortyWith ("1.0e999"), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (processor.checkPreset (juce::JSON::parse (c.json)), c.expected) << c.name << ": " << c.json;

    // An empty var, which a failed parse returns, is refused too.
    EXPECT_FALSE (processor.checkPreset (juce::var()));
}

TEST (PresetFileText, FollowsTheWriterLayoutByteForByte)
{
    std::array<float, 41> zeros {};
    // All 41 values are zero, and the text is compared byte for byte with a stored golden file, so
    // line ends, indentation and number form are all fixed.
    const auto text = PresetFile::toText (PresetFile::toArray (zeros));

    juce::MemoryBlock golden;
    ASSERT_TRUE (juce::File (BRISVALE_PRESET_GOLDEN_DIR).getChildFile ("all_zero.kvndd").loadFileAsData (golden));
    // 331 bytes is 3 for "[\r\n", plus 41 × 5 for each "  0.0", plus 40 × 3 for ",\r\n" between
    // them, plus 3 for the closing "\r\n]".
    EXPECT_EQ (text.getNumBytesAsUTF8(), (size_t) 331);
    EXPECT_EQ (juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()), golden);
    EXPECT_TRUE (text.endsWith ("0.0\r\n]"));
}

TEST (PresetFileText, WritesNumbersInTheWriterForm)
{
    // Each float is widened to double before it is written, so the text shows the double's digits:
    // 0.2f comes out as 0.2000000029802322. Whole numbers keep ".0". 1e6 and 1e-6 get an exponent,
    // while a value near 1.6e-5 is written out in full.
    const std::pair<double, const char*> cases[] = {
        { 0.0, "0.0" },
        { 1.0, "1.0" },
        { 0.5, "0.5" },
        { (double) 0.2f, "0.2000000029802322" },
        { (double) 0.3f, "0.300000011920929" },
        { (double) (1.0f / 15.0f), "0.06666667014360428" },
        { (double) 0.000001f, "9.999999974752427e-7" },
        { 1000000.0, "1.0e6" },
        { (double) 0.000016000322f, "0.00001600032192072831" },
    };

    for (const auto& [value, expected] : cases)
    {
        juce::Array<juce::var> one;
        one.add (value);
        // A one-element array pins down the frame around a number: "[", CR LF, two spaces, the
        // number, CR LF, "]".
        EXPECT_EQ (PresetFile::toText (one), juce::String ("[\r\n  ") + expected + "\r\n]") << expected;
    }
}

// parse stops after the first complete JSON value, so trailing words or extra brackets are
// ignored. Leading CR, LF, tab and space are skipped. Empty text or text that is not JSON gives a
// void var.
TEST (PresetFileParse, ReadsOnlyTheFirstValue)
{
    EXPECT_TRUE (PresetFile::parse (numbers (41) + " trailing text").isArray());
    EXPECT_EQ (PresetFile::parse (numbers (41) + "]]]").getArray()->size(), 41);
    EXPECT_TRUE (PresetFile::parse ("").isVoid());
    EXPECT_TRUE (PresetFile::parse ("not json").isVoid());
    EXPECT_TRUE (PresetFile::parse ("\r\n\t " + numbers (41)).isArray());
}

TEST (PresetFileParse, RefusesTextTheJsonReaderCannotTakeSafely)
{
    // A lone minus sign at the end makes the reader run past the text.
    EXPECT_TRUE (PresetFile::parse ("[-").isVoid());
    EXPECT_TRUE (PresetFile::parse ("[- ").isVoid());
    EXPECT_TRUE (PresetFile::parse ("[-x]").isVoid());
    // A minus followed by a space and then a digit is accepted, and a "-" inside a string is no
    // number sign. Only a minus with no number after it is refused.
    EXPECT_TRUE (PresetFile::parse ("[- 1]").isArray());
    EXPECT_TRUE (PresetFile::parse ("[\"-\", -0.5]").isArray());

    // Deep nesting would exhaust the stack of a host thread.
    EXPECT_TRUE (PresetFile::parse (juce::String::repeatedString ("[", 100000)).isVoid());
    // Shallow nesting still parses as an array, so the refusal depends on depth, not on nesting as
    // such.
    EXPECT_TRUE (PresetFile::parse (juce::String::repeatedString ("[", 4) + juce::String::repeatedString ("]", 4)).isArray());
}

class PresetRecord : public PresetFolderTest
{};

TEST_F (PresetRecord, MakePresetReadsThePresetValueOrder)
{
    AmbrelAudioProcessor processor;

    juce::Array<juce::var> values;
    // Position i holds 0.01 × i, so each field can be traced to its position. lowerTime reads
    // position 1 (0.01), upperTempo position 2, upperFeed 8, upperFreqEQShape 12, lowerPanShape 25
    // and mainMix 39.
    for (int i = 0; i < 41; ++i)
        values.add (0.01 * i);

    values.getReference (4) = 0.5; // a switch position: non-zero is on
    values.getReference (5) = 0;

    std::unique_ptr<PresetParameter> preset (processor.makePreset (values));
    EXPECT_EQ (preset->processor, &processor);
    EXPECT_EQ (preset->upperTime, 0.0f);
    EXPECT_EQ (preset->lowerTime, 0.01f);
    EXPECT_EQ (preset->upperTempo, (float) 0.02);
    EXPECT_TRUE (preset->upperIsMS);
    EXPECT_FALSE (preset->lowerIsMS);
    EXPECT_EQ (preset->upperFeed, (float) 0.08);
    EXPECT_EQ (preset->upperFreqEQShape, (float) 0.12);
    EXPECT_EQ (preset->lowerPanShape, (float) 0.25);
    EXPECT_EQ (preset->mainMix, (float) 0.39);
    // Position 40 holds 0.40, which is non-zero, so the autogain switch is on.
    EXPECT_TRUE (preset->isAutogain);

    // Values outside 0 to 1 are kept as they are.
    values.getReference (0) = 2.5;
    // reset deletes the previous record before it takes the new one, since makePreset hands back a
    // pointer the caller owns.
    preset.reset (processor.makePreset (values));
    EXPECT_EQ (preset->upperTime, 2.5f);

    // A short array never reads past its end.
    juce::Array<juce::var> shortArray;
    shortArray.add (0.25);
    preset.reset (processor.makePreset (shortArray));
    // Only position 0 is present, so the missing positions read as 0: lowerTime is 0 and autogain
    // is off.
    EXPECT_EQ (preset->upperTime, 0.25f);
    EXPECT_EQ (preset->lowerTime, 0.0f);
    EXPECT_FALSE (preset->isAutogain);
}

// Only the settings a preset changes are told, each an edit to the host, in the application order.
TEST_F (PresetRecord, SetPresetNotifiesWhatItChangesInTheApplicationOrderWithoutGestures)
{
    AmbrelAudioProcessor processor;
    juce::Array<juce::var> values;

    for (int i = 0; i < 41; ++i)
        values.add (0.5);

    // Every value is 0.5, so every float parameter is set to 0.5 and every switch is turned on.
    std::unique_ptr<PresetParameter> preset (processor.makePreset (values));
    const auto parameters = PresetValueOrder::parametersOf (processor);
    std::vector<float> before;

    // The values are taken before the log attaches, so comparing them after setPreset tells which
    // parameters really changed.
    for (auto* parameter : parameters)
        before.push_back (parameter->getValue());

    NotificationLog log (processor);
    preset->setPreset();

    std::vector<int> changed;

    // Lists host indices in the order PresetValueOrder::applicationOrder gives, skipping
    // parameters that already held their new value; the notifications must follow this order.
    for (auto position : PresetValueOrder::applicationOrder)
        if (parameters[(size_t) position]->getValue() != before[(size_t) position])
            changed.push_back (parameters[(size_t) position]->getParameterIndex());

    // Slot 1's values differ from 0.5 almost everywhere; line 2's time, for one, is 0.5 already.
    EXPECT_GT (changed.size(), (size_t) 30);
    EXPECT_EQ (before[1], 0.5f);
    // There is one notification for each changed parameter and none for an unchanged one, and no
    // gesture is begun or ended.
    ASSERT_EQ (log.notified.size(), changed.size());
    EXPECT_EQ (log.gestures, 0);

    for (size_t n = 0; n < changed.size(); ++n)
        EXPECT_EQ (log.notified[n].first, changed[n]) << "notification " << n;

    // The delay times come last: line 1 time, then line 1 tempo, then line 2 tempo.
    const auto last = log.notified.size();
    EXPECT_EQ (log.notified[last - 3].first, processor.upperTimeParam->getParameterIndex());
    EXPECT_EQ (log.notified[last - 2].first, processor.upperTempoParam->getParameterIndex());
    EXPECT_EQ (log.notified[last - 1].first, processor.lowerTempoParam->getParameterIndex());

    // A switch made from 0.5 is on, and is passed as 1.0.
    for (const auto& [index, value] : log.notified)
    {
        if (index == processor.upperIsMSParam->getParameterIndex())
        {
            EXPECT_EQ (value, 1.0f);
        }
    }

    // The cast reads the normalised value through the AudioProcessorParameter interface, which is
    // 1.0 for on.
    EXPECT_EQ (static_cast<juce::AudioProcessorParameter&> (*processor.upperIsMSParam).getValue(), 1.0f);

    // Applied again, it changes nothing and tells nothing.
    log.notified.clear();
    preset->setPreset();
    EXPECT_TRUE (log.notified.empty());
}

TEST_F (PresetRecord, JsonFormatAndCaptureReadTheCurrentParameters)
{
    AmbrelAudioProcessor processor;
    const auto parameters = PresetValueOrder::parametersOf (processor);

    // Sets every even position to 1 and every odd one to 0, so each element of the captured array
    // can be told apart by its position.
    for (size_t i = 0; i < parameters.size(); ++i)
        parameters[i]->setValue (i % 2 == 0 ? 1.0f : 0.0f);

    // A host may store any number in a switch; the record keeps it as on.
    static_cast<juce::AudioProcessorParameter&> (*processor.lowerIsMSParam).setValue (0.25f);

    // makeJSONformat on slot 4's record reads the processor's current parameters, not the record's
    // stored values, and gives one double per position.
    const auto array = (*processor.loadedPresets)[3]->makeJSONformat();
    ASSERT_EQ (array.size(), 41);

    for (int i = 0; i < 41; ++i)
    {
        EXPECT_TRUE (array[i].isDouble());
        EXPECT_EQ ((double) array[i], (double) parameters[(size_t) i]->getValue());
    }

    EXPECT_EQ ((double) array[5], 0.25);

    auto& record = *(*processor.loadedPresets)[3];
    // resetPreset captures the current parameters into the record's fields. Position 0 was set to
    // 1 and position 1 to 0, and the 0.25 switch becomes true.
    record.resetPreset();
    EXPECT_EQ (record.upperTime, 1.0f);
    EXPECT_EQ (record.lowerTime, 0.0f);
    EXPECT_TRUE (record.lowerIsMS);

    NotificationLog log (processor);
    // Applying the captured record passes the switch to the host as 1.0, not 0.25.
    record.setPreset();

    for (const auto& [index, value] : log.notified)
    {
        if (index == processor.lowerIsMSParam->getParameterIndex())
        {
            EXPECT_EQ (value, 1.0f);
        }
    }
}

TEST_F (PresetRecord, FactoryFilesMatchTheHandWrittenGoldenFiles)
{
    AmbrelAudioProcessor processor;

    // Constructing the processor writes the factory files, and each must match its golden file
    // byte for byte.
    for (int slot = 1; slot <= 9; ++slot)
        EXPECT_EQ (bytesOf (factory (slot)), bytesOf (golden ("factory_presets_" + juce::String (slot) + ".kvndd")))
            << "slot " << slot;
}
