#include "testutil.h"

TEST(Smoke, Builds) { EXPECT_TRUE(Application != nullptr); }
