// ZipArchive: the parts of a zip package (an .xlsx or .ods file), read with bounds on how much
// each may inflate to.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace vell {

class ZipArchive {
public:
    /// Throws AutomationError 321 when the file is not a readable zip archive.
    static ZipArchive OpenFile(const std::string& path);
    /// The same over bytes in memory, which must outlive the archive.
    static ZipArchive OpenBytes(std::string_view bytes);

    bool Has(const std::string& name) const;

    /// The inflated part, in pieces, to sink, until sink returns false. Throws AutomationError 321 when the part is
    /// missing, encrypted or damaged, or inflates past limit bytes.
    void Stream(const std::string& name, uint64_t limit, const std::function<bool(std::string_view)>& sink) const;
    /// The whole inflated part.
    std::string Read(const std::string& name, uint64_t limit) const;

private:
    struct Closer {
        void operator()(zip* archive) const noexcept;
    };
    explicit ZipArchive(zip* archive) : archive_(archive) {}

    std::unique_ptr<zip, Closer> archive_;
};

}  // namespace vell
