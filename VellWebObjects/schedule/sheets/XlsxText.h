// XlsxText: the plain text of a string item (<si> or <is>): its <t> texts, rich text runs
// included, phonetic guides (<rPh>) left out.
#pragma once

#include <string>
#include <string_view>

namespace vell {

class XlsxText {
public:
    void Start(std::string_view name) {
        if (name == "t")
            ++inText_;
        else if (name == "rPh")
            ++inPhonetic_;
    }
    void End(std::string_view name) {
        if (name == "t" && inText_ > 0)
            --inText_;
        else if (name == "rPh" && inPhonetic_ > 0)
            --inPhonetic_;
    }
    /// Text inside a <t> that belongs to the item.
    bool Wanted() const noexcept { return inText_ > 0 && inPhonetic_ == 0; }

private:
    int inText_ = 0;
    int inPhonetic_ = 0;
};

}  // namespace vell
