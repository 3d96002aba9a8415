#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

// A test that means to cause a fault takes it off the count with Log::TakeFaultCount. Any other fault fails it.
class FailOnFault : public testing::Environment {
    void TearDown() override { EXPECT_EQ(Log::TakeFaultCount(), 0) << "Faults were logged; see above."; }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new FailOnFault);
    return RUN_ALL_TESTS();
}
