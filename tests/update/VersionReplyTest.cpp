/*
 * Pins the rules of VersionReply: which status and body announce a version newer than 1.0.0, how
 * two version strings compare, and that the build's own version string is a valid version.
 */
#include "update/VersionReply.h"

#include <gtest/gtest.h>

namespace
{
    // Copies the std::string's bytes with their size, so embedded NUL characters reach the parser.
    juce::MemoryBlock bytes (const std::string& text)
    {
        return juce::MemoryBlock (text.data(), text.size());
    }
}

TEST (VersionReply, OnlyAHigherPlainVersionWithStatus200Announces)
{
    struct Case
    {
        int status;
        std::string body;
        bool announces;
    };

    // A version padded with blanks to exactly the most the check reads, and one byte beyond it.
    const std::string fullBody = "1.0.1" + std::string (VersionReply::maxBodyBytes - 5, ' ');

    // Surrounding blanks and line breaks are trimmed. Anything else beside digit groups and single
    // dots refuses the body: a leading v, a suffix, a second line, a NUL or an empty group. Only
    // status 200 counts; a redirect is refused too.
    const Case cases[] = {
        { 200, "1.0.1", true },
        { 200, "1.1", true },
        { 200, "2", true },
        { 200, "1.0.10", true },
        { 200, " \t1.0.1\r\n", true },
        { 200, "1.0.0", false },
        { 200, "1.0.0\n", false },
        { 200, "1.0", false },
        { 200, "01.00.00", false },
        { 200, "0.9.0", false },
        { 200, "0.99.99", false },
        { 200, "", false },
        { 200, "\n", false },
        { 404, "1.0.1", false },
        { 500, "1.0.1", false },
        { 301, "1.0.1", false },
        { 200, "<html><body>Not found</body></html>", false },
        { 200, "1.0.1 beta", false },
        { 200, "v1.0.1", false },
        { 200, "1..1", false },
        { 200, ".1.0", false },
        { 200, "1.0.", false },
        { 200, "1.0.1\n1.0.2", false },
        { 200, std::string ("1.0.1\0", 6), false },
        { 200, std::string ("1.0\0.1", 6), false },
        { 200, fullBody, true },
        { 200, fullBody + " ", false },
        { 200, "1." + std::string (40, '1'), false },
        { 200, "99999999999999999999.0", true },
    };

    for (const auto& c : cases)
        EXPECT_EQ (VersionReply::announcesNewerVersion (c.status, bytes (c.body), "1.0.0"), c.announces)
            << "status " << c.status << ", body \"" << c.body.substr (0, 40) << "\" (" << c.body.size() << " bytes)";
}

TEST (VersionReply, VersionsCompareGroupByGroupAsNumbers)
{
    struct Case
    {
        const char* a;
        const char* b;
        int order;
    };

    // Missing groups count as zero and leading zeros are ignored. Groups compare as whole numbers,
    // so 10 beats 9, and numbers beyond 64 bits still compare correctly.
    const Case cases[] = {
        { "1.0.0", "1.0.0", 0 },
        { "1.0", "1.0.0", 0 },
        { "1.0.0.0", "1", 0 },
        { "007.1", "7.1", 0 },
        { "1.10", "1.9", 1 },
        { "1.9", "1.10", -1 },
        { "2", "1.99.99", 1 },
        { "1.0.0.1", "1.0.0", 1 },
        { "0.9.0", "1.0.0", -1 },
        { "10.0", "9.99", 1 },
        { "123456789012345678901", "123456789012345678900", 1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (VersionReply::compareVersions (c.a, c.b), c.order) << c.a << " against " << c.b;
}

TEST (VersionReply, OurOwnVersionIsAVersionNumber)
{
    // The update tests use 1.0.0 as the running version, so the build string must match it.
    EXPECT_TRUE (VersionReply::isVersionNumber (BRISVALE_VERSION_STRING));
    EXPECT_EQ (juce::String (BRISVALE_VERSION_STRING), "1.0.0");
}
