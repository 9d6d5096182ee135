/*
 * Pins PtrList, a singly linked list of pointers it does not own, with a head, a tail and a count,
 * and OwnedList, which also deletes its items. Walking uses a node cursor taken from Head, which
 * Next advances. Clear frees the nodes and resets the head and tail.
 */
#include <gtest/gtest.h>

#include "render/PtrList.h"

using ostrel::OwnedList;
using ostrel::PtrList;

TEST(PtrList, AppendKeepsOrderAndEnds)
{
    int a = 1, b = 2, c = 3;
    PtrList<int> list;
    list.Append(&a);
    // With one item, the head and the tail are the same node.
    EXPECT_EQ(list.Head(), list.Tail());
    list.Append(&b);
    list.Append(&c);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Tail()->next, nullptr);
    EXPECT_EQ(list.At(0), &a);
    EXPECT_EQ(list.At(2), &c);
    // Indexes outside 0 to Count() - 1 give nullptr rather than failing.
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.At(3), nullptr);
}

TEST(PtrList, NextWalksFromHeadToTail)
{
    int a = 1, b = 2;
    PtrList<int> list;
    list.Append(&a);
    list.Append(nullptr);  // null items are stored like any other
    list.Append(&b);
    auto* pos = list.Head();
    EXPECT_EQ(list.Next(pos), &a);
    // A stored null comes back as nullptr while pos is still set, so the end of a walk is shown by
    // pos becoming null, not by the returned item.
    EXPECT_EQ(list.Next(pos), nullptr);
    EXPECT_EQ(list.Next(pos), &b);
    EXPECT_EQ(pos, nullptr);
}

TEST(PtrList, ClearFreesNodesNotItems)
{
    int items[3] = {7, 8, 9};
    PtrList<int> list;
    list.Clear();  // empty: nothing happens
    EXPECT_EQ(list.Count(), 0);
    for (int& i : items)
        list.Append(&i);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.Tail(), nullptr);
    // The items themselves are left untouched.
    EXPECT_EQ(items[1], 8);
}

TEST(PtrList, AppendAllCopiesInOrderAndLeavesTheOther)
{
    int a = 1, b = 2;
    PtrList<int> list, other, empty;
    list.Append(&a);
    list.AppendAll(empty);
    EXPECT_EQ(list.Count(), 1);
    other.Append(&b);
    other.Append(&a);
    list.AppendAll(other);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(1), &b);
    // The source list keeps its own nodes.
    EXPECT_EQ(other.Count(), 2);
}

TEST(PtrList, SetAtReplacesOnlyExistingSlots)
{
    int a = 1, b = 2;
    PtrList<int> list;
    // An empty list has no slot to replace, so SetAt returns false and does not append.
    EXPECT_FALSE(list.SetAt(0, &a));
    list.Append(nullptr);
    EXPECT_TRUE(list.SetAt(0, &b));
    EXPECT_EQ(list.At(0), &b);
}

namespace {
// Its constructor and destructor move a shared counter, so the counter always equals the number of
// live instances.
struct Counted {
    explicit Counted(int& n) : live(n) { ++live; }
    ~Counted() { --live; }
    int& live;
};
}  // namespace

TEST(OwnedList, DeletesItsItems)
{
    int live = 0;
    {
        OwnedList<Counted> list;
        list.Append(new Counted(live));
        list.Append(new Counted(live));
        EXPECT_EQ(live, 2);
        list.Clear();
        EXPECT_EQ(live, 0);
        // This item stays in the list for the destructor to delete at the end of the scope, which
        // the check below proves.
        list.Append(new Counted(live));
    }
    EXPECT_EQ(live, 0);
}
