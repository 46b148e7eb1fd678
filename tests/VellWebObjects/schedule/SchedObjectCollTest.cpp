// The schedule item and its collection: positions, keys, failures, shared items and revisions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "VellWebObjects/schedule/SchedObjectColl.h"
#include "errors/AutomationError.h"

namespace vell {
namespace {

using Error = std::pair<int32_t, std::string>;

// Runs the call and returns the AutomationError it throws as number and description, or {0, "no
// error"} when it returns normally.
Error ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AutomationError& error) {
        return {error.Number(), error.Description()};
    }
    return {0, "no error"};
}

// Lists the descriptions in position order, dereferencing each held item pointer.
std::vector<std::string> DescriptionsOf(const SchedObjectColl& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item->Description());
    return out;
}

// The three failures the collection reports, each in the form ErrorOf builds.
const Error kOutOfRange{9, "Subscript out of range"};
const Error kInvalidCall{5, "Invalid procedure call or argument"};
const Error kDuplicateKey{457, "This key is already associated with an element of this collection"};

// Every fixture test starts from positions 1 to 3 holding one, two and three, with keys k1 and k3;
// two has no key.
class SchedObjectCollTest : public ::testing::Test {
protected:
    void SetUp() override {
        items.Add(DATE{1}, DATE{1.5}, "one", "k1");
        items.Add(DATE{2}, DATE{2.5}, "two");
        items.Add(DATE{3}, DATE{3.5}, "three", "k3");
    }

    SchedObjectColl items;
};

TEST(SchedObjectTest, NewItemAndEmptyCollection) {
    const SchedObject item;
    EXPECT_EQ(item.DateStart(), DATE{0});
    EXPECT_EQ(item.DateEnd(), DATE{0});
    EXPECT_EQ(item.Description(), "");
    const SchedObjectColl empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.begin(), empty.end());
}

// Only the start's day counts. Negative serials keep their fraction counting forward from that
// day's midnight, so -1.25 and -1.75 are both day -1 (29 December 1899), while -0.25 and 0.25 are
// both day 0 at 06:00.
TEST(SchedObjectTest, IsDateOnComparesTheCalendarDayOfTheStart) {
    const double march14 = 36233, march15 = 36234;
    struct Case {
        double start, compare;
        bool on;
    };
    const Case cases[] = {
        {march14 + 23.5 / 24, march14, true},  // 23:30 on 14 March, any time that day
        {march14 + 23.5 / 24, march14 + 0.999, true},
        {march14 + 23.5 / 24, march15 + 0.5 / 24, false},  // its end day does not count
        {march15 + 8.0 / 24, march15 + 18.75 / 24, true},
        {-1.25, -1.75, true},  // both on 29 December 1899
        {-1.25, -0.5, false},  // -0.5 is 30 December 1899, 12:00
        {0.25, -0.25, true},
    };
    for (const Case& c : cases) {
        SchedObject item;
        item.SetDateStart(DATE{c.start});
        item.SetDateEnd(DATE{c.compare});  // never consulted
        EXPECT_EQ(item.IsDateOn(DATE{c.compare}), c.on) << c.start << " vs " << c.compare;
    }
}

// Positions are 1-based and close up on removal: after Remove(1), two sits at 1 and three at 2,
// and the key k3 still reaches the same object as position 2.
TEST_F(SchedObjectCollTest, PositionsFollowAddAndCloseUpOnRemove) {
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item(2)->Description(), "two");
    items.Remove(1);
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(1)->Description(), "two");
    EXPECT_EQ(items.Item("k3"), items.Item(2));
    items.Remove("k3");
    EXPECT_EQ(DescriptionsOf(items), std::vector<std::string>{"two"});
}

// Keys are compared exactly, so "K1" neither finds k1 nor clashes with it. An item added without a
// key cannot be reached through the empty string, and six items after three more adds shows that
// none was refused. Removing an item frees its key for reuse.
TEST_F(SchedObjectCollTest, KeysAreOptionalUniqueAndCaseSensitive) {
    EXPECT_EQ(items.Item("k1")->Description(), "one");
    EXPECT_EQ(ErrorOf([&] { items.Item("K1"); }), kInvalidCall);
    EXPECT_EQ(ErrorOf([&] { items.Item(""); }), kInvalidCall);  // "two" was added without a key
    items.Add(DATE{4}, DATE{4}, "omitted");
    items.Add(DATE{5}, DATE{5}, "empty", "");
    items.Add(DATE{6}, DATE{6}, "other case", "K1");
    EXPECT_EQ(items.Count(), 6);
    items.Remove("k1");
    items.Add(DATE{7}, DATE{7}, "key free again", "k1");
    EXPECT_EQ(items.Item("k1")->Description(), "key free again");
}

// The revision is read once, before the cases run, so a change left behind by any failing call
// shows in every later case. Unknown keys give error 5, and bad positions, -1 included, give error
// 9.
TEST_F(SchedObjectCollTest, FailuresCarryNumberAndDescriptionAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void()> call;
        Error error;
    };
    const Case cases[] = {
        {"Item(0)", [&] { items.Item(0); }, kOutOfRange},
        {"Item(Count + 1)", [&] { items.Item(4); }, kOutOfRange},
        {"Remove(0)", [&] { items.Remove(0); }, kOutOfRange},
        {"Remove(Count + 1)", [&] { items.Remove(4); }, kOutOfRange},
        {"Remove(-1)", [&] { items.Remove(-1); }, kOutOfRange},
        {"Item(unknown key)", [&] { items.Item("nope"); }, kInvalidCall},
        {"Remove(unknown key)", [&] { items.Remove("nope"); }, kInvalidCall},
        {"Add(duplicate key)", [&] { items.Add(DATE{9}, DATE{9}, "dup", "k3"); }, kDuplicateKey},
    };
    const uint64_t revision = items.Revision();
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.call), c.error) << c.what;
        EXPECT_EQ(DescriptionsOf(items), (std::vector<std::string>{"one", "two", "three"})) << c.what;
        EXPECT_EQ(items.Item("k3")->Description(), "three") << c.what;
        EXPECT_EQ(items.Revision(), revision) << c.what;
    }
}

// Add hands back a pointer to the stored object itself, so a change made through it shows when the
// item is reached by its key.
TEST_F(SchedObjectCollTest, AddReturnsTheVeryItemHeld) {
    const auto added = items.Add(DATE{4}, DATE{4.25}, "four", "k4");
    EXPECT_EQ(added, items.Item(4));
    added->SetDescription("changed through the returned item");
    EXPECT_EQ(items.Item("k4")->Description(), "changed through the returned item");
    EXPECT_EQ(added->DateStart(), DATE{4});
    EXPECT_EQ(added->DateEnd(), DATE{4.25});
}

// After the two Remove(1) calls, one and two are gone. The weak pointer expires because the
// collection held the only reference. A use_count of 1 shows that the destroyed collection gave up
// its share of kept.
TEST_F(SchedObjectCollTest, HeldItemsOutliveRemovalAndTheCollection) {
    std::weak_ptr<SchedObject> dropped = items.Item(2);
    SchedObjectColl::ItemPtr held = items.Item(1);
    items.Remove(1);
    items.Remove(1);
    EXPECT_TRUE(dropped.expired());  // nobody else held it
    EXPECT_EQ(held->Description(), "one");
    auto survivor = std::make_unique<SchedObjectColl>();
    SchedObjectColl::ItemPtr kept = survivor->Add(DATE{1}, DATE{2}, "kept");
    survivor.reset();
    kept->SetDateStart(DATE{3});
    EXPECT_EQ(kept->DateStart(), DATE{3});
    EXPECT_EQ(kept.use_count(), 1);
}

// The revision moves on adds, on removes and on start changes of items the collection still holds,
// the changes that can move an item to another day. It does not move on end or description
// changes. changed() reports whether the revision moved since the last call, then remembers the
// current value.
TEST_F(SchedObjectCollTest, RevisionMovesWithChangesThatMoveItemsBetweenDays) {
    uint64_t seen = items.Revision();
    const auto changed = [&] {
        const bool moved = items.Revision() != seen;
        seen = items.Revision();
        return moved;
    };
    items.Add(DATE{4}, DATE{4}, "four");
    EXPECT_TRUE(changed()) << "Add";
    items.Item(1)->SetDateStart(DATE{10});
    EXPECT_TRUE(changed()) << "SetDateStart";
    items.Item(1)->SetDateEnd(DATE{11});
    items.Item(1)->SetDescription("renamed");
    EXPECT_FALSE(changed()) << "SetDateEnd, SetDescription";
    const auto removed = items.Item("k1");
    items.Remove("k1");
    EXPECT_TRUE(changed()) << "Remove by key";
    items.Remove(1);
    EXPECT_TRUE(changed()) << "Remove by position";
    removed->SetDateStart(DATE{20});
    EXPECT_FALSE(changed()) << "SetDateStart of a removed item";
}

}  // namespace
}  // namespace vell
