# The maker's addresses. Neutral placeholders by default; a release build sets the real ones:
#   cmake -DBRISVALE_MAKER_SITE=https://www.kelvane.example -DBRISVALE_UPDATE_SERVER=https://www.kelvane.example ...
set (BRISVALE_VENDOR_DOMAIN "www.example.com" CACHE STRING "Maker's web domain (bare host name)")
set (BRISVALE_VENDOR_EMAIL "support@example.com" CACHE STRING "Maker's support e-mail address")
set (BRISVALE_MAKER_SITE "https://www.example.com" CACHE STRING "Maker's web site: scheme and host, no trailing slash")

# The server asked for the current version each time the editor opens. Empty: the editor asks
# nobody and the update banner stays empty, so a build sends nothing anywhere unless its maker
# configured a server here.
set (BRISVALE_UPDATE_SERVER "" CACHE STRING "Server of the update check: scheme and host, no trailing slash; empty turns the check off")

# The pages live at fixed paths of the maker's site. Plain variables, not cache entries, so an
# older build folder's cached addresses cannot override them.
set (BRISVALE_HOME_URL "${BRISVALE_MAKER_SITE}/")
set (BRISVALE_SUPPORT_URL "${BRISVALE_MAKER_SITE}/support/")
set (BRISVALE_PRODUCT_URL "${BRISVALE_MAKER_SITE}/product/brisvale/")
set (BRISVALE_MANUAL_URL "${BRISVALE_MAKER_SITE}/brisvale/brisvale_manual.pdf")

if (BRISVALE_UPDATE_SERVER STREQUAL "")
    set (BRISVALE_VERSION_URL "")
else()
    set (BRISVALE_VERSION_URL "${BRISVALE_UPDATE_SERVER}/brisvale/actual_version.txt")
endif()

set (BRISVALE_MAKER_DEFINITIONS
    BRISVALE_HOME_URL="${BRISVALE_HOME_URL}"
    BRISVALE_SUPPORT_URL="${BRISVALE_SUPPORT_URL}"
    BRISVALE_PRODUCT_URL="${BRISVALE_PRODUCT_URL}"
    BRISVALE_MANUAL_URL="${BRISVALE_MANUAL_URL}"
    BRISVALE_VERSION_URL="${BRISVALE_VERSION_URL}"
    BRISVALE_MAKER_EMAIL="${BRISVALE_VENDOR_EMAIL}"
    BRISVALE_MAKER_DOMAIN="${BRISVALE_VENDOR_DOMAIN}")

if (APPLE)
    set (_default_vst3_dir "$ENV{HOME}/Library/Audio/Plug-Ins/VST3")
elseif (WIN32)
    set (_default_vst3_dir "$ENV{CommonProgramFiles}/VST3")
else()
    set (_default_vst3_dir "$ENV{HOME}/.vst3")
endif()

set (BRISVALE_VST3_INSTALL_DIR "${_default_vst3_dir}" CACHE PATH "Where install_vst3 puts the bundle")
