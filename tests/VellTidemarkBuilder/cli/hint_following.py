#!/usr/bin/python3
"""Every hint of `tidemark check` (and the range advice of `tidemark generate`) followed as a user
would: the options it names, the range it gives, the edit it describes. After following it the
finding is gone, no finding appears that was not there before, and `generate --keep-going` writes
the pages promised. Also: for every fixture, the check's "pages now" equals the day pages that
`generate --keep-going` with the same options publishes.

usage: hint_following.py TIDEMARK FIXTURES EXAMPLES   (exit 0 passed, 1 failed)
"""
import json
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

TIDEMARK, FIXTURES, EXAMPLES = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
SCRATCH = Path(tempfile.mkdtemp(prefix="tidemark-hints-"))
ENV = dict(os.environ, LC_ALL="C", TZ="UTC", XDG_DATA_HOME=str(SCRATCH / "xdg"))
DAY_PAGE = re.compile(r"^\d{8}\.htm$")
failures = []


def expect(condition, message):
    if not condition:
        failures.append(message)
    return condition


def tidemark(*args):
    return subprocess.run([TIDEMARK, *map(str, args)], capture_output=True, text=True, env=ENV, check=False)


def check(path, options):
    result = tidemark("check", path, "--json", *options)
    if result.returncode == 1:
        return None
    return json.loads(result.stdout)


def generate(path, options, extra=()):
    """The day pages a run writes into a fresh folder, and the run's result."""
    out = Path(tempfile.mkdtemp(dir=SCRATCH))
    result = tidemark("generate", path, "--output", out, "--quiet", *options, *extra)
    return sorted(name for name in os.listdir(out) if DAY_PAGE.match(name)), result


def problems(report):
    """Each problem by its place and what it is: the words before a colon ("not sorted"), not the
    details after it, which may name another line once an earlier record is mended."""
    return {(f.get("line", f.get("cell")), f["problem"].split(":")[0]) for f in report["findings"] if not f["note"]}


# --- following a hint -------------------------------------------------------------------------

OPTION = re.compile(r"--(separator|date-order)\s+(\w+)|--(day-first|header)\b")
RANGE = re.compile(r"--range user --from (\S+) --to (\S+)")


def hint_options(hint):
    """The options a "use --a --b value" hint names, before any parenthesised alternative."""
    named = hint.split("(")[0]
    found = []
    for match in OPTION.finditer(named):
        found += [f"--{match.group(1)}", match.group(2)] if match.group(1) else [f"--{match.group(3)}"]
    return found


def with_options(options, named):
    """The options with those the hint names in place of the ones they replace."""
    replaced = {"--separator": {"--separator"}, "--header": {"--header"},
                "--day-first": {"--day-first", "--date-order"}, "--date-order": {"--day-first", "--date-order"}}
    drop = set().union(*(replaced[n] for n in named if n in replaced))
    kept, skip = [], False
    for option in options:
        if skip:
            skip = False
        elif option in drop:
            skip = option in ("--separator", "--date-order")
        else:
            kept.append(option)
    return kept + named


def month_first_days(text, first, last):
    """The days (yyyymmdd) of the month-first records of text between first and last (m/d/yyyy)."""
    def day(field):
        m, d, y = (int(n) for n in field.split("/"))
        return y * 10000 + m * 100 + d
    low, high = day(first), day(last)
    days = {day(line.split(",")[0]) for line in text.splitlines() if line.strip()}
    return sorted(f"{d}.htm" for d in days if low <= d <= high)


def lines_of(path):
    return Path(path).read_text().splitlines(keepends=True)


def edited(path, line, replacement):
    lines = lines_of(path)
    lines[line - 1] = replacement(lines[line - 1])
    target = Path(tempfile.mkdtemp(dir=SCRATCH)) / Path(path).name
    target.write_text("".join(lines))
    return target


def written_month_first(hint):
    """The date a "write it month first: 3/15/1999" hint gives."""
    return hint.rsplit(": ", 1)[1]


# --- the cases ----------------------------------------------------------------------------------

def schedule(name, text):
    path = SCRATCH / name
    path.write_bytes(text.encode() if isinstance(text, str) else text)
    return path


def fixture(name):
    return FIXTURES / name


# Edits: what the hint says to do, applied to the finding's line.
def replace_field(index, value):
    def edit(line):
        fields = line.rstrip("\n").split(",")
        fields[index] = value
        return ",".join(fields) + "\n"
    return edit


def follow_date_hint(finding):
    return replace_field(0, written_month_first(finding["hint"]))


CASES = [
    # (name, file, options, a piece of the problem, how to follow: "options" | "edit" | "range", edit)
    ("header line", fixture("schedule/format/header.csv"), [], "header line", "options", None),
    ("semicolons", fixture("schedule/format/semicolon.csv"), [], "separated by semicolon", "options", None),
    ("tabs", fixture("schedule/format/tab.csv"), [], "separated by tab", "options", None),
    ("day first file", fixture("schedule/format/day_first.csv"), [], "first number above 12", "options", None),
    ("dotted day first file", fixture("schedule/format/dotted.csv"), [], "dotted date", "options", None),
    ("year first file", fixture("schedule/format/year_first.csv"), [], "is not a date", "options", None),
    ("German export", fixture("schedule/format/semicolon_day_first_header.csv"), [], "separated by semicolon",
     "options", None),
    ("German export, one option given", fixture("schedule/format/semicolon_day_first_header.csv"),
     ["--separator", "semicolon"], "header line", "options", None),
    ("one dotted record", schedule("one_dotted.csv", "02.04.2024,9:00,,Meeting\n"), [], "dotted date", "options",
     None),
    ("a dotted date among month-first ones",
     schedule("dotted_slip.csv", "9/1/2023,,,a\n05.09.23,,,b\n9/6/2023,,,c\n9/7/2023,,,d\n"), [], "dotted date",
     "edit", follow_date_hint),
    ("a few day-first lines among month-first ones",
     schedule("day_first_slips.csv",
              "3/1/1999,,,a\n3/2/1999,,,b\n15/03/1999,,,c\n3/16/1999,,,d\n3/17/1999,,,e\n20/03/1999,,,f\n"
              "3/21/1999,,,g\n"), [], "first number above 12", "edit", follow_date_hint),
    ("bad start time", fixture("schedule/bad_start_time.csv"), [], "start time field", "edit",
     lambda f: replace_field(1, "9:30")),
    ("bad end time", fixture("schedule/bad_end_time.csv"), [], "end time field", "edit",
     lambda f: replace_field(2, "9:30")),
    ("empty description", fixture("schedule/several_problems.csv"), [], "description field is empty", "edit",
     lambda f: lambda line: line.rstrip("\n") + "what it is\n"),
    ("too few fields", fixture("schedule/several_problems.csv"), [], "has 2 fields", "edit",
     lambda f: lambda line: line.rstrip("\n") + ",,What it is\n"),
    ("too many fields", schedule("comma_in_text.csv", "3/15/1999,9:00,,Lunch, then a walk\n"), [], "has 5 fields",
     "edit", lambda f: lambda line: '3/15/1999,9:00,,"Lunch, then a walk"\n'),
    ("not sorted", fixture("schedule/earlier_day.csv"), [], "not sorted", "sort", None),
    ("blank time sorted last", schedule("blank_last.csv", "3/15/1999,9:00,,a\n3/15/1999,,,b\n"), [],
     "blank start time counts as 00:00", "sort", None),
    ("unclosed quote", fixture("schedule/unclosed_quote.csv"), [], "never closed", "edit",
     lambda f: lambda line: line.rstrip("\n") + '"\n'),
    ("bad date", schedule("bad_date.csv", "3/15/1999,,,a\n3/32/1999,,,b\n"), [], "is not a date", "edit",
     lambda f: replace_field(0, "3/16/1999")),
    ("century jump", schedule("two_digit_years.csv", "12/30/2029,,,a\n12/31/2029,,,b\n1/1/30,,,c\n1/2/30,,,d\n"), [],
     "two-digit year", "four digit years", None),
    ("day limit", schedule("day_limit.csv", "1/1/2000,,,a\n6/1/2013,,,b\n1/1/2020,,,c\n2/1/2020,,,d\n"), [],
     "stops after 5000 days", "range", None),
    ("no items", schedule("empty.csv", ""), [], "has no items", "edit records", None),
    ("UTF-16 without its mark", schedule("utf16.csv", "3/15/1999,9:00,,Caf\u00e9\n3/16/1999,,,b\n".encode("utf-16-le")),
     [], "without its byte-order mark", "utf-8", None),
    ("a field too long", schedule("long_field.csv", "3/15/1999,9:00,,\"" + "x" * 140000 + "\"\n3/16/1999,,,b\n"), [],
     "longer than a page can show", "shorten", None),
    ("too many items on a day", schedule("busy_day.csv", "3/15/1999,9:00,,item\n" * 32767), [], "item 32,767 of",
     "spread", None),
    ("too many records",
     schedule("too_many.csv", "".join(f"3/{1 + n // 1100}/1999,9:00,10:00,item\n" for n in range(32768))), [],
     "at most 32,767", "truncate", None),
]


def follow(case, report):
    """The file and options after following the case's finding's hint; None when the hint names no step."""
    name, path, options, problem, how, edit = case
    finding = next((f for f in report["findings"] if problem in f["problem"] and not f["note"]), None)
    if not expect(finding is not None, f"{name}: no finding with {problem!r}: {report['findings']}"):
        return None
    hint = finding["hint"]
    line = finding.get("line")
    if how == "options":
        named = hint_options(hint)
        expect(named, f"{name}: the hint names no option: {hint!r}")
        return path, with_options(options, named), finding
    if how == "edit":
        return edited(path, line, edit(finding)), options, finding
    if how == "utf-8":
        expect("save it as UTF-8" in hint, f"{name}: {hint!r}")
        target = Path(tempfile.mkdtemp(dir=SCRATCH)) / Path(path).name
        target.write_text(Path(path).read_bytes().decode("utf-16-le"))
        return target, options, finding
    text = Path(path).read_text()
    target = Path(tempfile.mkdtemp(dir=SCRATCH)) / Path(path).name
    records = [r for r in text.splitlines() if r]
    if how == "sort":
        expect("sort the records by date and start time, blank times first" in hint, f"{name}: {hint!r}")
        def key(record):
            date, start = record.split(",")[:2]
            m, d, y = (int(n) for n in date.split("/"))
            hour, minute = (int(n) for n in start.split(":")) if start else (-1, 0)
            return (y, m, d, hour, minute)
        records.sort(key=key)
    elif how == "four digit years":
        expect("write the year with four digits" in hint, f"{name}: {hint!r}")
        records = [re.sub(r"/(\d\d),", r"/20\1,", r) for r in records]
    elif how == "edit records":
        expect("add records" in hint, f"{name}: {hint!r}")
        records = ["3/15/1999,9:00,10:00,First item"]
    elif how == "shorten":
        expect("shorten the field" in hint, f"{name}: {hint!r}")
        records = [re.sub(r"x{100,}", "x" * 100, r) for r in records]
    elif how == "spread":
        expect("spread the items over more days" in hint, f"{name}: {hint!r}")
        records = [r.replace("3/15/", "3/16/") if n % 2 else r for n, r in enumerate(records)]
        records.sort(key=lambda r: r.split(",")[0])
    elif how == "truncate":
        expect("files of at most 32,767 records" in hint, f"{name}: {hint!r}")
        records = records[:32767]
    elif how == "range":
        found = RANGE.search(hint)
        if not expect(found, f"{name}: the hint gives no range: {hint!r}"):
            return None
        return path, options + ["--range", "user", "--from", found.group(1), "--to", found.group(2)], finding
    target.write_text("\n".join(records) + "\n")
    return target, options, finding


def run_case(case):
    name, path, options, problem, how, _ = case
    before = check(path, options)
    if not expect(before is not None, f"{name}: check cannot read {path}"):
        return
    followed = follow(case, before)
    if followed is None:
        return
    new_path, new_options, finding = followed
    pages, run = generate(new_path, new_options, ["--keep-going"])
    if how == "range":
        # The check takes no range: the run of the range writes the items it holds, and only those.
        frm, to = new_options[-3], new_options[-1]
        promised = month_first_days(Path(path).read_text(), frm, to)
        expect(promised, f"{name}: the range {frm} to {to} holds no item")
        expect(pages == promised, f"{name}: the range {frm} to {to} wrote {pages}, not {promised}")
        expect("have no page" not in run.stderr, f"{name}: {run.stderr}")
        return
    after = check(new_path, new_options)
    if not expect(after is not None, f"{name}: check cannot read the file after following the hint"):
        return
    gone = [f for f in after["findings"] if f["problem"] == finding["problem"] and f.get("line") == finding.get("line")]
    expect(not gone, f"{name}: following {finding['hint']!r} leaves {gone}")
    new = problems(after) - problems(before)
    if how == "sort":  # sorting moves records: a finding that only moved with its record is not new
        moved = {p for _, p in problems(before)}
        new = {(line, p) for line, p in new if p not in moved}
    expect(not new, f"{name}: following {finding['hint']!r} brings new findings {new}")
    expect(len(pages) == after["summary"]["pagesNow"],
           f"{name}: generate wrote {len(pages)} pages, check said {after['summary']['pagesNow']} now")
    if how == "options" and not problems(after):
        expect(len(pages) == before["summary"]["pagesOfDefaultRun"],
               f"{name}: {len(pages)} pages, not the {before['summary']['pagesOfDefaultRun']} promised once fixed")


def run_advice_of_generate():
    """Two-digit years that jump a century: the run's advice names a range whose run writes pages."""
    # 2028, then 1930: the load stops there, having moved the schedule's first day to 1930.
    path = schedule("century.csv", "".join(f"1/{d}/28,,,x\n" for d in range(1, 20)) + "1/1/30,,,y\n1/2/30,,,z\n")
    _, run = generate(path, ["--keep-going"])
    found = RANGE.search(run.stderr)
    if not expect(found, f"generate's advice: {run.stderr}"):
        return
    pages, again = generate(path, ["--keep-going", "--range", "user", "--from", found.group(1), "--to", found.group(2)])
    promised = month_first_days("".join(f"1/{d}/2028\n" for d in range(1, 20)), found.group(1), found.group(2))
    expect(promised and pages == promised, f"generate's advice {found.group(0)} wrote {pages}, not {promised}")


def run_empty_user_range():
    path = fixture("calendar/march_1999.csv")
    pages, run = generate(path, ["--range", "user", "--from", "1/1/2001", "--to", "1/31/2001"])
    expect(run.returncode == 3, f"empty user range: exit {run.returncode}")
    expect("no item of the schedule lies between 1/1/2001 and 1/31/2001" in run.stderr, run.stderr)
    _, day_first = generate(fixture("schedule/format/day_first.csv"),
                            ["--day-first", "--range", "user", "--from", "1/1/2001", "--to", "1/31/2001"])
    expect("no item of the schedule lies between 1/1/2001 and 31/1/2001" in day_first.stderr, day_first.stderr)


def fixtures_for_agreement():
    kinds = ("*.csv", "*.xlsx", "*.ods", "*.xls")
    files = [f for kind in kinds for f in sorted(FIXTURES.rglob(kind)) if "/windows/" not in str(f)]
    files += [f for kind in kinds for f in sorted(EXAMPLES.glob(kind))]
    return [(f, []) for f in files] + [
        (FIXTURES / "schedule/format/day_first.csv", ["--day-first"]),
        (FIXTURES / "schedule/format/semicolon_day_first_header.csv", ["--separator", "semicolon"]),
        (FIXTURES / "schedule/sheets/two_sheets.xlsx", ["--sheet", "Later"]),
    ]


def run_agreement():
    """check's "pages now" is what generate --keep-going publishes, for every fixture."""
    compared = 0
    for path, options in fixtures_for_agreement():
        report = check(path, options)
        if report is None:  # a file that cannot be read: no count to compare
            continue
        pages, run = generate(path, options, ["--keep-going"])
        if run.returncode == 2:
            continue  # options this fixture's folder does not allow (a missing sheet)
        compared += 1
        expect(len(pages) == report["summary"]["pagesNow"],
               f"{path} {options}: check says {report['summary']['pagesNow']} pages now, generate wrote {len(pages)}")
    expect(compared > 30, f"only {compared} fixtures compared")


for case in CASES:
    run_case(case)
run_advice_of_generate()
run_empty_user_range()
run_agreement()

for failure in failures:
    print("FAILED:", failure)
print(f"{len(CASES)} hints followed, {len(failures)} failures")
sys.exit(1 if failures else 0)
