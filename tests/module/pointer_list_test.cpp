// The host-array lists of the driver, with the host's failures on request.
#include <gtest/gtest.h>

#include "driver/module/pointer_list.h"
#include "host/standin/standin_api.h"

namespace {

// The second field lets a test see that more than the first word of an element was copied.
struct Record {
    int a;
    int b;
};

class PointerListTest : public ::testing::Test {
protected:
    // A fault that a test requested but did not use up would otherwise hit the host calls of the
    // next test.
    void TearDown() override { ZovsClearFaults(); }
};

TEST_F(PointerListTest, AppendCopiesTheValueIntoANewCell)
{
    PointerList<Record> list;
    ASSERT_TRUE(list.Append({1, 2}));
    ASSERT_TRUE(list.Append({1, 2}));
    EXPECT_EQ(list.Count(), 2);
    // Equal values still get separate cells; the list does not merge duplicates.
    EXPECT_NE(list.Cell(0), list.Cell(1));
    EXPECT_EQ(list.Cell(1)->b, 2);
}

TEST_F(PointerListTest, AFailedGrowthLeavesTheListUnchanged)
{
    PointerList<int> list;
    ASSERT_TRUE(list.Append(7));
    void** items = list.Array().items;
    // Only the next growth fails. The last Append of this test succeeds without the fault being
    // cleared.
    ZovsFailCalls(kFaultGrowPointerArray, 0, 1);
    EXPECT_FALSE(list.Append(8));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Array().items, items);
    EXPECT_EQ(*list.Cell(0), 7);
    EXPECT_TRUE(list.Append(8));
}

TEST_F(PointerListTest, RemovingTheOnlyElementKeepsTheStorage)
{
    PointerList<int> list;
    ASSERT_TRUE(list.Append(1));
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 0);
    // Unlike Clear, removal down to zero elements does not free the array.
    EXPECT_NE(list.Array().items, nullptr);
    ASSERT_TRUE(list.Append(2));
    EXPECT_EQ(*list.Cell(0), 2);
}

TEST_F(PointerListTest, RemoveOutsideTheListDoesNothing)
{
    PointerList<int> list;
    list.RemoveAt(0);
    ASSERT_TRUE(list.Append(1));
    ASSERT_TRUE(list.Append(2));
    // -1 and 2 are the nearest indexes outside a list of two.
    list.RemoveAt(-1);
    list.RemoveAt(2);
    EXPECT_EQ(list.Count(), 2);
    list.RemoveAt(0);
    // Removing index 0 moved the later element down into its place.
    EXPECT_EQ(*list.Cell(0), 2);
}

TEST_F(PointerListTest, ClearReleasesTheStorageAndIsHarmlessTwice)
{
    PointerList<int> list;
    list.Clear();
    ASSERT_TRUE(list.Append(1));
    ZovsClearEvents();
    list.Clear();
    EXPECT_EQ(list.Array().items, nullptr);
    EXPECT_EQ(list.Array().count, 0);
    EXPECT_EQ(list.Array().capacity, 0);
    list.Clear();
    // The log was emptied before the first of these two Clear calls, so a single entry means that
    // the second freed nothing.
    ASSERT_EQ(ZovsEventCount(), 1);
    EXPECT_STREQ(ZovsEvent(0), "FreePointerArray");
}

}  // namespace
