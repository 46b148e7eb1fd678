// _VellDaywheel2: the schedule format on the interface that extends _VellDaywheel, through the
// function table and by name, on the same object as the default interface.
#include <fstream>

#include "tests/VellWebObjects/automation/ModuleTestSupport.h"

namespace vell::test {
namespace {

using VellWebObjects::_VellDaywheel2;
using AutomationExtendedInterface = ModuleTest;

constexpr HRESULT kInvalidCall = ResultFromErrorNumber(5);

TEST_F(AutomationExtendedInterface, BothInterfacesAreTheSameObject) {
    auto wheel = NewWheel();
    ComPtr<_VellDaywheel2> extended = wheel.query<_VellDaywheel2>();
    ASSERT_TRUE(extended);
    EXPECT_TRUE(SameObject(wheel.get(), extended.get()));
    // Single inheritance: the extended interface is usable as the base one as it stands.
    EXPECT_EQ(static_cast<_VellDaywheel*>(extended.get()), wheel.get());
    EXPECT_EQ(extended.query<_VellDaywheel>().get(), wheel.get());
}

TEST_F(AutomationExtendedInterface, FormatRoundTripsAndOutOfRangeValuesAreRefused) {
    auto extended = NewWheel().query<_VellDaywheel2>();
    ASSERT_TRUE(extended);
    int32_t order = -1, separator = -1;
    VARIANT_BOOL header = VARIANT_TRUE;
    ASSERT_EQ(extended->get_DateOrder(&order), S_OK);
    ASSERT_EQ(extended->get_FieldSeparator(&separator), S_OK);
    ASSERT_EQ(extended->get_HeaderLine(&header), S_OK);
    EXPECT_EQ(order, 0);
    EXPECT_EQ(separator, 0);
    EXPECT_EQ(header, VARIANT_FALSE);

    EXPECT_EQ(extended->put_DateOrder(2), S_OK);
    EXPECT_EQ(extended->put_FieldSeparator(3), S_OK);
    EXPECT_EQ(extended->put_HeaderLine(1), S_OK);  // any non-zero value is True
    for (int32_t bad : {-1, 3}) EXPECT_EQ(extended->put_DateOrder(bad), kInvalidCall) << bad;
    for (int32_t bad : {-1, 4}) EXPECT_EQ(extended->put_FieldSeparator(bad), kInvalidCall) << bad;
    ASSERT_EQ(extended->get_DateOrder(&order), S_OK);
    ASSERT_EQ(extended->get_FieldSeparator(&separator), S_OK);
    ASSERT_EQ(extended->get_HeaderLine(&header), S_OK);
    EXPECT_EQ(order, 2);  // a refused value leaves the last good one
    EXPECT_EQ(separator, 3);
    EXPECT_EQ(header, VARIANT_TRUE);
    EXPECT_EQ(extended->get_DateOrder(nullptr), E_POINTER);
}

TEST_F(AutomationExtendedInterface, DayFirstSemicolonFileWithHeaderLoadsThroughTheObject) {
    const std::string file = store_.Folder().string() + "/european.csv";
    std::ofstream(file) << "Date;Start;End;What\n05/03/2024;08:00;09:00;Breakfast\n15/03/2024;;;Away\n";
    auto extended = NewWheel().query<_VellDaywheel2>();
    ASSERT_TRUE(extended);
    ASSERT_EQ(extended->put_DateOrder(1), S_OK);
    ASSERT_EQ(extended->put_FieldSeparator(1), S_OK);
    ASSERT_EQ(extended->put_HeaderLine(VARIANT_TRUE), S_OK);
    ASSERT_EQ(extended->put_SpreadsheetFileName(Bstr(file).get()), S_OK);
    DATE first = 0, last = 0;
    EXPECT_EQ(extended->get_GetFirstDateOnSpreadsheet(&first), S_OK);
    EXPECT_EQ(extended->get_GetLastDateOnSpreadsheet(&last), S_OK);
    EXPECT_EQ(first, Day(2024, 3, 5).Serial());
    EXPECT_EQ(last, Day(2024, 3, 15).Serial());
    DATE show = first;
    Bstr page;
    ASSERT_EQ(extended->GetHTML(&show, page.put()), S_OK);
    EXPECT_NE(page.str().find("Breakfast"), std::string::npos);
}

TEST_F(AutomationExtendedInterface, LateBindingReachesNewAndOldMembers) {
    auto wheel = NewWheel();
    const char* names[] = {"fieldseparator"};
    DISPID id = 0;
    ASSERT_EQ(wheel->GetIDsOfNames(GUID{}, names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 0x68030014);
    ASSERT_EQ(PutByName(wheel.get(), "DateOrder", Variant::Int32(1)), S_OK);
    ASSERT_EQ(PutByName(wheel.get(), "FieldSeparator", Variant::Int32(2)), S_OK);
    ASSERT_EQ(PutByName(wheel.get(), "HeaderLine", Variant::Int32(-1)), S_OK);  // converted to a Boolean
    ASSERT_EQ(PutByName(wheel.get(), "CalColor", Variant::String("#123456")), S_OK);
    Variant order, separator, header, color;
    ASSERT_EQ(CallByName(wheel.get(), "DateOrder", DISPATCH_PROPERTYGET, {}, order.get()), S_OK);
    ASSERT_EQ(CallByName(wheel.get(), "FieldSeparator", DISPATCH_PROPERTYGET, {}, separator.get()), S_OK);
    ASSERT_EQ(CallByName(wheel.get(), "HeaderLine", DISPATCH_PROPERTYGET, {}, header.get()), S_OK);
    ASSERT_EQ(CallByName(wheel.get(), "CalColor", DISPATCH_PROPERTYGET, {}, color.get()), S_OK);
    EXPECT_EQ(order->vt, VT_I4);
    EXPECT_EQ(order->int32Val, 1);
    EXPECT_EQ(separator->int32Val, 2);
    EXPECT_EQ(header->vt, VT_BOOL);
    EXPECT_EQ(header->boolVal, VARIANT_TRUE);
    EXPECT_EQ(View(color->bstrVal), "#123456");

    Variant bad = Variant::Int32(7);
    ExceptionInfo exception;
    EXPECT_EQ(CallByName(wheel.get(), "DateOrder", DISPATCH_PROPERTYPUT, {bad.get()}, nullptr, &exception),
              DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, kInvalidCall);
    EXPECT_EQ(View(exception.description), "Invalid procedure call or argument");
}

}  // namespace
}  // namespace vell::test
