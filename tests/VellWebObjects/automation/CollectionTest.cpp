/*
 * Google Test cases for the automation collection of schedule items that a calendar object hands
 * out through COM-style interfaces. They cover lookup by position and by key, error numbers with
 * descriptions, removal, enumeration, object identity and the effect of an item on reference
 * pages. SetUp gives every test a new calendar object and its collection, and TearDown releases
 * both before the base TearDown. Add puts each item on 10 March 1999, with an optional key and an
 * expected result. Positions count from 1.
 */
#include "platform/ErrorInfo.h"
#include "tests/VellWebObjects/automation/ModuleTestSupport.h"

namespace vell::test {
namespace {

class AutomationCollection : public ModuleTest {
protected:
    void SetUp() override {
        wheel_ = NewWheel();
        ASSERT_EQ(wheel_->get_ScheduleCollection(items_.put()), S_OK);
    }
    void TearDown() override {
        // The collection is released before the calendar object it came from, and both before the
        // base class tears down.
        items_ = nullptr;
        wheel_ = nullptr;
        ModuleTest::TearDown();
    }
    ComPtr<SchedObject> Add(const char* description, BSTR* key = nullptr, HRESULT expected = S_OK) {
        // Serial() + 0.5 is noon, and 0.1 of a day later is 14:24.
        DATE start = Day(1999, 3, 10).Serial() + 0.5, end = start + 0.1;
        Bstr text(description);
        // Add takes the description through a pointer to a BSTR; text keeps ownership of the
        // string.
        BSTR textSlot = text.get();
        ComPtr<SchedObject> item;
        // EXPECT rather than ASSERT, so a wrong result is reported and the item, possibly null, is
        // still returned.
        EXPECT_EQ(items_->Add(&start, &end, &textSlot, key, item.put()), expected);
        return item;
    }
    std::string DescriptionOf(SchedObject* item) {
        Bstr text;
        EXPECT_EQ(item->get_Description(text.put()), S_OK);
        return text.str();
    }
    int32_t Count() {
        // Starts at -1, so a count that is never written shows up as a failure.
        int32_t count = -1;
        EXPECT_EQ(items_->get_Count(&count), S_OK);
        return count;
    }
    ComPtr<_VellDaywheel> wheel_;
    ComPtr<SchedObjectColl> items_;
};

TEST_F(AutomationCollection, ItemsArePositionedAndKeyedAndSharedWithTheirWrappers) {
    Bstr key("k2");
    BSTR keySlot = key.get();
    Add("one");
    ComPtr<SchedObject> two = Add("two", &keySlot);
    Add("three");
    EXPECT_EQ(Count(), 3);
    double position = 2.0;
    // All five forms find the second item added: position 2 as an integer, as a double and as a
    // double by reference, and the key "k2" as a string and by reference.
    Variant byPosition[] = {Variant::Int32(2), Variant::Double(2.0), Variant::String("k2"),
                            Variant::ByRef(VT_R8, &position), Variant::ByRef(VT_BSTR, &keySlot)};
    for (Variant& index : byPosition) {
        ComPtr<SchedObject> item;
        ASSERT_EQ(items_->get_Item(index.get(), item.put()), S_OK);
        EXPECT_EQ(DescriptionOf(item.get()), "two");
    }
    // A change made through one wrapper is the collection's item's change.
    ASSERT_EQ(two->put_Description(Bstr("changed").get()), S_OK);
    ComPtr<SchedObject> again;
    ASSERT_EQ(items_->get_Item(Variant::Int32(2).get(), again.put()), S_OK);
    EXPECT_EQ(DescriptionOf(again.get()), "changed");
}

TEST_F(AutomationCollection, FailuresCarryNumberAndDescriptionAndLeaveTheCollectionUnchanged) {
    Bstr key("same");
    BSTR keySlot = key.get();
    Add("one", &keySlot);
    struct Case {
        Variant index;
        HRESULT result;
        const char* description;
    };
    // The collection holds one item, so positions 0 and 2 are both out of range (9). An unknown
    // key gives 5, a position of 1e12 gives 6, and a missing argument gives 13.
    Case cases[] = {
        {Variant::Int32(0), ResultFromErrorNumber(9), "Subscript out of range"},
        {Variant::Int32(2), ResultFromErrorNumber(9), "Subscript out of range"},
        {Variant::String("nokey"), ResultFromErrorNumber(5), "Invalid procedure call or argument"},
        {Variant::Double(1e12), ResultFromErrorNumber(6), "Overflow"},
        {Variant::Missing(), ResultFromErrorNumber(13), "Type mismatch"},
    };
    for (Case& c : cases) {
        ComPtr<SchedObject> item;
        // Cleared first, so the error info taken afterwards comes from this call alone.
        SetErrorInfo(std::nullopt);
        EXPECT_EQ(items_->get_Item(c.index.get(), item.put()), c.result) << c.description;
        EXPECT_FALSE(item);
        std::optional<ErrorInfo> info = TakeErrorInfo();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->description, c.description);
        EXPECT_EQ(info->source, "VellWebObjects");
        // Remove fails the same way for each bad index, and the count stays 1, as checked below.
        EXPECT_EQ(items_->Remove(c.index.get()), c.result);
    }
    // A second item with a key already in use fails with 457 and is not added.
    ComPtr<SchedObject> duplicate = Add("two", &keySlot, ResultFromErrorNumber(457));
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(TakeErrorInfo()->description, "This key is already associated with an element of this collection");
    EXPECT_EQ(Count(), 1);
    // A null out-pointer gives E_POINTER.
    EXPECT_EQ(items_->get_Count(nullptr), E_POINTER);
}

TEST_F(AutomationCollection, RemovedItemsLiveOnWhileHeldAndLaterOnesMoveUp) {
    ComPtr<SchedObject> first = Add("one");
    Add("two");
    Add("three");
    // Removing position 1 moves "two" to position 1 and "three" to position 2.
    ASSERT_EQ(items_->Remove(Variant::Int32(1).get()), S_OK);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(DescriptionOf(first.get()), "one");  // still alive in the client's hand
    ComPtr<SchedObject> now;
    ASSERT_EQ(items_->get_Item(Variant::Int32(1).get(), now.put()), S_OK);
    EXPECT_EQ(DescriptionOf(now.get()), "two");
    // An item outlives its collection and calendar object too.
    items_ = nullptr;
    wheel_ = nullptr;
    EXPECT_EQ(DescriptionOf(now.get()), "two");
    // S_FALSE because an item is still held, so the module must stay loaded.
    EXPECT_EQ(module_.canUnloadNow(), S_FALSE);
}

TEST_F(AutomationCollection, EnumeratorWalksItemsInOrderAndSupportsSkipResetClone) {
    for (const char* text : {"one", "two", "three"}) Add(text);
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(items_->get_NewEnum(unknown.put()), S_OK);
    ComPtr<IEnumVARIANT> walk = unknown.query<IEnumVARIANT>();
    ASSERT_TRUE(walk);
    auto next = [&](IEnumVARIANT* e) {
        Variant item;
        uint32_t fetched = 0;
        HRESULT hr = e->Next(1, item.get(), &fetched);
        // The end is S_FALSE with nothing fetched; any other failure is reported as "<error>".
        if (hr != S_OK) return std::string(hr == S_FALSE && fetched == 0 ? "<end>" : "<error>");
        EXPECT_EQ(item->vt, VT_DISPATCH);
        // Items come back as IDispatch and are queried for SchedObject.
        ComPtr<SchedObject> schedule = ComPtr<IDispatch>(item->dispatchVal).query<SchedObject>();
        return DescriptionOf(schedule.get());
    };
    EXPECT_EQ(next(walk.get()), "one");
    ComPtr<IEnumVARIANT> clone;
    ASSERT_EQ(walk->Clone(clone.put()), S_OK);
    EXPECT_EQ(next(walk.get()), "two");
    EXPECT_EQ(next(walk.get()), "three");
    EXPECT_EQ(next(walk.get()), "<end>");
    // The clone was made after "one" was fetched, so it gives "two".
    EXPECT_EQ(next(clone.get()), "two");  // a clone continues from where it was made
    // Only two items remain after that point, so skipping 5 goes past the end and gives S_FALSE.
    EXPECT_EQ(clone->Skip(5), S_FALSE);
    EXPECT_EQ(clone->Reset(), S_OK);
    VARIANT batch[5];
    uint32_t fetched = 0;
    // After Reset, asking for 5 fetches the 3 items there are and returns S_FALSE; the fetched
    // ones are cleared afterwards to release their references.
    EXPECT_EQ(clone->Next(5, batch, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 3u);
    for (uint32_t i = 0; i < fetched; ++i) VariantClear(&batch[i]);
}

TEST_F(AutomationCollection, AnItemIsOneObjectHoweverItIsReached) {
    ComPtr<SchedObject> added = Add("one");
    // Two interface pointers are the same object when their IUnknown pointers are equal.
    auto identity = [](IUnknown* object) {
        ComPtr<IUnknown> unknown;
        EXPECT_EQ(object->QueryInterface(IUnknown::iid, unknown.put_void()), S_OK);
        return unknown.get();
    };
    ComPtr<SchedObject> byPosition;
    ASSERT_EQ(items_->get_Item(Variant::Int32(1).get(), byPosition.put()), S_OK);
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(items_->get_NewEnum(unknown.put()), S_OK);
    Variant walked;
    ASSERT_EQ(unknown.query<IEnumVARIANT>()->Next(1, walked.get(), nullptr), S_OK);
    EXPECT_EQ(identity(byPosition.get()), identity(added.get()));
    EXPECT_EQ(identity(walked->dispatchVal), identity(added.get()));

    // Once every client has let go, the next hand-out is a fresh, working wrapper of the same item.
    added = nullptr;
    byPosition = nullptr;
    walked = Variant();
    unknown = nullptr;
    ComPtr<SchedObject> later;
    ASSERT_EQ(items_->get_Item(Variant::Int32(1).get(), later.put()), S_OK);
    EXPECT_EQ(DescriptionOf(later.get()), "one");
}

TEST_F(AutomationCollection, NewCollectionEnumeratesNothing) {
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(items_->get_NewEnum(unknown.put()), S_OK);
    Variant item;
    // Starts at 7, so the check proves that Next wrote 0.
    uint32_t fetched = 7;
    EXPECT_EQ(unknown.query<IEnumVARIANT>()->Next(1, item.get(), &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(Count(), 0);
}

TEST_F(AutomationCollection, AddedItemMakesItsDayAReferencePageAtOnce) {
    DATE day = Day(1999, 3, 10).Serial();
    // Starts as true, so a false answer proves the call wrote it.
    VARIANT_BOOL ref = VARIANT_TRUE;
    ASSERT_EQ(wheel_->IsThereRefPage(&day, &ref), S_OK);
    EXPECT_EQ(ref, VARIANT_FALSE);
    ComPtr<SchedObject> item = Add("one");  // omitted key: a null pointer
    ASSERT_EQ(wheel_->IsThereRefPage(&day, &ref), S_OK);
    EXPECT_EQ(ref, VARIANT_TRUE);
    // 18:00 is after the item ends at 14:24, yet IsDateOn still answers true for that day.
    DATE later = day + 0.75;
    ASSERT_EQ(item->IsDateOn(&later, &ref), S_OK);
    EXPECT_EQ(ref, VARIANT_TRUE);
}

}  // namespace
}  // namespace vell::test
