/*
 * Constants a host should read back from the module's factory: vendor and plug-in names, version
 * strings, sub-category, factory flags, and the 16-byte IDs of the audio component and its
 * controller.
 */
#pragma once

// How the plug-in names itself to a host.
namespace ExpectedIdentity
{
    constexpr const char* vendor = "Kelvane Studio Ltd.";
    constexpr const char* pluginName = "Kelvane Studio Brisvale";
    constexpr const char* version = "1.0.0";
    constexpr const char* sdkVersion = "VST 3.7.2";
    constexpr const char* subCategories = "Fx";
    constexpr int factoryFlags = 16; // strings are Unicode

    constexpr unsigned char componentClassId[16] { 0xAB, 0xCD, 0xEF, 0x01, 0x91, 0x82, 0xFA, 0xEB,
                                                   0x4D, 0x61, 0x6E, 0x75, 0x48, 0x70, 0x77, 0x6F };
    constexpr unsigned char controllerClassId[16] { 0xAB, 0xCD, 0xEF, 0x01, 0x12, 0x34, 0xAB, 0xCD,
                                                    0x4D, 0x61, 0x6E, 0x75, 0x48, 0x70, 0x77, 0x6F };
}
