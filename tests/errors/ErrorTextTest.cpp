// How error numbers are written for people: automation numbers in decimal, result codes in hex.
#include <gtest/gtest.h>

#include "errors/AutomationError.h"
#include "errors/Int16.h"

namespace vell {
namespace {

// Small numbers print in decimal, while values with the high bit set print as 0x and eight hex
// digits; -1 gives 0xFFFFFFFF, its unsigned bit pattern.
TEST(ErrorNumberText, DecimalForAutomationNumbersHexForResultCodes) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"},
        {6, "6"},
        {2000, "2000"},
        {static_cast<int32_t>(0x80040111u), "0x80040111"},
        {static_cast<int32_t>(0x800A0035u), "0x800A0035"},
        {-1, "0xFFFFFFFF"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(ErrorNumberText(number), text) << number;
}

// ToInt16 keeps values within -32768..32767; each value outside it throws error 6 "Overflow", and
// Increment16 throws when 32767 would become 32768.
TEST(Int16, CountsLeavingTheRangeOverflow) {
    EXPECT_EQ(ToInt16(32767), 32767);
    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_EQ(Increment16(32766), 32767);
    for (const int32_t outside : {32768, -32769, 100000}) {
        try {
            ToInt16(outside);
            ADD_FAILURE() << outside << " did not overflow";
        } catch (const AutomationError& error) {
            EXPECT_EQ(error.Number(), 6);
            EXPECT_EQ(error.Description(), "Overflow");
        }
    }
    EXPECT_THROW(Increment16(32767), AutomationError);
}

}  // namespace
}  // namespace vell
