#pragma once

// The maker's pages and contact lines, fixed when the plug-in is built (cmake/MakerSettings.cmake).
namespace MakerAddresses
{
    constexpr const char* homePage = BRISVALE_HOME_URL;
    constexpr const char* supportPage = BRISVALE_SUPPORT_URL;
    constexpr const char* manual = BRISVALE_MANUAL_URL;
    constexpr const char* productPage = BRISVALE_PRODUCT_URL;
    constexpr const char* supportEmail = BRISVALE_MAKER_EMAIL;
    constexpr const char* webDomain = BRISVALE_MAKER_DOMAIN;
}
