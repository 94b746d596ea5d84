#include <gtest/gtest.h>

#include "Base_ProgressScope.hxx"

using namespace morva;

TEST(Base_ProgressScopeTest, ChildStepsAdvanceTheParentWithinItsRange)
{
    Base_ProgressStatus status;
    int reports = 0;
    status.SetObserver([&](double) { ++reports; });
    {
        Base_ProgressScope outer(status, 30.0);
        {
            // A nested scope on the status takes what is left of the open one.
            Base_ProgressScope pages(status, -1.0);
            pages.SetRange(0, 3);
            for (int i = 0; i < 2; ++i) {
                Base_ProgressScope step(pages, 1.0);
            }
            EXPECT_NEAR(status.Value(), 20.0, 1e-9);
        }
        EXPECT_NEAR(status.Value(), 30.0, 1e-9);
    }
    EXPECT_NEAR(status.Value(), 30.0, 1e-9);
    {
        Base_ProgressScope rest(status, 70.0);
    }
    EXPECT_NEAR(status.Value(), 100.0, 1e-9);
    EXPECT_GE(reports, 3);
}

TEST(Base_ProgressScopeTest, CopiesOfAStatusShareCancelAndValue)
{
    Base_ProgressStatus a;
    Base_ProgressStatus b = a;
    EXPECT_FALSE(b.WasCanceled());
    a.Cancel();
    EXPECT_TRUE(b.WasCanceled());
    {
        Base_ProgressScope scope(b, 50.0);
    }
    EXPECT_NEAR(a.Value(), 50.0, 1e-9);
    Base_ProgressStatus fresh;
    EXPECT_FALSE(fresh.WasCanceled());
}

TEST(Base_ProgressScopeTest, WeightIsClampedToWhatIsLeft)
{
    Base_ProgressStatus status;
    {
        Base_ProgressScope scope(status);
        scope.SetRange(0, 10);
        scope.Increment(4);
        Base_ProgressScope child(scope, 100.0); // only 6 left
        child.SetRange(0, 2);
        child.Increment();
        EXPECT_NEAR(status.Value(), 70.0, 1e-9);
    }
    EXPECT_NEAR(status.Value(), 100.0, 1e-9);
}
