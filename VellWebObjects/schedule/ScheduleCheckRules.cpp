/*
 * Checks a schedule's records one at a time in file order, then checks the file as a whole,
 * appending each finding to a vector the caller owns. Check rejects a record whose date or times
 * do not parse and keeps each good one as an Item. Each new Item is compared with the last one
 * kept, for sort order and for a jump in century. Finish must come after the last Check: it runs
 * the checks that need every Item and sums up days and pages. The encoding and column-name helpers
 * stand apart from the class.
 */
#include "VellWebObjects/schedule/ScheduleCheckRules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleLimits.h"

namespace vell {

namespace {

std::string Quoted(const std::string& field) { return "\"" + field + "\""; }
std::string Shown(DATE day) { return FormatDate(day, "m/d/yyyy"); }
int YearOf(DATE day) { return std::stoi(FormatDate(day, "yyyy")); }

// Month-first and any other order fall to the default hint, which adds the words' own text on
// day-first dates.
std::string DateHint(DateOrder order, const ChoiceWords& words) {
    switch (order) {
        case DateOrder::DayFirst: return "write the date as 15/03/1999 or 15.03.1999 (day first), or 1999-03-15";
        case DateOrder::YearFirst: return "write the date as 1999/03/15 or 1999-03-15";
        default: return "write the date as 3/15/1999 (month first) or 1999-03-15; " + words.dayFirstAfterDateHint;
    }
}

// A date of the slash or dotted form whose year has two digits.
bool HasTwoDigitYear(std::string_view date) {
    // Only the part after the last slash or dot is looked at: "3/15/99" gives "99" (true), while
    // "1999-03-15" has neither sign (false).
    const size_t last = date.find_last_of("/.");
    if (last == std::string_view::npos) return false;
    const std::string_view year = date.substr(last + 1);
    return year.size() == 2 && std::isdigit(static_cast<unsigned char>(year[0])) &&
           std::isdigit(static_cast<unsigned char>(year[1]));
}

}  // namespace

// "Date" gives true; "Day 1" and an empty field give false, since the empty one has no letter.
bool LooksLikeWords(std::string_view field) {
    const auto has = [&](auto test) {
        return std::any_of(field.begin(), field.end(), [&](char c) { return test(static_cast<unsigned char>(c)); });
    };
    return has([](int c) { return std::isalpha(c); }) && !has([](int c) { return std::isdigit(c); });
}

void AddEncodingFindings(std::string_view bytes, std::vector<Finding>& findings) {
    // With a byte-order mark the finding is a note, and the zero-byte test is skipped.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        const bool little = bytes.starts_with("\xFF\xFE");
        findings.push_back({1, std::string("the file is UTF-16 text (") + (little ? "little" : "big") + " endian)",
                            "it is read as such; save it as UTF-8 if other programs must read it", "", true});
        return;
    }
    const std::string_view sample = bytes.substr(0, kEncodingSampleBytes);
    // Without a mark, at least a quarter of the sample must be zero bytes: 128 zeros among 512
    // bytes is enough.
    if (sample.size() >= 4 && std::count(sample.begin(), sample.end(), '\0') * 4 >= std::ssize(sample))
        findings.push_back({1, "the file looks like UTF-16 text without its byte-order mark",
                            "save it as UTF-8, or as Unicode text with its byte-order mark", "", false});
}

void RecordRules::Add(const CheckedRecord& record, std::string problem, std::string hint, bool note) {
    findings_.push_back({record.line, std::move(problem), std::move(hint), record.text, note});
}

// Sets the kind on the finding Add just appended; the constant false lets CheckDay return the
// call's result directly.
bool RecordRules::AddKind(const CheckedRecord& record, FindingKind kind, std::string problem, std::string hint) {
    Add(record, std::move(problem), std::move(hint));
    findings_.back().kind = kind;
    return false;
}

void RecordRules::Check(const CheckedRecord& record) {
    if (++records_ > size_t{kMostRecords}) {  // counted, not kept: a run never reads them
        // Only the first record past the limit is named, so a file far over it gets one finding,
        // not thousands.
        if (records_ == size_t{kMostRecords} + 1)
            Add(record, "a run reads at most " + CountText(kMostRecords) + " records and stops here",
                "split the schedule into files of at most " + CountText(kMostRecords) + " records");
        return;
    }
    // A failed day already has its finding, and its times are not checked.
    if (!CheckDay(record)) return;
    const std::string& date = record.fields[0];
    // Both times are named: mending the start alone must not reveal a bad end.
    const auto start = ParseDateTime(date + " " + record.fields[1], format_.dateOrder);
    if (!start)
        Add(record, "the start time field " + Quoted(record.fields[1]) + " is not a time",
            "write the time as 9:30, 09:30:00 or 9:30 PM, or leave it empty");
    const auto end = ParseDateTime(date + " " + record.fields[2], format_.dateOrder);
    if (!end)
        Add(record, "the end time field " + Quoted(record.fields[2]) + " is not a time",
            "write the time as 9:30, 09:30:00 or 9:30 PM, or leave it empty");
    // Without both times the record is neither kept nor compared, so the order checks skip it.
    if (!start || !end) return;
    // A three-field record has no description and is treated like an empty one.
    if (record.fields.size() < 4 || record.fields[3].empty())
        Add(record, "the description field is empty", "write what the item is; its row on the day page is empty");
    // A blank end field is left out of this comparison, and the finding is only a note.
    if (!record.fields[2].empty() && *end < *start)
        Add(record, "the end time is before the start time: the item runs past midnight",
            "nothing to do if it does; the day page shows the times as written", true);
    const Item item{record.line, *start, date, record.text};
    // Both checks compare with items_.back(), so they must run before this item is appended.
    CheckCentury(item);
    CheckOrder(item, record);
    items_.push_back(item);
}

bool RecordRules::CheckDay(const CheckedRecord& record) {
    const std::string& date = record.fields[0];
    if (ParseDateTime(date, format_.dateOrder)) return true;
    // Day-first is tried only for a month-first file, where "15/03/1999" fails yet reads day
    // first.
    const auto dayFirst =
        format_.dateOrder == DateOrder::MonthFirst ? ParseDateTime(date, DateOrder::DayFirst) : std::nullopt;
    if (dayFirst) {
        // Named line by line: a few such lines among month-first ones are typing slips, not the file's order.
        dayFirstLines_ = true;
        const bool dotted = date.find('.') != std::string::npos;
        return AddKind(record, FindingKind::DateOrder,
                       "the date field " + Quoted(date) +
                           (dotted ? " is a dotted date, which reads only day first"
                                   : " has a first number above 12, so it is not month first"),
                       "write it month first: " + Shown(DateOnly(*dayFirst)));
    }
    // Whether any other order reads the date decides the finding's kind: DateOrder if one does,
    // Other if none does.
    const bool otherOrder = std::any_of(kDateOrderWords.begin(), kDateOrderWords.end(), [&](const auto& row) {
        return row.value != format_.dateOrder && ParseDateTime(date, row.value);
    });
    AddKind(record, otherOrder ? FindingKind::DateOrder : FindingKind::Other,
            "the date field " + Quoted(date) + " is not a date", DateHint(format_.dateOrder, words_));
    return false;
}

void RecordRules::CheckOrder(const Item& item, const CheckedRecord& record) {
    // Equal starts pass; only a start strictly before the last kept item's start is named, and
    // records that failed are not compared.
    if (items_.empty() || !(item.start < items_.back().start)) return;
    const Item& before = items_.back();
    std::string problem = "not sorted: this record starts before the one on line " + std::to_string(before.line);
    // Same day with a blank start: the item reads as midnight, so a spreadsheet sort that put it
    // last made it look out of order.
    if (DateOnly(item.start) == DateOnly(before.start) && record.fields[1].empty())
        problem += "; a blank start time counts as 00:00, but spreadsheets sort blank times last";
    Add(record, problem, "sort the records by date and start time, blank times first; a run stops here");
}

void RecordRules::CheckCentury(const Item& item) {
    // Only a two-digit year after the first kept item is compared.
    if (items_.empty() || !HasTwoDigitYear(item.dateField)) return;
    const int year = YearOf(item.start);
    const int yearBefore = YearOf(items_.back().start);
    // A gap of 50 years or more is named: after 2028, "1/5/31" reads as 1931, 97 years back.
    if (std::abs(year - yearBefore) < 50) return;
    findings_.push_back({item.line,
                         "the two-digit year in " + Quoted(item.dateField) + " reads as " + std::to_string(year) +
                             ", but the record before is in " + std::to_string(yearBefore),
                         "write the year with four digits (00-29 read as 2000-2029, 30-99 as 1930-1999)", item.text,
                         false});
}

// Only ambiguous dates (both numbers up to 12): day first is likely when only that reading is in order.
void RecordRules::CheckDayFirstOrder() {
    // A day-first-only line already named, or fewer than two items, leaves nothing to add.
    if (format_.dateOrder != DateOrder::MonthFirst || dayFirstLines_ || items_.size() < 2) return;
    std::vector<DATE> monthFirst, dayFirst;
    for (const Item& item : items_) {
        const auto other = ParseDateTime(item.dateField, DateOrder::DayFirst);
        // Any date that does not read day first, or has no slash, ends the check with no finding.
        if (!other || item.dateField.find('/') == std::string::npos) return;
        monthFirst.push_back(DateOnly(item.start));
        dayFirst.push_back(*other);
    }
    // Example: 5/1/2020, 6/1/2020, 3/2/2020 are out of order month first (May, June, March) but in
    // order day first (5 Jan, 6 Jan, 3 Feb).
    if (std::is_sorted(monthFirst.begin(), monthFirst.end()) || !std::is_sorted(dayFirst.begin(), dayFirst.end()))
        return;
    findings_.push_back({items_.front().line,
                         "read month first the dates are out of order, read day first they are in order: "
                         "the file is probably written day first",
                         words_.dayFirst, items_.front().text, false});
    findings_.back().kind = FindingKind::DateOrder;
}

void RecordRules::CheckDayLimit() {
    const DATE first = DateOnly(items_.front().start);  // the reader's first date is the first record's
    DATE last = first;
    for (const Item& item : items_) last = std::max(last, DateOnly(item.start));
    // Any item on the limit day or later gets no page.
    const DATE limit = AddDays(LastVisitedDay(first), 1);
    const auto beyond =
        std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return DateOnly(item.start) >= limit; });
    if (beyond == items_.end()) return;
    // The range the hint names starts on an item's day, so that a run of it writes that item's page.
    DATE from = last;
    for (const Item& item : items_)
        if (DateOnly(item.start) >= limit) from = std::min(from, DateOnly(item.start));
    const DATE to = std::min(last, LastVisitedDay(from));
    // find_if gives the first such item in file order, which is where the finding is placed.
    findings_.push_back({beyond->line,
                         "a run of the schedule's range stops after " + std::to_string(kRunDayLimit) +
                             " days, before " + Shown(limit) + ": this item and those after it get no page",
                         FillChoiceWords(words_.userRange, {{"from", Shown(from)}, {"to", Shown(to)}}), beyond->text,
                         false});
}

// Classic pages are the default and a run cannot tell which format a check is for, so a day past
// their limit is a problem whatever the format.
void RecordRules::CheckItemsPerDay() {
    std::map<DATE, int> counts;
    for (const Item& item : items_) {
        // The finding is made only when a day's count reaches exactly one past the limit, so each
        // day is named at most once.
        if (++counts[DateOnly(item.start)] != kMostItemsOnADay + 1) continue;
        findings_.push_back({item.line,
                             "this is item " + CountText(kMostItemsOnADay + 1) + " of " + Shown(DateOnly(item.start)) +
                                 ": a classic day page lists at most " + CountText(kMostItemsOnADay) +
                                 " items, and the run stops with "
                                 "error 6: Overflow",
                             "spread the items over more days", item.text, false});
    }
}

CheckSummary RecordRules::Finish() {
    CheckSummary summary;
    summary.items = static_cast<int>(items_.size());
    if (items_.empty()) {
        summary.pagesOfDefaultRun = 1;  // the page a run writes when no day has one
        // A file whose records all failed already has findings and does not get this one.
        if (findings_.empty())
            findings_.push_back({1, "the schedule has no items: a run writes only the empty page of today",
                                 "add records (date, start time, end time, description)", "", false});
        return summary;
    }
    // The whole-file findings are appended in this order, after every record's own.
    CheckDayFirstOrder();
    CheckDayLimit();
    CheckItemsPerDay();
    std::set<DATE> days;
    for (const Item& item : items_) days.insert(DateOnly(item.start));
    // The set is ordered, so the first and last dates do not depend on file order.
    summary.firstDate = *days.begin();
    summary.lastDate = *days.rbegin();
    summary.daysWithItems = static_cast<int>(days.size());
    // Like CheckDayLimit, the limit starts from the first item's start, not the earliest day; only
    // days before it count as pages.
    const DATE limit = AddDays(LastVisitedDay(items_.front().start), 1);
    summary.pagesOfDefaultRun =
        static_cast<int>(std::count_if(days.begin(), days.end(), [&](DATE day) { return day < limit; }));
    return summary;
}

}  // namespace vell
