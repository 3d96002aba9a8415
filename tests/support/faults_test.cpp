#include "engine/core/log.h"

#include <gtest/gtest.h>

// These two fail on purpose, and so run only from their own check in tests/CMakeLists.txt: a fault
// fails the test that logged it, by name, and the next test starts clean.
TEST(Faults, ALoggedFaultFailsItsTest) {
    Log::Fault("A fault that this test logs on purpose");
}

TEST(Faults, TheNextTestStartsClean) {
    SUCCEED();
}
