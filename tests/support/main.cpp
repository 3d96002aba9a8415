#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "support/test_owner.h"

#include <gtest/gtest.h>

namespace {

// A test that means to cause a fault takes it off the count with Log::TakeFaultCount. Any other fault fails the test
// that logged it, by its name.
class FailOnFault : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(Log::TakeFaultCount(), 0) << "Faults were logged during this test; see above.";
    }
};

// All the tests run in one process as well as each in its own, and in any order, so each leaves the engine as it
// found it: no node, routine, tween or handler of its own left, the clocks at 0, every static that a run fills and
// keeps forgotten (each registers that beside itself, see engine/core/run_statics.h), and only the content that was
// mounted before it. The video device stays open once a test has opened it, as a process opens it once.
class LeaveNothingBehind : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { mounted = Content::Mounted().size(); }
    void OnTestEnd(const testing::TestInfo&) override {
        EndTestOwner();
        RunStatics::Forget();
        Content::UnmountAllBut(mounted);
    }

    size_t mounted = 0;
};

// Faults outside every test, as in a static's start or end, fail the run.
class FailOnStrayFault : public testing::Environment {
    void TearDown() override { EXPECT_EQ(Log::TakeFaultCount(), 0) << "Faults were logged outside the tests."; }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnFault);
    // After the one before, so that its ends come first: a fault as a test is torn down fails that test.
    testing::UnitTest::GetInstance()->listeners().Append(new LeaveNothingBehind);
    testing::AddGlobalTestEnvironment(new FailOnStrayFault);
    return RUN_ALL_TESTS();
}
