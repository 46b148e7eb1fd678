// The child and the parent are the same program on the same machine: numbers travel in the
// machine's own byte order.
#include "VellWebObjects/schedule/sheets/SheetFrames.h"

#include <cstring>

#include "VellWebObjects/schedule/sheets/SheetErrors.h"

namespace vell {

namespace {

// Tags of the four frame kinds. A table answer is one name frame, then one row frame per row, then
// the end frame; an error answer is a single error frame.
constexpr char kName = 'S';
constexpr char kRow = 'R';
constexpr char kError = 'E';
constexpr char kEnd = 'Z';
// A frame header is the 4-byte payload length followed by the tag byte, so 5 bytes in all.
constexpr size_t kHeaderBytes = sizeof(uint32_t) + 1;
constexpr size_t kMaxTextBytes = 4096;  // a sheet name or an error description

// Copies the value's bytes as they lie in memory, so a uint32_t always adds 4 bytes and a uint64_t
// 8.
template <typename Number>
void Put(std::string& out, Number value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A length-prefixed text: "ab" becomes the 4-byte length 2, then 'a' and 'b', with no terminator.
void PutText(std::string& out, std::string_view text) {
    Put(out, static_cast<uint32_t>(text.size()));
    out.append(text);
}

// The length counts only the payload, not the tag. The end frame, with an empty payload, is four
// zero length bytes and 'Z'.
void PutFrame(std::string& out, char tag, std::string_view payload) {
    Put(out, static_cast<uint32_t>(payload.size()));
    out.push_back(tag);
    out.append(payload);
}

// Every refusal the parent makes is an InvalidFormat, whatever the frame got wrong.
AutomationError Refused(const std::string& why) {
    return sheeterr::InvalidFormat("the legacy workbook could not be read (" + why + ")");
}

// Reads from the front of a payload, refusing to read past its end.
class PayloadReader {
public:
    // Keeps only a view, so the payload must outlive the reader.
    explicit PayloadReader(std::string_view bytes) noexcept : bytes_(bytes) {}

    template <typename Number>
    Number Get() {
        Number value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    // The declared size is checked against maxBytes before anything is taken, so an oversized cell
    // is refused by its prefix alone.
    std::string_view Text(size_t maxBytes) {
        const auto size = Get<uint32_t>();
        if (size > maxBytes) throw Refused("a text past the limit in its answer");
        return Take(size);
    }
    bool AtEnd() const noexcept { return bytes_.empty(); }

private:
    // Each read goes through here, so no read can reach past the payload's end.
    std::string_view Take(size_t count) {
        if (count > bytes_.size()) throw Refused("a damaged answer");
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return taken;
    }

    std::string_view bytes_;
};

}  // namespace

// The row buffer is reused from row to row. A row payload is the 8-byte row number followed by
// exactly four length-prefixed cells, since cells is a fixed array.
std::string frames::Table(const SheetTable& table) {
    std::string out;
    PutFrame(out, kName, table.name);
    std::string row;
    for (const SheetRow& sheetRow : table.rows) {
        row.clear();
        Put(row, sheetRow.number);
        for (const std::string& cell : sheetRow.cells) PutText(row, cell);
        PutFrame(out, kRow, row);
    }
    PutFrame(out, kEnd, {});
    return out;
}

std::string frames::Error(const AutomationError& error) {
    std::string payload;
    // The description is cut to kMaxTextBytes so that the frame stays within MaxPayload's bound
    // for errors.
    Put(payload, error.Number());
    payload.append(error.Description().substr(0, kMaxTextBytes));
    std::string out;
    PutFrame(out, kError, payload);
    return out;
}

// The largest row frame is 8 + 4 × (4 + cellBytes): with cellBytes 100 that is 424, below the
// error bound of 4 + 4096 = 4100, which then wins. A name frame, at most 4096, fits under either.
size_t FrameReader::MaxPayload() const noexcept {
    const size_t row = sizeof(uint64_t) + 4 * (sizeof(uint32_t) + limits_.cellBytes);
    return std::max(row, sizeof(int32_t) + kMaxTextBytes);
}

// Pieces may split frames anywhere; a partial frame stays in pending_ until the rest arrives. With
// 3 bytes pending the loop does not run at all.
void FrameReader::Append(std::string_view bytes) {
    if (ended_ && !bytes.empty()) throw Refused("bytes after its answer");
    pending_.append(bytes);
    size_t used = 0;
    while (!ended_ && pending_.size() - used >= kHeaderBytes) {
        uint32_t size;
        std::memcpy(&size, pending_.data() + used, sizeof size);
        // The declared size is checked before waiting for the payload, so an oversized frame is
        // refused at its header instead of being buffered.
        if (size > MaxPayload()) throw Refused("an answer past the limits");
        if (pending_.size() - used < kHeaderBytes + size) break;
        Take(pending_[used + sizeof size], std::string_view(pending_).substr(used + kHeaderBytes, size));
        used += kHeaderBytes + size;
    }
    // Bytes that follow the end in the same piece are refused here; any later piece is refused on
    // entry.
    if (ended_ && used != pending_.size()) throw Refused("bytes after its answer");
    // The consumed prefix is erased once per call, not once per frame.
    pending_.erase(0, used);
}

void FrameReader::Take(char tag, std::string_view payload) {
    switch (tag) {
        case kName:
            if (payload.size() > kMaxTextBytes) throw Refused("a sheet name past the limit");
            table_.name = std::string(payload);
            return;
        case kRow: return TakeRow(payload);
        case kError: {
            PayloadReader reader(payload);
            const auto number = reader.Get<int32_t>();
            // Only the three error numbers the child's reading can throw are accepted from it.
            if (number != errnum::InvalidFileFormat && number != errnum::SubscriptOutOfRange &&
                number != errnum::Overflow)
                throw Refused("an error it cannot have");
            // The description is the rest of the payload after the 4-byte number.
            error_.emplace(number, std::string(payload.substr(sizeof number)));
            ended_ = true;
            return;
        }
        case kEnd: ended_ = true; return;
        default: throw Refused("a damaged answer");
    }
}

void FrameReader::TakeRow(std::string_view payload) {
    // The row count is checked before the payload is parsed.
    if (table_.rows.size() >= limits_.rows) throw Refused("more rows than the limit");
    PayloadReader reader(payload);
    SheetRow row{reader.Get<uint64_t>(), {}};
    // Row numbers must strictly rise, so a repeated number is refused as well.
    if (!table_.rows.empty() && row.number <= table_.rows.back().number) throw Refused("rows out of order");
    for (std::string& cell : row.cells) {
        cell = std::string(reader.Text(limits_.cellBytes));
        if (cell.find('\0') != std::string::npos) throw Refused("a NUL byte in a cell");
    }
    // The payload must be used exactly: the number and four cells with nothing left over.
    if (!reader.AtEnd()) throw Refused("a damaged answer");
    table_.rows.push_back(std::move(row));
}

}  // namespace vell
