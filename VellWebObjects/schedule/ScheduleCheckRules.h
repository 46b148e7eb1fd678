// RecordRules: the checks of the records in file order, and of the file as a whole once all are seen.
#pragma once

#include <string_view>
#include <vector>

#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "VellWebObjects/schedule/ScheduleRecords.h"

namespace vell {

/// True for a field with letters and no digits, as column names are.
bool LooksLikeWords(std::string_view field);

/// How many first bytes of a file tell UTF-16 text without its byte-order mark.
inline constexpr size_t kEncodingSampleBytes = 512;

/// A UTF-16 file: decoded when it has its byte-order mark (a note), unreadable without it.
void AddEncodingFindings(std::string_view bytes, std::vector<Finding>& findings);

class RecordRules {
public:
    RecordRules(const ScheduleFormat& format, const ChoiceWords& words, std::vector<Finding>& findings)
        : format_(format), words_(words), findings_(findings) {}

    /// A record of three or four fields (a missing description is empty).
    void Check(const CheckedRecord& record);
    /// Adds the findings that need every record, and sums up.
    CheckSummary Finish();

private:
    struct Item {
        size_t line;
        DATE start;
        std::string dateField;
        std::string text;
    };

    bool CheckDay(const CheckedRecord& record);
    void CheckOrder(const Item& item, const CheckedRecord& record);
    void CheckCentury(const Item& item);
    void CheckDayFirstOrder();
    void CheckDayLimit();
    void CheckItemsPerDay();
    void Add(const CheckedRecord& record, std::string problem, std::string hint, bool note = false);
    /// A problem of the kind; false, for a check that ends the record there.
    bool AddKind(const CheckedRecord& record, FindingKind kind, std::string problem, std::string hint);

    ScheduleFormat format_;
    const ChoiceWords& words_;
    std::vector<Finding>& findings_;
    std::vector<Item> items_;
    bool dayFirstLines_ = false;  // a date read only day first was named
    size_t records_ = 0;
};

}  // namespace vell
