/*
 * Tests conversion of variants to double, 32-bit integer, boolean and text for direct values, for
 * references to a date, an integer and another variant, and for an empty variant. It also tests
 * that unreadable strings, Missing, out-of-range numbers and null references are refused, that
 * copying a string variant duplicates its string, and that Detach hands the raw VARIANT, string
 * included, to the caller.
 */
#include <gtest/gtest.h>

#include "platform/Strings.h"
#include "platform/Variant.h"

using namespace vell::platform;

TEST(PlatformVariant, ConvertsNumbersStringsAndBooleansByValueAndByReference) {
    double date = 36229.5;
    int32_t number = 7;
    Variant inner = Variant::Int32(12);
    // One variant and what each conversion should produce from it.
    struct Case {
        Variant value;
        double asDouble;
        int32_t asInt;
        VARIANT_BOOL asBool;
        const char* asText;
    };
    // Halves round to even: 2.5 gives 2, 3.5 gives 4 and 36229.5 gives 36230. True reads as -1 and
    // as the text "True". " 42 " reads as 42 but keeps its spaces as text, and an empty variant
    // reads as zero, false and empty text.
    Case cases[] = {
        {Variant::Int32(-3), -3, -3, VARIANT_TRUE, "-3"},
        {Variant::Double(2.5), 2.5, 2, VARIANT_TRUE, "2.5"},  // halves round to even
        {Variant::Double(3.5), 3.5, 4, VARIANT_TRUE, "3.5"},
        {Variant::Date(36229.5), 36229.5, 36230, VARIANT_TRUE, "36229.5"},
        {Variant::Bool(true), -1, -1, VARIANT_TRUE, "True"},
        {Variant::String(" 42 "), 42, 42, VARIANT_TRUE, " 42 "},
        {Variant::ByRef(VT_DATE, &date), 36229.5, 36230, VARIANT_TRUE, "36229.5"},
        {Variant::ByRef(VT_I4, &number), 7, 7, VARIANT_TRUE, "7"},
        {Variant::ByRef(VT_VARIANT, inner.get()), 12, 12, VARIANT_TRUE, "12"},
        {Variant(), 0, 0, VARIANT_FALSE, ""},
    };
    for (const Case& c : cases) {
        double d = 0;
        int32_t i = 0;
        VARIANT_BOOL b = 0;
        std::string t;
        // Failures are labelled with the case's expected text.
        SCOPED_TRACE(c.asText);
        EXPECT_EQ(ToDouble(*c.value, d), S_OK);
        EXPECT_EQ(d, c.asDouble);
        EXPECT_EQ(ToInt32(*c.value, i), S_OK);
        EXPECT_EQ(i, c.asInt);
        EXPECT_EQ(ToBool(*c.value, b), S_OK);
        EXPECT_EQ(b, c.asBool);
        EXPECT_EQ(ToText(*c.value, t), S_OK);
        EXPECT_EQ(t, c.asText);
    }
}

TEST(PlatformVariant, RejectsWhatHasNoReading) {
    double d = 0;
    int32_t i = 0;
    EXPECT_EQ(ToDouble(*Variant::String("abc"), d), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(ToDouble(*Variant::Missing(), d), DISP_E_TYPEMISMATCH);
    // 3e10 is beyond the int32 range of about ±2.1e9.
    EXPECT_EQ(ToInt32(*Variant::Double(3e10), i), DISP_E_OVERFLOW);
    // A reference to nothing is refused, not followed.
    for (uint16_t vt : {VT_I2, VT_I4, VT_R8, VT_DATE, VT_BOOL, VT_BSTR}) {
        // A by-reference variant whose pointer is null, for each listed type.
        Variant nothing = Variant::ByRef(vt, nullptr);
        std::string t;
        EXPECT_EQ(ToDouble(*nothing, d), DISP_E_TYPEMISMATCH) << vt;
        EXPECT_EQ(ToText(*nothing, t), DISP_E_TYPEMISMATCH) << vt;
        EXPECT_FALSE(HoldsString(*nothing)) << vt;
    }
    EXPECT_TRUE(IsMissing(*Variant::Missing()));
    EXPECT_FALSE(IsMissing(*Variant::Int32(0)));
}

TEST(PlatformVariant, CopyDuplicatesStringsAndClearFreesThem) {
    Variant a = Variant::String("text");
    Variant b = a;
    ASSERT_EQ(b->vt, VT_BSTR);
    // The copy owns a separate string, so clearing one leaves the other intact.
    EXPECT_NE(a->bstrVal, b->bstrVal);
    EXPECT_EQ(View(b->bstrVal), "text");
    // Detach leaves b empty, and the caller now owns raw and its string, which VariantClear frees.
    VARIANT raw = b.Detach();
    EXPECT_EQ(b->vt, VT_EMPTY);
    EXPECT_EQ(VariantClear(&raw), S_OK);
    EXPECT_EQ(raw.vt, VT_EMPTY);
}
