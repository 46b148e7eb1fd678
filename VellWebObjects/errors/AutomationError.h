// AutomationError: a failure with the error number and description that automation clients know.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vell {

/// The error numbers used across the system (Visual Basic run-time numbering).
namespace errnum {
inline constexpr int32_t InvalidProcedureCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t InputPastEndOfFile = 62;
inline constexpr int32_t PermissionDenied = 70;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t DuplicateKey = 457;
}  // namespace errnum

/// Thrown by the core; the component layer turns it into a result code plus error information.
class AutomationError : public std::runtime_error {
public:
    AutomationError(int32_t number, std::string description)
        : std::runtime_error(description), number_(number), description_(std::move(description)) {}

    int32_t Number() const noexcept { return number_; }
    const std::string& Description() const noexcept { return description_; }

    static AutomationError Overflow() { return {errnum::Overflow, "Overflow"}; }
    static AutomationError SubscriptOutOfRange() { return {errnum::SubscriptOutOfRange, "Subscript out of range"}; }
    static AutomationError InvalidProcedureCall() {
        return {errnum::InvalidProcedureCall, "Invalid procedure call or argument"};
    }
    static AutomationError DuplicateKey() {
        return {errnum::DuplicateKey, "This key is already associated with an element of this collection"};
    }

private:
    int32_t number_;
    std::string description_;
};

}  // namespace vell
