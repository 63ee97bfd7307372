#include "support/test_environment.h"

#include <cstdlib>
#include <ctime>

// The sanitizers read their options from these hooks before main; a test
// run with a variable of its own (ASAN_OPTIONS=...) still overrides them.
// Without the sanitizers they are plain unused functions.
extern "C" {
const char* __asan_default_options();
const char* __lsan_default_options();
const char* __ubsan_default_options();

const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0:halt_on_error=1"; }
// Leaks inside system libraries that the Qt platform layer loads are listed
// in the suppression file; leaks of the program's own code are reported.
const char* __lsan_default_options() { return "suppressions=" KOV_LSAN_SUPPRESSIONS ":print_suppressions=0"; }
// Undefined behaviour fails the test that meets it.
const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
}

namespace kov::test {

void use_test_environment() {
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("LANG", "C.UTF-8", 1);
  setenv("TZ", "UTC", 1);
  tzset();
}

}  // namespace kov::test
