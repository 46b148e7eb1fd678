#include "VellWebObjects/calendar/html5/StyleSheet.h"

#include <string_view>

#include "VellWebObjects/calendar/PageText.h"
#include "VellWebObjects/calendar/html5/CssColor.h"

namespace vell {
namespace {

// Phone first: one column in reading order (date, items, month grid, month list); from 48rem the
// items and the side column stand side by side. Tap targets are at least 24 CSS pixels square.
constexpr std::string_view kLayout = R"css(*, *::before, *::after { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { margin: 0; font-family: system-ui, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif; font-size: 1rem;
  line-height: 1.5; color: var(--tm-text); background: var(--tm-background); overflow-wrap: anywhere; }
a { color: var(--tm-link); }
a:focus-visible { outline: 3px solid currentColor; outline-offset: 2px; }
.site-header, .site-footer { max-width: 72rem; margin: 0 auto; padding: 0.75rem 1rem; }
.site-title { margin: 0; font-size: 1.25rem; font-weight: bold; }
.layout { display: flex; flex-direction: column; gap: 1.5rem; max-width: 72rem; margin: 0 auto; padding: 0 1rem 1rem; }
main { min-width: 0; }
h1 { margin: 0 0 1rem; padding: 0.5rem 0.75rem; font-size: 1.5rem; line-height: 1.25;
  color: var(--tm-heading-text); background: var(--tm-heading-background); }
h2 { margin: 1rem 0 0.5rem; font-size: 1.125rem; }
table { border-collapse: collapse; }
caption { padding: 0.25rem 0; font-weight: bold; text-align: start; }
.items { width: 100%; }
.items th, .items td { padding: 0.5rem; text-align: start; vertical-align: top; }
.items thead th { color: var(--tm-background); background: var(--tm-text); }
.items tbody tr:nth-child(even) { background: var(--tm-shade); }
.items .times { width: 1%; white-space: nowrap; }
.no-items { font-style: italic; }
.day-nav ul, .month-list ul { margin: 0; padding: 0; list-style: none; }
.day-nav ul { display: flex; flex-wrap: wrap; gap: 0.5rem 1.5rem; margin-top: 1rem; }
.day-nav a, .month-list a { display: inline-block; min-width: 24px; min-height: 24px; padding: 0.25rem 0; }
.month { width: 100%; max-width: 22rem; table-layout: fixed; background: var(--tm-month-background); }
.month caption { font-size: 1.125rem; }
.month th, .month td { height: 2.5rem; padding: 0; text-align: center; }
.month abbr { text-decoration: none; }
.month a { display: block; min-width: 24px; line-height: 2.5rem; }
.month [aria-current] { font-weight: bold; outline: 2px solid currentColor; outline-offset: -2px; }
.month-list ul { display: grid; grid-template-columns: repeat(auto-fill, minmax(8rem, 1fr)); gap: 0 0.5rem; }
.month-list summary { min-height: 24px; padding: 0.25rem 0; font-weight: bold; cursor: pointer; }
@media (min-width: 48rem) {
  .layout { flex-direction: row; align-items: flex-start; }
  main { flex: 1 1 auto; }
  .side { flex: 0 0 20rem; }
}
@media (prefers-color-scheme: dark) {
  :root { --tm-background: #121212; --tm-heading-background: #1f2a44; --tm-heading-text: #ffffff;
    --tm-month-background: #1e1e1e; --tm-shade: #262c35; --tm-text: #ececec; --tm-link: #9cc2ff; }
}
@media print {
  :root { --tm-background: #ffffff; --tm-text: #000000; --tm-link: #000000; }
  nav, .side { display: none; }
  body { color: #000000; background: #ffffff; }
  h1 { padding: 0 0 0.25rem; color: #000000; background: none; border-bottom: 2px solid #000000; }
  h1, h2, caption { break-after: avoid; }
  tr { break-inside: avoid; }
  .items thead th { color: #000000; background: none; border-bottom: 1px solid #000000; }
  .items tbody tr:nth-child(even) { background: none; }
  a { text-decoration: none; }
}
)css";

}  // namespace

std::string StyleSheetFileName(const CalendarSettings& settings) {
    return settings.styleSheet.empty() ? settings.htmlPrefix + "tidemark.css" : settings.styleSheet;
}

std::string StyleSheetText(const CalendarSettings& settings) {
    RequireCssColors(settings);
    std::string css;
    css.reserve(kLayout.size() + 512);
    Append(css, ":root {\n  color-scheme: light dark;\n  --tm-background: ", settings.backGroundColor,
           ";\n  --tm-heading-background: ", settings.headingBackgroundColor,
           ";\n  --tm-heading-text: ", settings.headingTextColor, ";\n  --tm-month-background: ", settings.calColor,
           ";\n  --tm-shade: ", settings.shadeColor, ";\n  --tm-text: #1a1a1a;\n  --tm-link: #0645ad;\n}\n", kLayout);
    return css;
}

}  // namespace vell
