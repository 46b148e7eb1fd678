// How the html5 pages write schedule texts and file names: escaping, line breaks, links, URLs.
#include <gtest/gtest.h>

#include "CalendarTestSupport.h"
#include "VellWebObjects/calendar/html5/HtmlText.h"

namespace vell::test {
namespace {

// A labelled pair of schedule text and the exact HTML AppendDescription must append for it.
struct TextCase {
    const char* label;
    std::string_view text;
    std::string_view html;
};

// Names each parameterised case by its label through PrintLabel.
void PrintTo(const TextCase& c, std::ostream* os) { PrintLabel(c.label, os); }

class DescriptionTable : public ::testing::TestWithParam<TextCase> {};

// The output starts as "before|" to prove AppendDescription appends to what is there rather than
// replacing it.
TEST_P(DescriptionTable, WritesTextAsTextAndAddressesAsLinks) {
    std::string out = "before|";
    AppendDescription(out, GetParam().text);
    EXPECT_EQ(out, "before|" + std::string(GetParam().html));
}

// Text is always escaped, even an existing "&amp;", which becomes "&amp;amp;". Each of CR LF, LF
// and CR becomes one "<br>\n". Only http and https addresses, in any case, become links. A link
// stops before closing punctuation, '<', a quote or a line break. A '&' inside it is escaped in
// both href and text. A scheme is recognised even at the end of a word, as "xhttp" shows.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, DescriptionTable,
    ::testing::Values(
        TextCase{"plain", "Harbour office opens", "Harbour office opens"}, TextCase{"empty", "", ""},
        TextCase{"markup characters", "<b>A & B</b> \"q\" 'a'",
                 "&lt;b&gt;A &amp; B&lt;/b&gt; &quot;q&quot; &#39;a&#39;"},
        TextCase{"a character reference stays text", "&amp; &#60;", "&amp;amp; &amp;#60;"},
        TextCase{"line breaks of each kind", "a\r\nb\nc\rd", "a<br>\nb<br>\nc<br>\nd"},
        TextCase{"a break at each end", "\nmiddle\r\n", "<br>\nmiddle<br>\n"},
        TextCase{"UTF-8 untouched", "Crème brûlée – 5 €", "Crème brûlée – 5 €"},
        TextCase{"https address", "See https://example.org/x",
                 "See <a href=\"https://example.org/x\">https://example.org/x</a>"},
        TextCase{"http address alone", "http://a.example", "<a href=\"http://a.example\">http://a.example</a>"},
        TextCase{"scheme in capitals", "HTTPS://A.example/", "<a href=\"HTTPS://A.example/\">HTTPS://A.example/</a>"},
        TextCase{"closing punctuation stays text", "(at https://e.example/p?q=1&r=2).",
                 "(at <a href=\"https://e.example/p?q=1&amp;r=2\">https://e.example/p?q=1&amp;r=2</a>)."},
        TextCase{"address ends at markup", "https://e.example<script>",
                 "<a href=\"https://e.example\">https://e.example</a>&lt;script&gt;"},
        TextCase{"quote cannot leave the attribute", "https://e.example/\"onclick=x",
                 "<a href=\"https://e.example/\">https://e.example/</a>&quot;onclick=x"},
        TextCase{"address ends at a line break", "https://e.example/a\r\nnext",
                 "<a href=\"https://e.example/a\">https://e.example/a</a><br>\nnext"},
        TextCase{"two addresses", "http://a.example and https://b.example",
                 "<a href=\"http://a.example\">http://a.example</a> and <a "
                 "href=\"https://b.example\">https://b.example</a>"},
        TextCase{"scheme without address", "https:// is a scheme", "https:// is a scheme"},
        TextCase{"other schemes stay text", "ftp://f.example javascript:alert(1) mailto:x@y",
                 "ftp://f.example javascript:alert(1) mailto:x@y"},
        TextCase{"scheme inside a word", "xhttp://a.example", "x<a href=\"http://a.example\">http://a.example</a>"}));

// AppendUrlPath keeps letters, digits, "-_.~" and "/" as they are and percent-encodes every other
// byte. "ü" is two UTF-8 bytes, so it becomes %C3%BC, and a space becomes %20.
TEST(UrlPath, KeepsUnreservedCharactersAndEncodesTheRest) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"cal-2024_a.b~", "cal-2024_a.b~"}, {"my club ", "my%20club%20"}, {"a&b=c+d", "a%26b%3Dc%2Bd"},
        {"css/site.css", "css/site.css"},   {"Bücher", "B%C3%BCcher"},
    };
    // Each case starts from an empty string, so the expected text is exactly what one call
    // appends.
    for (const auto& [name, url] : cases) {
        std::string out;
        AppendUrlPath(out, name);
        EXPECT_EQ(out, url) << name;
    }
}

}  // namespace
}  // namespace vell::test
