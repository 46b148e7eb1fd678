/*
 * Checks late binding through IDispatch on the calendar object and its schedule collection.
 * GetIDsOfNames matches names without regard to case and gives fixed dispids. Invoke reads and
 * writes properties by name or by dispid, converting the arguments to the declared types, and
 * methods take dates by value or by reference. The tests also cover the collection's Add, Item,
 * Count and enumerator, and how failures map to DISP_E_ codes or to DISP_E_EXCEPTION with
 * ExceptionInfo filled. PutByName and CallByName from the test support reach members by name.
 */
#include "platform/ErrorInfo.h"
#include "tests/VellWebObjects/automation/ModuleTestSupport.h"

namespace vell::test {
namespace {

using AutomationDispatch = ModuleTest;

TEST_F(AutomationDispatch, NamesMatchWithoutCaseAndGiveTheDispids) {
    auto wheel = NewWheel();
    struct Case {
        const char* name;
        DISPID id;
    };
    // The names mix lower, upper and mixed case. The dispids are fixed values, so any change to
    // the member table shows up here.
    for (Case c : {Case{"shadecolor", 0x68030002}, Case{"GETHTML", 0x60030017}, Case{"IsThereRefPage", 0x60030023},
                   Case{"ScheduleCollection", 0x68030000}, Case{"AddBreaksAfter", 0x68030012}}) {
        DISPID id = 0;
        const char* names[] = {c.name};
        EXPECT_EQ(wheel->GetIDsOfNames(GUID{}, names, 1, 0, &id), S_OK) << c.name;
        EXPECT_EQ(id, c.id) << c.name;
    }
    const char* unknown[] = {"NoSuchMember"};
    DISPID id = 0;
    EXPECT_EQ(wheel->GetIDsOfNames(GUID{}, unknown, 1, 0, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);
    // With a method name followed by parameter names, the known parameter DTSHOW gets its position
    // 0 and the unknown name gets DISPID_UNKNOWN. One unknown name makes the whole call return
    // DISP_E_UNKNOWNNAME.
    const char* withParameter[] = {"GetHTML", "DTSHOW", "nothing"};
    DISPID ids[3] = {};
    EXPECT_EQ(wheel->GetIDsOfNames(GUID{}, withParameter, 3, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(ids[2], DISPID_UNKNOWN);
}

TEST_F(AutomationDispatch, PutAndGetByNameAndByDispid) {
    auto wheel = NewWheel();
    ASSERT_EQ(PutByName(wheel.get(), "calcolor", Variant::String("#123456")), S_OK);
    // An Int32 of -1 is stored in the Boolean property and reads back below as VT_BOOL
    // VARIANT_TRUE.
    ASSERT_EQ(PutByName(wheel.get(), "GenerateAllDays", Variant::Int32(-1)), S_OK);  // converted to a Boolean
    ASSERT_EQ(PutByName(wheel.get(), "GenerationType", Variant::Int32(2)), S_OK);
    Variant color, all, type;
    ASSERT_EQ(CallByName(wheel.get(), "CalColor", DISPATCH_PROPERTYGET, {}, color.get()), S_OK);
    // PROPERTYGET combined with METHOD, as some late-binding callers send it, is still accepted
    // for a property.
    ASSERT_EQ(CallByName(wheel.get(), "GenerateAllDays", DISPATCH_PROPERTYGET | DISPATCH_METHOD, {}, all.get()), S_OK);
    DISPPARAMS none{};
    // The dispid is invoked directly, without a name lookup. The 2.0 checked below is the
    // GenerationType value put by name above.
    ASSERT_EQ(wheel->Invoke(0x6803000C, GUID{}, 0, DISPATCH_PROPERTYGET, &none, type.get(), nullptr, nullptr), S_OK);
    EXPECT_EQ(color->vt, VT_BSTR);
    EXPECT_EQ(View(color->bstrVal), "#123456");
    EXPECT_EQ(all->vt, VT_BOOL);
    EXPECT_EQ(all->boolVal, VARIANT_TRUE);
    // The Int32 put is converted to the property's declared type, so it comes back as VT_DATE.
    EXPECT_EQ(type->vt, VT_DATE);
    EXPECT_EQ(type->dateVal, 2.0);
    // The same values through the function table.
    Bstr viaTable;
    ASSERT_EQ(wheel->get_CalColor(viaTable.put()), S_OK);
    EXPECT_EQ(viaTable.str(), "#123456");
}

TEST_F(AutomationDispatch, MethodsTakeDatesByReferenceOrByValue) {
    auto wheel = NewWheel();
    ASSERT_EQ(PutByName(wheel.get(), "SpreadsheetFileName", Variant::String(kScheduleFile)), S_OK);
    DATE day = Day(1999, 3, 10).Serial();
    // A VT_DATE by-reference argument points at day. After the call, day is unchanged, and the
    // page equals the one the function table gives for the same date.
    Variant byRef = Variant::ByRef(VT_DATE, &day);
    Variant page, ref;
    ASSERT_EQ(CallByName(wheel.get(), "GetHTML", DISPATCH_METHOD, {byRef.get()}, page.get()), S_OK);
    EXPECT_EQ(day, Day(1999, 3, 10).Serial());
    Bstr expected;
    ASSERT_EQ(wheel->GetHTML(&day, expected.put()), S_OK);
    ASSERT_EQ(page->vt, VT_BSTR);
    EXPECT_EQ(View(page->bstrVal), expected.view());

    // A plain double is accepted where a date is expected. 12 March has a reference page in the
    // schedule file.
    Variant byValue = Variant::Double(Day(1999, 3, 12).Serial());
    ASSERT_EQ(CallByName(wheel.get(), "IsThereRefPage", DISPATCH_METHOD, {byValue.get()}, ref.get()), S_OK);
    EXPECT_EQ(ref->vt, VT_BOOL);
    EXPECT_EQ(ref->boolVal, VARIANT_TRUE);
}

TEST_F(AutomationDispatch, CollectionAddWithOmittedKeyItemByDefaultMemberAndCount) {
    auto wheel = NewWheel();
    Variant collection;
    ASSERT_EQ(CallByName(wheel.get(), "ScheduleCollection", DISPATCH_PROPERTYGET, {}, collection.get()), S_OK);
    ASSERT_EQ(collection->vt, VT_DISPATCH);
    IDispatch* items = collection->dispatchVal;
    Variant start = Variant::Date(Day(1999, 3, 10).Serial()), end = Variant::Date(Day(1999, 3, 10).Serial() + 0.5);
    // Variant::Missing passes the optional key explicitly as missing. The second Add below leaves
    // that argument out altogether, and both calls succeed.
    Variant text = Variant::String("first"), missing = Variant::Missing(), added;
    ASSERT_EQ(
        CallByName(items, "Add", DISPATCH_METHOD, {start.get(), end.get(), text.get(), missing.get()}, added.get()),
        S_OK);
    EXPECT_EQ(added->vt, VT_DISPATCH);
    Variant text2 = Variant::String("second");
    ASSERT_EQ(CallByName(items, "add", DISPATCH_METHOD, {start.get(), end.get(), text2.get()}), S_OK);  // sKey left out

    Variant count, item, description;
    ASSERT_EQ(CallByName(items, "Count", DISPATCH_PROPERTYGET, {}, count.get()), S_OK);
    EXPECT_EQ(count->vt, VT_I4);
    EXPECT_EQ(count->int32Val, 2);
    Variant position = Variant::Int32(2);
    // DISPPARAMS is {arguments, named ids, 1 argument, 0 named}. DISPID_VALUE reaches the default
    // member, Item. Item is 1-based, so position 2 is the second of the two items added, "second".
    DISPPARAMS params{position.get(), nullptr, 1, 0};
    ASSERT_EQ(items->Invoke(DISPID_VALUE, GUID{}, 0, DISPATCH_PROPERTYGET, &params, item.get(), nullptr, nullptr),
              S_OK);
    ASSERT_EQ(CallByName(item->dispatchVal, "Description", DISPATCH_PROPERTYGET, {}, description.get()), S_OK);
    EXPECT_EQ(View(description->bstrVal), "second");

    Variant enumerator;
    DISPPARAMS none{};
    // The enumerator arrives as VT_UNKNOWN and must answer IEnumVARIANT.
    ASSERT_EQ(items->Invoke(DISPID_NEWENUM, GUID{}, 0, DISPATCH_PROPERTYGET, &none, enumerator.get(), nullptr, nullptr),
              S_OK);
    EXPECT_EQ(enumerator->vt, VT_UNKNOWN);
    EXPECT_TRUE(ComPtr<IUnknown>(enumerator->unknownVal).query<IEnumVARIANT>());
}

TEST_F(AutomationDispatch, MemberFailuresBecomeExceptionsAndBadCallsAreRefused) {
    auto wheel = NewWheel();
    ComPtr<SchedObjectColl> items;
    ASSERT_EQ(wheel->get_ScheduleCollection(items.put()), S_OK);
    Variant zero = Variant::Int32(0), result;
    ExceptionInfo exception;
    // Item(0) is below the 1-based range. The member's error 9 becomes DISP_E_EXCEPTION with scode
    // ResultFromErrorNumber(9), a description and the library as source, and the result stays
    // VT_EMPTY.
    EXPECT_EQ(CallByName(items.get(), "Item", DISPATCH_PROPERTYGET, {zero.get()}, result.get(), &exception),
              DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, ResultFromErrorNumber(9));
    EXPECT_EQ(View(exception.description), "Subscript out of range");
    EXPECT_EQ(View(exception.source), "VellWebObjects");
    EXPECT_EQ(result->vt, VT_EMPTY);

    Variant text = Variant::String("not a date");
    uint32_t argErr = 99;
    DISPPARAMS one{text.get(), nullptr, 1, 0};
    // A string that cannot convert to a date gives DISP_E_TYPEMISMATCH, and argErr names index 0
    // of rgvarg.
    EXPECT_EQ(wheel->Invoke(0x60030017, GUID{}, 0, DISPATCH_METHOD, &one, nullptr, nullptr, &argErr),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argErr, 0u);
    DISPPARAMS none{};
    // GetHTML takes exactly one argument, so both zero and two arguments give
    // DISP_E_BADPARAMCOUNT.
    EXPECT_EQ(wheel->Invoke(0x60030017, GUID{}, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              DISP_E_BADPARAMCOUNT);
    Variant two[2] = {Variant::Int32(1), Variant::Int32(2)};
    VARIANT raw[2] = {*two[0], *two[1]};
    DISPPARAMS tooMany{raw, nullptr, 2, 0};
    EXPECT_EQ(wheel->Invoke(0x60030017, GUID{}, 0, DISPATCH_METHOD, &tooMany, nullptr, nullptr, nullptr),
              DISP_E_BADPARAMCOUNT);
    // A dispid that no member has gives DISP_E_MEMBERNOTFOUND.
    EXPECT_EQ(wheel->Invoke(0x12345, GUID{}, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    // Read-only properties have no put.
    Variant date = Variant::Date(1);
    DISPID putId = DISPID_PROPERTYPUT;
    // A property put carries one named argument, DISPID_PROPERTYPUT. On a read-only property the
    // put is not found at all, rather than failing on its value.
    DISPPARAMS put{date.get(), &putId, 1, 1};
    EXPECT_EQ(wheel->Invoke(0x6803000E, GUID{}, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
}

}  // namespace
}  // namespace vell::test
