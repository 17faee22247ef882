# Helpers shared by the plug-in, the tests and the tools.

set (BRISVALE_WARNING_FLAGS -Wall -Wextra)

# Our own files get strict warnings; JUCE's sources in the same targets do not.
function (brisvale_own_sources)
    set_source_files_properties (${ARGN} PROPERTIES COMPILE_OPTIONS "${BRISVALE_WARNING_FLAGS}")
endfunction()

# JUCE's headers are included as system headers, so their warnings stay out of our builds.
function (brisvale_mark_juce_headers_as_system target)
    target_include_directories (${target} SYSTEM PRIVATE "${JUCE_MODULES_DIR}")
endfunction()

# Debian's JUCE repack drops the bundled codecs and zlib and expects the system's.
function (brisvale_link_system_codecs target)
    if (NOT EXISTS "${JUCE_MODULES_DIR}/juce_audio_formats/codecs/flac")
        find_package (PkgConfig REQUIRED)
        pkg_check_modules (BRISVALE_FLAC REQUIRED IMPORTED_TARGET flac)
        pkg_check_modules (BRISVALE_ZLIB REQUIRED IMPORTED_TARGET zlib)
        target_link_libraries (${target} PRIVATE PkgConfig::BRISVALE_FLAC PkgConfig::BRISVALE_ZLIB)
    endif()
endfunction()

# The reverbs' convolutions use FFTW's single-precision transforms where pkg-config finds fftw3f
# (Debian: libfftw3-dev) and the linker can wrap symbols; elsewhere the framework's FFT serves,
# which on macOS is the system's vDSP and otherwise the framework's own code. The framework's
# FFTW calls are linked to processor/FftwTransforms.cpp, whose plans never allocate while they
# run (see there). BRISVALE_FFT names the choice for the build log.
set (BRISVALE_WRAPPED_FFTW_CALLS plan_dft_1d plan_dft_r2c_1d plan_dft_c2r_1d destroy_plan
                                 execute_dft execute_dft_r2c execute_dft_c2r)

function (brisvale_use_fftw target)
    set (BRISVALE_FFT "the framework's FFT" PARENT_SCOPE)
    set (BRISVALE_FFT_IS_FFTW FALSE PARENT_SCOPE)

    if (APPLE OR MSVC OR NOT BRISVALE_USE_FFTW)
        return()
    endif()

    find_package (PkgConfig QUIET)

    if (PKG_CONFIG_FOUND)
        pkg_check_modules (BRISVALE_FFTW3F QUIET IMPORTED_TARGET fftw3f)
    endif()

    if (NOT BRISVALE_FFTW3F_FOUND)
        return()
    endif()

    set (_adapter "${PROJECT_SOURCE_DIR}/processor/FftwTransforms.cpp")
    target_sources (${target} PRIVATE "${_adapter}")
    brisvale_own_sources ("${_adapter}")
    target_compile_definitions (${target} PRIVATE JUCE_DSP_USE_STATIC_FFTW=1)
    target_link_libraries (${target} PRIVATE PkgConfig::BRISVALE_FFTW3F)

    # Whatever links the shared code (the plug-in, the tests, the benchmarks) links these too.
    foreach (_call IN LISTS BRISVALE_WRAPPED_FFTW_CALLS)
        target_link_options (${target} INTERFACE "LINKER:--wrap=fftwf_${_call}")
    endforeach()

    set (BRISVALE_FFT "FFTW (fftw3f ${BRISVALE_FFTW3F_VERSION})" PARENT_SCOPE)
    set (BRISVALE_FFT_IS_FFTW TRUE PARENT_SCOPE)
endfunction()

# Embedded resources: whatever resources/ holds of impulse responses, fonts and images.
function (brisvale_add_resources target)
    file (GLOB_RECURSE _resources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/resources/*.wav"
        "${PROJECT_SOURCE_DIR}/resources/*.flac"
        "${PROJECT_SOURCE_DIR}/resources/*.ttf"
        "${PROJECT_SOURCE_DIR}/resources/*.png"
        "${PROJECT_SOURCE_DIR}/resources/*.svg")
    list (FILTER _resources EXCLUDE REGEX "/resources/previews/")

    if (_resources)
        juce_add_binary_data (BrisvaleResources NAMESPACE BinaryData HEADER_NAME BinaryData.h SOURCES ${_resources})

        # JUCE re-embeds only when the list of files changes; depend on their contents as well, so
        # a regenerated picture or response reaches the next incremental build.
        add_custom_command (OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_BrisvaleResources/JuceLibraryCode/BinaryData1.cpp"
            APPEND DEPENDS ${_resources})
        set_target_properties (BrisvaleResources PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_link_libraries (${target} PRIVATE BrisvaleResources)
        target_compile_definitions (${target} PUBLIC BRISVALE_HAS_RESOURCES=1)
    endif()
endfunction()

# A test or tool that uses the plug-in's code links the shared-code library, which already
# holds the compiled JUCE modules, and sees the same headers and definitions.
function (brisvale_link_shared_code target)
    target_include_directories (${target} PRIVATE $<TARGET_PROPERTY:Brisvale,INCLUDE_DIRECTORIES>)
    target_compile_definitions (${target} PRIVATE $<TARGET_PROPERTY:Brisvale,COMPILE_DEFINITIONS>)
    target_link_libraries (${target} PRIVATE Brisvale)
    brisvale_mark_juce_headers_as_system (${target})
endfunction()

# What the sanitizer pass asks of the sanitizers: every report stops the test, with its stack, except
# the framework's own listed in tests/sanitizers/ (ubsan.supp, and tsan.supp for a thread-sanitizer build).
set (BRISVALE_UBSAN_OPTIONS "halt_on_error=1:print_stacktrace=1:suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/ubsan.supp")
set (BRISVALE_ASAN_OPTIONS "abort_on_error=0:detect_leaks=1:strict_init_order=1")
# ThreadSanitizer keeps the most history it can (history_size=7): a suppression names the function
# of a racing access, and an older access whose stack it has lost can match no rule.
set (BRISVALE_TSAN_OPTIONS "halt_on_error=0:second_deadlock_stack=1:history_size=7:suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/tsan.supp")

# In a sanitizer build, the tests that the sanitizer pass runs (label "sanitize"), with the options
# above in their environment.
function (brisvale_sanitizer_tests)
    if (NOT BRISVALE_SANITIZE)
        return()
    endif()

    set_tests_properties (${ARGN} PROPERTIES LABELS sanitize
        ENVIRONMENT "UBSAN_OPTIONS=${BRISVALE_UBSAN_OPTIONS};ASAN_OPTIONS=${BRISVALE_ASAN_OPTIONS};TSAN_OPTIONS=${BRISVALE_TSAN_OPTIONS}")
endfunction()

# A GoogleTest program whose cases become ctest tests of their own (prefix "<name>."), so that a
# failure names its case and ctest -j runs them side by side. The cases are listed when ctest
# starts rather than after every build, with time for a sanitized program to start on a busy
# machine. In a sanitizer build the cases carry the label "sanitize" and the program the options
# above as its own defaults (one property value per case cannot hold the three variables).
function (brisvale_discover_gtest_cases target name)
    set (_label unit)

    if (BRISVALE_SANITIZE)
        set (_label sanitize)
        set (_options "${PROJECT_SOURCE_DIR}/tests/support/SanitizerOptions.cpp")
        target_sources (${target} PRIVATE "${_options}")
        brisvale_own_sources ("${_options}")
        target_compile_definitions (${target} PRIVATE
            BRISVALE_UBSAN_OPTIONS="${BRISVALE_UBSAN_OPTIONS}"
            BRISVALE_ASAN_OPTIONS="${BRISVALE_ASAN_OPTIONS}"
            BRISVALE_TSAN_OPTIONS="${BRISVALE_TSAN_OPTIONS}")
    endif()

    # Cases keep their index or generated name: a parameter printed as raw bytes (pointers and
    # padding among them) would make names that differ from one build to the next.
    gtest_discover_tests (${target}
        TEST_PREFIX "${name}."
        NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        PROPERTIES LABELS ${_label} TIMEOUT 600)
endfunction()
