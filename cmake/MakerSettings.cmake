# The maker's addresses. Neutral placeholders by default; a release build sets the real ones:
#   cmake -DBRISVALE_VENDOR_DOMAIN=... -DBRISVALE_VERSION_URL=... ...
set (BRISVALE_VENDOR_DOMAIN "www.example.com" CACHE STRING "Maker's web domain (bare host name)")
set (BRISVALE_VENDOR_EMAIL "support@example.com" CACHE STRING "Maker's support e-mail address")
set (BRISVALE_HOME_URL "https://www.example.com/" CACHE STRING "Maker's home page")
set (BRISVALE_SUPPORT_URL "https://www.example.com/support" CACHE STRING "Maker's support page")
set (BRISVALE_PRODUCT_URL "https://www.example.com/brisvale" CACHE STRING "Product page opened by the update banner")
set (BRISVALE_MANUAL_URL "https://www.example.com/brisvale/manual" CACHE STRING "Manual page")
set (BRISVALE_VERSION_URL "https://www.example.com/brisvale/version.txt" CACHE STRING "Plain-text file holding the current version")

set (BRISVALE_MAKER_DEFINITIONS
    BRISVALE_HOME_URL="${BRISVALE_HOME_URL}"
    BRISVALE_SUPPORT_URL="${BRISVALE_SUPPORT_URL}"
    BRISVALE_PRODUCT_URL="${BRISVALE_PRODUCT_URL}"
    BRISVALE_MANUAL_URL="${BRISVALE_MANUAL_URL}"
    BRISVALE_VERSION_URL="${BRISVALE_VERSION_URL}")

if (APPLE)
    set (_default_vst3_dir "$ENV{HOME}/Library/Audio/Plug-Ins/VST3")
elseif (WIN32)
    set (_default_vst3_dir "$ENV{CommonProgramFiles}/VST3")
else()
    set (_default_vst3_dir "$ENV{HOME}/.vst3")
endif()

set (BRISVALE_VST3_INSTALL_DIR "${_default_vst3_dir}" CACHE PATH "Where install_vst3 puts the bundle")
