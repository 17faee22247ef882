/*
 * Product builds always ask the address from the build setting.
 */
#include "VersionFileAddress.h"

juce::String versionFileAddress()
{
    return BRISVALE_VERSION_URL;
}
