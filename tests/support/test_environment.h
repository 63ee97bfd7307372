// The environment every test executable runs in, however it is started
// (ctest, a debugger, a shell): a UTF-8 C locale and UTC, so texts and dates
// come out the same on every machine, and the sanitizers' options.
#pragma once

namespace kov::test {

// Sets LC_ALL, LANG and TZ; called first by the test mains.
void use_test_environment();

}  // namespace kov::test
