// The bytes are a schedule file. The first byte also picks a piece size: the reader must give
// the same items and messages however the bytes arrive.
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTargets.h"
#include "VellWebObjects/schedule/ScheduleReader.h"

namespace tidemark::fuzz {

namespace {

class KeptMessages : public vell::MessageBoxService {
public:
    void ShowMessage(const std::string& text, const std::string&) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

struct Result {
    std::vector<std::string> items;  // start, end and description of each
    std::vector<std::string> messages;
    double first = 0, last = 0;

    bool operator==(const Result&) const = default;
};

Result Load(vell::ByteSource& source) {
    vell::SchedObjectColl items;
    vell::DATE first, last;
    KeptMessages messages;
    vell::LoadScheduleFrom(source, "fuzz.csv", items, first, last, messages);
    Result result{{}, messages.texts, first.Serial(), last.Serial()};
    for (const auto& item : items) {
        const std::string& text = item->Description();
        Check(text.find('\0') == std::string::npos, "no NUL byte reaches a description");
        result.items.push_back(std::to_string(item->DateStart().Serial()) + " " +
                               std::to_string(item->DateEnd().Serial()) + " " + text);
    }
    Check(messages.texts.size() <= 1, "one message at most");
    return result;
}

}  // namespace

void ScheduleReader(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vell::MemoryByteSource whole(bytes);
    const Result once = Load(whole);
    const size_t piece = size == 0 ? 1 : 1 + data[0] % 7;
    vell::MemoryByteSource pieces(bytes, piece);
    Check(Load(pieces) == once, "the same result in pieces");
}

}  // namespace tidemark::fuzz
