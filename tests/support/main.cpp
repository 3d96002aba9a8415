#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

// A test that means to cause a fault takes it off the count with Log::TakeFaultCount. Any other fault fails the test
// that logged it, by its name.
class FailOnFault : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(Log::TakeFaultCount(), 0) << "Faults were logged during this test; see above.";
    }
};

// Faults outside every test, as in a static's start or end, fail the run.
class FailOnStrayFault : public testing::Environment {
    void TearDown() override { EXPECT_EQ(Log::TakeFaultCount(), 0) << "Faults were logged outside the tests."; }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnFault);
    testing::AddGlobalTestEnvironment(new FailOnStrayFault);
    return RUN_ALL_TESTS();
}
