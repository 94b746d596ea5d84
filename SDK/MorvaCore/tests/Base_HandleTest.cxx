#include <gtest/gtest.h>

#include "Base_HandledObject.hxx"

using namespace morva;

namespace {

struct Probe : Base_HandledObject
{
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

} // namespace

TEST(Base_HandleTest, LastReleaseDeletesOnce)
{
    int deaths = 0;
    {
        Base_Handle<Probe> a = Base_MakeHandled<Probe>(&deaths);
        EXPECT_EQ(a->RefCount(), 1u);
        Base_Handle<Probe> b = a;
        EXPECT_EQ(a->RefCount(), 2u);
        Base_Handle<Base_HandledObject> c = b;
        b.reset();
        EXPECT_EQ(a->RefCount(), 2u);
        a.reset();
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}
