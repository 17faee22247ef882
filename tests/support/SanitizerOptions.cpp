// The sanitizer pass's options, built into the unit tests of a sanitizer build, so that each test
// case that ctest starts on its own, and a run by hand, reports as the pass expects. They are set
// in cmake/BrisvaleTargets.cmake; an environment variable of the same name still overrides them.

extern "C" const char* __asan_default_options()
{
    return BRISVALE_ASAN_OPTIONS;
}

extern "C" const char* __ubsan_default_options()
{
    return BRISVALE_UBSAN_OPTIONS;
}

extern "C" const char* __tsan_default_options()
{
    return BRISVALE_TSAN_OPTIONS;
}
