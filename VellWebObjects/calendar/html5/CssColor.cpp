/*
 * Checks colour settings before the html5 style sheet uses them. A text passes only as "#"
 * followed by three or six hex digits, or as one of the CSS colour names in the sorted table,
 * matched in any letter case. RequireCssColors runs that check over five colour properties of the
 * settings in a fixed order. It throws at the first failure, naming the property and its value, so
 * one call reports at most one bad colour.
 */
#include "VellWebObjects/calendar/html5/CssColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "errors/AutomationError.h"

namespace vell {
namespace {

// The CSS named colours, in alphabetical order for the binary search.
constexpr std::array<std::string_view, 148> kColourNames = {"aliceblue",
                                                            "antiquewhite",
                                                            "aqua",
                                                            "aquamarine",
                                                            "azure",
                                                            "beige",
                                                            "bisque",
                                                            "black",
                                                            "blanchedalmond",
                                                            "blue",
                                                            "blueviolet",
                                                            "brown",
                                                            "burlywood",
                                                            "cadetblue",
                                                            "chartreuse",
                                                            "chocolate",
                                                            "coral",
                                                            "cornflowerblue",
                                                            "cornsilk",
                                                            "crimson",
                                                            "cyan",
                                                            "darkblue",
                                                            "darkcyan",
                                                            "darkgoldenrod",
                                                            "darkgray",
                                                            "darkgreen",
                                                            "darkgrey",
                                                            "darkkhaki",
                                                            "darkmagenta",
                                                            "darkolivegreen",
                                                            "darkorange",
                                                            "darkorchid",
                                                            "darkred",
                                                            "darksalmon",
                                                            "darkseagreen",
                                                            "darkslateblue",
                                                            "darkslategray",
                                                            "darkslategrey",
                                                            "darkturquoise",
                                                            "darkviolet",
                                                            "deeppink",
                                                            "deepskyblue",
                                                            "dimgray",
                                                            "dimgrey",
                                                            "dodgerblue",
                                                            "firebrick",
                                                            "floralwhite",
                                                            "forestgreen",
                                                            "fuchsia",
                                                            "gainsboro",
                                                            "ghostwhite",
                                                            "gold",
                                                            "goldenrod",
                                                            "gray",
                                                            "green",
                                                            "greenyellow",
                                                            "grey",
                                                            "honeydew",
                                                            "hotpink",
                                                            "indianred",
                                                            "indigo",
                                                            "ivory",
                                                            "khaki",
                                                            "lavender",
                                                            "lavenderblush",
                                                            "lawngreen",
                                                            "lemonchiffon",
                                                            "lightblue",
                                                            "lightcoral",
                                                            "lightcyan",
                                                            "lightgoldenrodyellow",
                                                            "lightgray",
                                                            "lightgreen",
                                                            "lightgrey",
                                                            "lightpink",
                                                            "lightsalmon",
                                                            "lightseagreen",
                                                            "lightskyblue",
                                                            "lightslategray",
                                                            "lightslategrey",
                                                            "lightsteelblue",
                                                            "lightyellow",
                                                            "lime",
                                                            "limegreen",
                                                            "linen",
                                                            "magenta",
                                                            "maroon",
                                                            "mediumaquamarine",
                                                            "mediumblue",
                                                            "mediumorchid",
                                                            "mediumpurple",
                                                            "mediumseagreen",
                                                            "mediumslateblue",
                                                            "mediumspringgreen",
                                                            "mediumturquoise",
                                                            "mediumvioletred",
                                                            "midnightblue",
                                                            "mintcream",
                                                            "mistyrose",
                                                            "moccasin",
                                                            "navajowhite",
                                                            "navy",
                                                            "oldlace",
                                                            "olive",
                                                            "olivedrab",
                                                            "orange",
                                                            "orangered",
                                                            "orchid",
                                                            "palegoldenrod",
                                                            "palegreen",
                                                            "paleturquoise",
                                                            "palevioletred",
                                                            "papayawhip",
                                                            "peachpuff",
                                                            "peru",
                                                            "pink",
                                                            "plum",
                                                            "powderblue",
                                                            "purple",
                                                            "rebeccapurple",
                                                            "red",
                                                            "rosybrown",
                                                            "royalblue",
                                                            "saddlebrown",
                                                            "salmon",
                                                            "sandybrown",
                                                            "seagreen",
                                                            "seashell",
                                                            "sienna",
                                                            "silver",
                                                            "skyblue",
                                                            "slateblue",
                                                            "slategray",
                                                            "slategrey",
                                                            "snow",
                                                            "springgreen",
                                                            "steelblue",
                                                            "tan",
                                                            "teal",
                                                            "thistle",
                                                            "tomato",
                                                            "turquoise",
                                                            "violet",
                                                            "wheat",
                                                            "white",
                                                            "whitesmoke",
                                                            "yellow",
                                                            "yellowgreen"};

// Accepts exactly 4 or 7 characters: "#" then 3 or 6 hex digits in either case. For example,
// "#0aF" and "#00aaFF" pass, while "#0aF0" (length 5) and "aqua" (no "#") fail.
bool IsHexColour(std::string_view text) {
    // The length test runs first, so text.front() is never reached on empty text.
    if (text.size() != 4 && text.size() != 7) return false;
    if (text.front() != '#') return false;
    // Each char is passed to std::isxdigit as unsigned char, because a negative value (any byte
    // above 0x7F in a signed char) is undefined for the <cctype> functions.
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Lowercases a copy and binary-searches the table, which holds lowercase names only. A name added
// out of alphabetical order would make the search miss names.
bool IsColourName(std::string_view text) {
    // 20 is the length of the longest name, "lightgoldenrodyellow", so longer text is rejected
    // before any copy is made. Empty text is never a name.
    if (text.empty() || text.size() > 20) return false;
    std::string lower(text);
    // "DarkRed" becomes "darkred" and is found; "Dark Red" keeps its space and is not.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // std::binary_search needs the range sorted by string_view's "<". For lowercase ASCII names,
    // that order is the table's alphabetical order.
    return std::binary_search(kColourNames.begin(), kColourNames.end(), std::string_view(lower));
}

}  // namespace

// Either form alone is enough: "#fff" and "White" pass. Empty text and forms such as "rgb(0,0,0)"
// or "transparent" fail both tests.
bool IsCssColor(std::string_view text) { return IsHexColour(text) || IsColourName(text); }

// Because empty text fails IsCssColor, each of the five properties must hold a colour; an unset
// one throws as well.
void RequireCssColors(const CalendarSettings& settings) {
    // Pairs each property's name, as the error message shows it, with a pointer to its value in
    // settings. The pointers are only read during this call.
    const std::pair<const char*, const std::string*> colours[] = {
        {"BackGroundColor", &settings.backGroundColor},
        {"HeadingBackgroundColor", &settings.headingBackgroundColor},
        {"HeadingTextColor", &settings.headingTextColor},
        {"CalColor", &settings.calColor},
        {"ShadeColor", &settings.shadeColor},
    };
    // This order decides which property is named when several are bad. With both BackGroundColor
    // and ShadeColor invalid, only BackGroundColor is reported.
    for (const auto& [property, value] : colours) {
        if (IsCssColor(*value)) continue;
        // errnum::InvalidProcedureCall is the AutomationError 5 the header promises. For CalColor
        // "blu", the message reads: CalColor "blu" is not a CSS colour; the html5 format takes
        // #rgb, #rrggbb or a colour name.
        throw AutomationError(errnum::InvalidProcedureCall,
                              std::string(property) + " \"" + *value +
                                  "\" is not a CSS colour; the html5 format takes #rgb, #rrggbb or a colour name");
    }
}

}  // namespace vell
