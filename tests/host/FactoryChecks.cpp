// Checks that talk to the module's factory directly, before the framework's hosting has
// touched the module. They must run first: the reference counts they read assume that
// nobody else holds the factory.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedIdentity.h"
#include "RawModule.h"

#include <cstring>

using namespace Steinberg;

namespace
{
    using namespace ExpectedIdentity;

    // Pairs a 16-byte class ID with the category string its record must carry.
    struct ExpectedClass
    {
        const unsigned char* id;
        const char* category;
    };

    // Entry i is compared with the factory's class i, so the audio module class must come first.
    const ExpectedClass expectedClasses[] { { componentClassId, "Audio Module Class" },
                                            { controllerClassId, "Component Controller Class" } };

    PClassInfo2 makeExpectedInfo2 (const ExpectedClass& expected)
    {
        TUID id;
        std::memcpy (id, expected.id, sizeof (TUID));
        // Every expected record has the same name, vendor, versions and sub-categories; only the
        // ID and category differ, and the class flags are 0.
        return PClassInfo2 (id, PClassInfo::kManyInstances, expected.category, pluginName, 0, subCategories, vendor, version,
                            sdkVersion);
    }

    // The Unicode record as the SDK fills it from the 8-bit one: zeros after every string.
    PClassInfoW makeExpectedInfoW (const PClassInfo2& info2)
    {
        PClassInfoW result;
        // The whole record starts zeroed, so every byte the copies below do not write is 0 in the
        // byte comparison.
        std::memset (static_cast<void*> (&result), 0, sizeof (result));

        // Widens each 8-bit character through unsigned char, so bytes above 0x7f do not
        // sign-extend; it writes no terminator and relies on the zeroed record for it.
        const auto copy16 = [] (char16* destination, const char8* source)
        {
            for (size_t i = 0; source[i] != 0; ++i)
                destination[i] = static_cast<char16> (static_cast<unsigned char> (source[i]));
        };

        std::memcpy (result.cid, info2.cid, sizeof (TUID));
        result.cardinality = info2.cardinality;
        // Category and sub-categories stay 8-bit in the Unicode record and are copied as whole
        // arrays.
        std::memcpy (result.category, info2.category, sizeof (result.category));
        copy16 (result.name, info2.name);
        result.classFlags = info2.classFlags;
        std::memcpy (result.subCategories, info2.subCategories, sizeof (result.subCategories));
        copy16 (result.vendor, info2.vendor);
        copy16 (result.version, info2.version);
        copy16 (result.sdkVersion, info2.sdkVersion);
        return result;
    }

    juce::String hexOf (const void* data, size_t size)
    {
        // With a group size of 1, the hex text has a space between bytes, which keeps long IDs
        // readable in failure messages.
        return juce::String::toHexString (data, (int) size, 1).toUpperCase();
    }

    juce::String text16 (const char16* text)
    {
        return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text)));
    }

    // Field by field first, so a failure says what differs; then every byte of the record.
    void checkInfo2 (CheckContext& context, const PClassInfo2& actual, const PClassInfo2& expected, const juce::String& what)
    {
        // IDs are compared as hex text, so a failure shows both values.
        context.expectEquals (hexOf (actual.cid, sizeof (TUID)), hexOf (expected.cid, sizeof (TUID)), what + " class ID");
        context.expectEquals (actual.cardinality, expected.cardinality, what + " cardinality");
        context.expectEquals (juce::String (actual.category), juce::String (expected.category), what + " category");
        context.expectEquals (juce::String (actual.name), juce::String (expected.name), what + " name");
        context.expectEquals (actual.classFlags, expected.classFlags, what + " class flags");
        context.expectEquals (juce::String (actual.subCategories), juce::String (expected.subCategories),
                              what + " sub-categories");
        context.expectEquals (juce::String (actual.vendor), juce::String (expected.vendor), what + " vendor");
        context.expectEquals (juce::String (actual.version), juce::String (expected.version), what + " version");
        context.expectEquals (juce::String (actual.sdkVersion), juce::String (expected.sdkVersion), what + " SDK version");
        // Also catches differences after a string's terminator, which the text comparisons above
        // cannot see.
        context.expect (std::memcmp (&actual, &expected, sizeof (PClassInfo2)) == 0, what + " PClassInfo2 differs byte for byte");
    }
}

void checkModuleExports (CheckContext& context)
{
    const auto moduleFile = context.getModuleFile();
    context.expect (moduleFile.existsAsFile(), "no binary at " + moduleFile.getFullPathName());

    auto& module = context.getRawModule();
    context.expect (module.isLoaded(), "the module does not load: " + module.getError());

    // A module missing any of these three symbols fails the check for that name.
    for (auto* name : { "GetPluginFactory", "ModuleEntry", "ModuleExit" })
        context.expect (module.find (name) != nullptr, juce::String ("the module does not export ") + name);
}

void checkFactorySingleton (CheckContext& context)
{
    auto entry = context.getRawModule().getFactoryEntry();

    // Returning the expect call reports the failure and ends the check in one statement.
    if (entry == nullptr)
        return context.expect (false, "no GetPluginFactory");

    auto* first = entry();
    context.expect (first != nullptr, "GetPluginFactory returned nothing");

    if (first == nullptr)
        return;

    // addRef answers the new count; taking it back at once leaves the count as it was.
    const auto countAfterFirst = first->addRef() - 1;
    first->release();

    // A second call must return the same object and hold one more reference.
    auto* second = entry();
    context.expect (second == first, "a second GetPluginFactory returned another factory");

    const auto countAfterSecond = first->addRef() - 1;
    first->release();

    // Worked through: after the first call the count is 1, so addRef answers 2 and countAfterFirst
    // is 1; after the second it answers 3, giving 2.
    context.expectEquals ((int) countAfterFirst, 1, "reference count after the first call");
    context.expectEquals ((int) countAfterSecond, 2, "reference count after the second call");

    // These two releases take back the references of the two GetPluginFactory calls.
    if (second != nullptr)
        second->release();

    first->release();
}

void checkFactoryInfo (CheckContext& context)
{
    auto factory = context.getRawModule().getFactory();

    if (factory == nullptr)
        return context.expect (false, "no factory");

    PFactoryInfo actual;
    std::memset (static_cast<void*> (&actual), 0xee, sizeof (actual)); // no stale zeros to hide a short copy
    context.expect (factory->getFactoryInfo (&actual) == kResultOk, "getFactoryInfo failed");

    const PFactoryInfo expected (vendor, BRISVALE_EXPECTED_VENDOR_URL, BRISVALE_EXPECTED_VENDOR_EMAIL, factoryFlags);

    context.expectEquals (juce::String (actual.vendor), juce::String (expected.vendor), "factory vendor");
    context.expectEquals (juce::String (actual.url), juce::String (expected.url), "factory url");
    context.expectEquals (juce::String (actual.email), juce::String (expected.email), "factory e-mail");
    context.expectEquals (actual.flags, expected.flags, "factory flags");
    // Empty strings on both sides would pass the comparisons above, so emptiness is checked on its
    // own.
    context.expect (actual.url[0] != 0 && actual.email[0] != 0, "factory url or e-mail is empty");
    // Because of the 0xee fill, any byte the factory leaves unwritten differs from the expected
    // record here.
    context.expect (std::memcmp (&actual, &expected, sizeof (PFactoryInfo)) == 0, "PFactoryInfo differs byte for byte");
}

void checkFactoryClasses (CheckContext& context)
{
    auto factory = context.getRawModule().getFactory();

    if (factory == nullptr)
        return context.expect (false, "no factory");

    const int numExpected = (int) std::size (expectedClasses);
    // The loop below still runs over the classes both sides have, so a wrong count does not stop
    // the per-class checks.
    context.expectEquals ((int) factory->countClasses(), numExpected, "number of classes");

    IPluginFactory2* factory2 = nullptr;
    IPluginFactory3* factory3 = nullptr;
    // A successful queryInterface adds a reference under the FUnknown rules, which the releases at
    // the end take back.
    context.expect (factory->queryInterface (IPluginFactory2::iid.toTUID(), reinterpret_cast<void**> (&factory2)) == kResultOk,
                    "the factory is no IPluginFactory2");
    context.expect (factory->queryInterface (IPluginFactory3::iid.toTUID(), reinterpret_cast<void**> (&factory3)) == kResultOk,
                    "the factory is no IPluginFactory3");

    // Runs over the smaller of the expected and reported counts, so expectedClasses is never
    // indexed past its end.
    for (int i = 0; i < juce::jmin (numExpected, (int) factory->countClasses()); ++i)
    {
        const auto what = "class " + juce::String (i);
        const auto expected = makeExpectedInfo2 (expectedClasses[i]);

        // The oldest record carries only the ID, cardinality, category and name, so only those are
        // compared.
        PClassInfo info;
        context.expect (factory->getClassInfo (i, &info) == kResultOk, what + ": getClassInfo failed");
        context.expectEquals (hexOf (info.cid, sizeof (TUID)), hexOf (expected.cid, sizeof (TUID)),
                              what + " PClassInfo class ID");
        context.expectEquals (info.cardinality, expected.cardinality, what + " PClassInfo cardinality");
        context.expectEquals (juce::String (info.category), juce::String (expected.category), what + " PClassInfo category");
        context.expectEquals (juce::String (info.name), juce::String (expected.name), what + " PClassInfo name");

        // Without the newer interfaces, their records are skipped, and only the failed
        // queryInterface above reports it.
        if (factory2 != nullptr)
        {
            PClassInfo2 info2;
            context.expect (factory2->getClassInfo2 (i, &info2) == kResultOk, what + ": getClassInfo2 failed");
            checkInfo2 (context, info2, expected, what);
        }

        if (factory3 != nullptr)
        {
            const auto expectedW = makeExpectedInfoW (expected);

            PClassInfoW infoW;
            context.expect (factory3->getClassInfoUnicode (i, &infoW) == kResultOk, what + ": getClassInfoUnicode failed");
            // The strings are compared as text first, so a failure names the field before the byte
            // comparison below.
            context.expectEquals (text16 (infoW.name), juce::String (pluginName), what + " unicode name");
            context.expectEquals (text16 (infoW.vendor), juce::String (vendor), what + " unicode vendor");
            context.expectEquals (text16 (infoW.version), juce::String (version), what + " unicode version");
            context.expectEquals (text16 (infoW.sdkVersion), juce::String (sdkVersion), what + " unicode SDK version");
            // This passes only if the factory leaves zeros after every string, as
            // makeExpectedInfoW does.
            context.expect (std::memcmp (&infoW, &expectedW, sizeof (PClassInfoW)) == 0,
                            what + " PClassInfoW differs byte for byte");
        }
    }

    // Releases only the interfaces queryInterface handed out.
    if (factory2 != nullptr)
        factory2->release();

    if (factory3 != nullptr)
        factory3->release();
}
