// Every value a client reaches by name, walked from its table (the calendar's settings, a schedule
// item's fields) through the built module: each row answers by name under its DISPID, and through
// the numbered interface's function table unless it came after the numbered interfaces; a value
// put one way reads back every way; a value that does not convert is a type mismatch; a name the
// object does not know is refused; NameCount and NameAt list exactly the rows.
#include <gmock/gmock.h>

#include <type_traits>

#include "tests/VellWebObjects/automation/NamedValueTables.h"
#include "tests/VellWebObjects/automation/ValueWays.h"

namespace vell::test {
namespace {

constexpr HRESULT kTypeMismatch = ResultFromErrorNumber(13);
constexpr HRESULT kUnknownName = ResultFromErrorNumber(438);

template <typename Table>
class AutomationNamedValues : public ModuleTest {
protected:
    /// A new object of the table, reached every way.
    ValueWays NewObject() { return ValueWays(Table::Make(this->NewWheel()).get(), Table::kNumbered); }
};

struct TableNames {
    template <typename Table>
    static std::string GetName(int) {
        return std::is_same_v<Table, CalendarSettingsTable> ? "CalendarSettings" : "ItemFields";
    }
};

using Tables = testing::Types<CalendarSettingsTable, ItemFieldsTable>;
TYPED_TEST_SUITE(AutomationNamedValues, Tables, TableNames);

TYPED_TEST(AutomationNamedValues, EachRowIsLateBoundUnderItsDispidAndNumberedUnlessAddedLater) {
    ValueWays ways = this->NewObject();
    const automation::MemberTable& numbered = *TypeLibraryEntryOf(TypeParam::kNumbered)->members;
    for (const auto& row : TypeParam::kRows) {
        SCOPED_TRACE(std::string(row.name));
        const std::string name = Lower(row.name);
        const char* names[] = {name.c_str()};
        DISPID id = DISPID_UNKNOWN;
        EXPECT_EQ(ways.Dispatch()->GetIDsOfNames(GUID{}, names, 1, 0, &id), S_OK);
        EXPECT_EQ(id, row.dispid);
        EXPECT_EQ(ways.Numbered(row.name), !row.byNameOnly) << "in " << numbered.interfaceName;
        if (const automation::Member* member = numbered.FindByName(std::string(row.name).c_str())) {
            EXPECT_EQ(member->dispid, row.dispid);
        }
    }
}

TYPED_TEST(AutomationNamedValues, ANewObjectAnswersItsValuesEveryWay) {
    ValueWays ways = this->NewObject();
    for (const auto& row : TypeParam::kRows)
        for (Way way : ways.WaysOf(row.name))
            EXPECT_TRUE(Holds(ways.Get(way, row.name), TypeParam::Initial(row)))
                << row.name << " through " << NameOf(way);
}

TYPED_TEST(AutomationNamedValues, AValuePutOneWayIsReadBackEveryWay) {
    for (const auto& row : TypeParam::kRows) {
        SCOPED_TRACE(std::string(row.name));
        const vell::NamedValue value = TypeParam::Good(row);
        const vell::NamedValue stored = TypeParam::Stored(row, value);
        ASSERT_NE(stored, TypeParam::Initial(row)) << "a sample that shows nothing";
        for (Way put : this->NewObject().WaysOf(row.name)) {
            ValueWays ways = this->NewObject();
            ASSERT_TRUE(Succeeds(ways.Put(put, Upper(row.name), value))) << "put through " << NameOf(put);
            for (Way get : ways.WaysOf(row.name))
                EXPECT_TRUE(Holds(ways.Get(get, Lower(row.name)), stored))
                    << "put through " << NameOf(put) << ", read through " << NameOf(get);
        }
    }
}

// What a value of another type becomes: any number other than 0 is True, a number's text is the
// number, a double is the date of that serial.
struct Conversion {
    Variant given;
    vell::NamedValue taken;
};

std::vector<Conversion> ConversionsTo(const vell::NamedValue& value) {
    switch (vell::TypeOfValue(value)) {
        case vell::ValueType::Boolean: return {{Variant::Int32(-1), true}, {Variant::String("False"), false}};
        case vell::ValueType::Number:
            return {{Variant::String(std::to_string(std::get<int32_t>(value))), value},
                    {Variant::Double(std::get<int32_t>(value)), value}};
        case vell::ValueType::Date:
            return {{Variant::Double(std::get<vell::DATE>(value).Serial()), value},
                    {Variant::String(std::to_string(std::get<vell::DATE>(value).Serial())), value}};
        default: return {};
    }
}

TYPED_TEST(AutomationNamedValues, ByNameAValueIsConvertedToTheRowsType) {
    for (const auto& row : TypeParam::kRows) {
        SCOPED_TRACE(std::string(row.name));
        for (const Conversion& conversion : ConversionsTo(TypeParam::Good(row))) {
            for (Way way : kByName) {
                ValueWays ways = this->NewObject();
                ASSERT_TRUE(Succeeds(ways.PutVariant(way, row.name, conversion.given))) << NameOf(way);
                EXPECT_TRUE(Holds(ways.Get(Way::NamedValues, row.name), TypeParam::Stored(row, conversion.taken)))
                    << "put through " << NameOf(way);
            }
        }
        if (row.type == vell::ValueType::Boolean && !row.byNameOnly) {
            ValueWays ways = this->NewObject();
            ASSERT_TRUE(Succeeds(ways.PutSlotValue(row.name, VARIANT_BOOL{1})));
            EXPECT_TRUE(Holds(ways.Get(Way::FunctionTable, row.name), true)) << "any value other than 0 is True";
        }
    }
}

// IDispatch answers an argument it cannot convert as it does for every member (DISP_E_TYPEMISMATCH,
// which a scripting client reports as error 13); INamedValues with error 13.
// Known fault, not yet shown: a row reached by name only goes through InvokeNamedPut, which hands
// the variant to PutValue unconverted, so IDispatch answers DISP_E_EXCEPTION with error 13 for it
// instead. The IDispatch check below fails for the first such Number, Date or Boolean row until
// the by-name put converts the argument before it calls, as the numbered rows' invokers do.
TYPED_TEST(AutomationNamedValues, AValueThatDoesNotConvertIsATypeMismatchAndLeavesTheValue) {
    for (const auto& row : TypeParam::kRows) {
        if (row.type == vell::ValueType::Text) continue;  // every variant here has a text
        SCOPED_TRACE(std::string(row.name));
        ValueWays ways = this->NewObject();
        const vell::NamedValue value = TypeParam::Good(row);
        ASSERT_TRUE(Succeeds(ways.Put(Way::NamedValues, row.name, value)));
        EXPECT_TRUE(FailsWith(ways.PutVariant(Way::Dispatch, row.name, Variant::String("abc")), DISP_E_TYPEMISMATCH));
        EXPECT_TRUE(FailsWith(ways.PutVariant(Way::NamedValues, row.name, Variant::String("abc")), kTypeMismatch));
        for (Way way : ways.WaysOf(row.name))
            EXPECT_TRUE(Holds(ways.Get(way, row.name), TypeParam::Stored(row, value))) << NameOf(way);
    }
}

TYPED_TEST(AutomationNamedValues, NamesTheObjectDoesNotKnowAreRefused) {
    ValueWays ways = this->NewObject();
    for (const char* name : {"NoSuchValue", ""}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(FailsWith(ways.Get(Way::Dispatch, name), DISP_E_UNKNOWNNAME));
        EXPECT_TRUE(FailsWith(ways.PutVariant(Way::Dispatch, name, Variant::Int32(1)), DISP_E_UNKNOWNNAME));
        for (const Answer& answer : {ways.Get(Way::NamedValues, name), ways.Put(Way::NamedValues, name, int32_t{1})}) {
            EXPECT_TRUE(FailsWith(answer, kUnknownName));
            EXPECT_THAT(answer.description, testing::AllOf(testing::Not(testing::IsEmpty()), testing::HasSubstr(name)));
        }
    }
}

TYPED_TEST(AutomationNamedValues, NameCountAndNameAtListExactlyTheRowsAndQueries) {
    ValueWays ways = this->NewObject();
    VellWebObjects::INamedValues* named = ways.Named();
    std::vector<std::string_view> expected;
    for (const auto& row : TypeParam::kRows) expected.push_back(row.name);
    expected.insert(expected.end(), TypeParam::kQueries.begin(), TypeParam::kQueries.end());
    int32_t count = -1;
    ASSERT_EQ(named->get_NameCount(&count), S_OK);
    std::vector<std::string> listed;
    for (int32_t i = 0; i < count; ++i) {
        Bstr name;
        EXPECT_EQ(named->NameAt(i, name.put()), S_OK) << i;
        listed.emplace_back(name.view());
    }
    EXPECT_THAT(listed, testing::ElementsAreArray(expected));
    for (int32_t past : {count, -1}) {
        Bstr name;
        EXPECT_EQ(named->NameAt(past, name.put()), ResultFromErrorNumber(9)) << past;
        EXPECT_EQ(name.get(), nullptr) << past;
    }
}

}  // namespace
}  // namespace vell::test
