// Number conversions of variants read and write the same text under every numeric locale, and
// in the C locale exactly what strtod and printf's "%.15g" would.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/NumberText.h"
#include "platform/Variant.h"

using namespace vell::platform;

namespace {

/// Sets LC_NUMERIC for the scope; Active() is false when the machine lacks the locale.
class NumericLocale {
public:
    // The current locale's name is copied before it is changed, because the string setlocale
    // returns may be overwritten by the next call.
    explicit NumericLocale(const char* name) : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
        // When the name is unknown, setlocale returns null and leaves the locale as it was.
        active_ = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    ~NumericLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;
    bool Active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};

// This locale is used because it writes numbers with a decimal comma, which the test checks before
// relying on it.
constexpr const char* kGerman = "de_DE.UTF-8";

// How the C library reads a text in the C locale, the way variants always read it.
std::optional<double> CLibraryReading(const std::string& text) {
    NumericLocale c("C");
    char* end = nullptr;
    // strtod skips leading whitespace and sets end just past the last character it used.
    double value = std::strtod(text.c_str(), &end);
    while (*end == ' ' || *end == '\t') ++end;
    // Empty text, text where nothing was read (such as "-"), or leftover characters give no
    // reading.
    if (text.empty() || *end != '\0' || end == text.c_str()) return std::nullopt;
    return value;
}

std::string CLibraryText(double value) {
    NumericLocale c("C");
    char text[32];
    // %.15g switches to exponent form once the exponent reaches 15 or falls below -4: 1e15 prints
    // "1e+15", 123456789012345.0 prints all 15 digits, 0.0001 prints "0.0001" and 0.00001 prints
    // "1e-05".
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// Signed zeros compare equal with ==, so sign bits are compared first to tell 0 from -0.
bool SameReading(std::optional<double> a, std::optional<double> b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    if (std::signbit(*a) != std::signbit(*b)) return false;
    // NaN never equals itself, so two NaNs count as the same reading.
    return std::isnan(*a) ? std::isnan(*b) : *a == *b;
}

// Covers whitespace, signs, exponents, hexadecimal floats, infinities, NaN, overflow and
// underflow, a comma as separator, and texts with nothing to read.
const char* const kTexts[] = {
    "1.5",
    "-1.5",
    "+1.5",
    " 42 ",
    "\t\n 7\t",
    "36229.25",
    "1e3",
    "1E-3",
    ".5",
    "5.",
    "1,5",
    "1.5x",
    "",
    "  ",
    "-",
    "--1",
    "0x1A",
    "-0x1p3",
    "0X1.8P1",
    "0x",
    "0xg",
    "inf",
    "-Infinity",
    "nan",
    "1e999",
    "-1e999",
    "1e-999",
    "4.9e-324",
    "1.7976931348623157e308",
    "123456789012345678901234567890",
};

// Includes signed zero, values on both sides of %.15g's switches to exponent form, the smallest
// subnormal, the largest double and both infinities.
const double kNumbers[] = {
    0.0,
    -0.0,
    2.5,
    -3.75,
    36229.5,
    0.1,
    1.0 / 3,
    1e15,
    1e16,
    123456789012345.0,
    1234567890123456.0,
    0.0001,
    0.00001,
    1e-300,
    5e-324,
    1.7976931348623157e308,
    HUGE_VAL,
    -HUGE_VAL,
};

}  // namespace

TEST(PlatformNumberText, ReadsAndWritesAsTheCLibraryDoesInTheCLocale) {
    for (const char* text : kTexts)
        EXPECT_TRUE(SameReading(ParseNumber(text), CLibraryReading(text))) << '"' << text << '"';
    // The eight-byte text holds a NUL after "2.5", and only the part before it is read.
    EXPECT_EQ(ParseNumber(std::string("2.5\0junk", 8)), 2.5);  // a string ends at its first NUL
    for (double value : kNumbers) EXPECT_EQ(FormatNumber(value), CLibraryText(value)) << value;
    EXPECT_EQ(FormatNumber(std::nan("")), CLibraryText(std::nan("")));
}

TEST(PlatformNumberText, AGermanNumericLocaleChangesNothing) {
    NumericLocale german(kGerman);
    if (!german.Active()) GTEST_SKIP() << kGerman << " is not installed (scripts/install-deps.sh generates it)";
    char comma[8];
    std::snprintf(comma, sizeof comma, "%.1f", 2.5);
    // Without a decimal comma here, the checks below would not show that the locale is ignored.
    ASSERT_STREQ(comma, "2,5") << "the locale should use a decimal comma";

    for (const char* text : kTexts)
        EXPECT_TRUE(SameReading(ParseNumber(text), CLibraryReading(text))) << '"' << text << '"';
    for (double value : kNumbers) EXPECT_EQ(FormatNumber(value), CLibraryText(value)) << value;

    double d = 0;
    int32_t i = 0;
    std::string text;
    // Variant conversions read "1.5" as 1.5 and refuse "1,5" even though the locale uses a comma.
    EXPECT_EQ(ToDouble(*Variant::String("1.5"), d), S_OK);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(ToInt32(*Variant::String("2.5"), i), S_OK);
    // 2.5 rounds to the even integer 2.
    EXPECT_EQ(i, 2);
    EXPECT_EQ(ToDouble(*Variant::String("1,5"), d), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(ToText(*Variant::Double(2.5), text), S_OK);
    EXPECT_EQ(text, "2.5");
    // A date's text is its plain number, written with a point.
    EXPECT_EQ(ToText(*Variant::Date(36229.75), text), S_OK);
    EXPECT_EQ(text, "36229.75");
}
