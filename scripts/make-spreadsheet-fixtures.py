#!/usr/bin/python3
"""Writes the spreadsheet fixtures of the tests and the sample workbooks from their text twins.

Run with Debian's python (/usr/bin/python3): .xlsx files are written by python3-openpyxl, then
touched up where openpyxl cannot write a part (inline strings, formulas' cached values); .ods
files are zipfile + XML text; .xls files are BIFF8 records in an OLE compound file, written here
with struct (no Debian package writes BIFF from python).

  make-spreadsheet-fixtures.py              the fixtures and the samples
  make-spreadsheet-fixtures.py --rows N DIR three workbooks of N records in DIR (benchmarks)
"""
import csv
import datetime as dt
import io
import os
import re
import sys
import zipfile

import openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904

sys.dont_write_bytecode = True  # no cache files beside the writers in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from spreadsheet_writers import ods, xls  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIXTURES = os.path.join(ROOT, "tests", "fixtures", "schedule", "sheets")
EXAMPLES = os.path.join(ROOT, "examples")

D = dt.date
T = dt.time

# (date, start, end, description) with typed dates and times, and the same records as text.
TYPED = [
    (D(2024, 1, 15), T(9, 0), T(10, 0), "Standup"),
    (D(2024, 1, 15), T(13, 30), T(15, 0), "Design review"),
    (D(2024, 1, 16), T(8, 0), T(8, 45), 'Breakfast, with "quotes"'),
]
TEXT = [
    ("1/15/2024", "9:00", "10:00", "Standup"),
    ("1/15/2024", "13:30", "15:00", "Design review"),
    ("1/16/2024", "8:00", "8:45", 'Breakfast, with "quotes"'),
]
LATER = [
    (D(2024, 2, 1), T(11, 0), T(12, 0), "Only on the second sheet"),
]


# The records with empty rows between them, as a sheet's used range holds them; a text export
# writes an empty row as four empty fields (",,,").
BLANK_ROWS = [TYPED[0], None, TYPED[1], None, None, TYPED[2]]
# Times typed as 25:00, 25:30 and -1:00: a spreadsheet keeps them as lengths of time.
LONG_TIMES = [
    TYPED[0],
    (D(2024, 1, 15), dt.timedelta(hours=25), dt.timedelta(hours=26), "Starts at 25:00"),
    (D(2024, 1, 16), T(8, 0), dt.timedelta(hours=25, minutes=30), "Ends at 25:30"),
    (D(2024, 1, 17), dt.timedelta(hours=-1), T(8, 0), "Starts at -1:00"),
]


def write_csv(path, rows, delimiter=","):
    with open(path, "w", newline="") as out:
        writer = csv.writer(out, lineterminator="\n", delimiter=delimiter)
        for row in rows:
            writer.writerow([as_text(value) for value in row or ("", "", "", "")])


def as_text(value):
    if isinstance(value, dt.date):
        return f"{value.month}/{value.day}/{value.year}"
    if isinstance(value, dt.time):
        return f"{value.hour}:{value.minute:02d}"
    return value


def xlsx(path, sheets, epoch=None, touch=None):
    """sheets: [(name, rows)], a row None is left empty."""
    book = openpyxl.Workbook()
    book.remove(book.active)
    if epoch:
        book.epoch = epoch
    for name, rows in sheets:
        sheet = book.create_sheet(name)
        for number, row in enumerate(rows, start=1):
            for column, value in enumerate(row or [], start=1):
                if value is None:
                    continue
                cell = sheet.cell(row=number, column=column, value=value)
                if isinstance(value, str) and value.startswith("=") and column == 1:
                    cell.number_format = "m/d/yyyy"
                elif isinstance(value, dt.time):
                    cell.number_format = "h:mm"
                elif isinstance(value, dt.date):
                    cell.number_format = "m/d/yyyy"
    buffer = io.BytesIO()
    book.save(buffer)
    data = buffer.getvalue()
    if touch:
        data = touch(data)
    write_bytes(path, settled(data))


FIXED_TIME = "2024-01-01T00:00:00Z"


def settled(package):
    """The package with fixed times in its properties and entries, so that writing it again
    gives the same bytes."""
    stamp = lambda text: re.sub(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ", FIXED_TIME, text)
    return rewrite_parts(package, {"docProps/core.xml": stamp})


def rewrite_parts(package, changes, added=()):
    """changes: {part: function of its text}; added: [(part, text)]."""
    source = zipfile.ZipFile(io.BytesIO(package))
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as target:
        for info in source.infolist():
            data = source.read(info.filename)
            if info.filename in changes:
                data = changes[info.filename](data.decode()).encode()
            target.writestr(ods.entry(info.filename), data)
        for part, text in added:
            target.writestr(ods.entry(part), text)
    return out.getvalue()


SHEET1 = "xl/worksheets/sheet1.xml"


def share_strings(package, keep=(), rich=None):
    """Moves the inline strings of the first sheet (but the cells in keep) to a shared strings
    part, as spreadsheet programs write them; rich gives some strings as runs instead of one text."""
    rich = rich or {}
    sheet = zipfile.ZipFile(io.BytesIO(package)).read(SHEET1).decode()
    table = []

    def share(match):
        if match.group(1) in keep:
            return match.group(0)
        table.append(match.group(2))
        return f'<c r="{match.group(1)}" t="s"><v>{len(table) - 1}</v></c>'

    sheet = re.sub(r'<c r="([A-Z]+\d+)" t="inlineStr"><is><t>([^<]*)</t></is></c>', share, sheet)
    items = "".join(f"<si>{rich.get(text, f'<t>{text}</t>')}</si>" for text in table)
    strings = (f'<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="{len(table)}" '
               f'uniqueCount="{len(table)}">{items}</sst>')
    override = ('<Override PartName="/xl/sharedStrings.xml" '
                'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>')
    relation = ('<Relationship Id="rIdStrings" Target="sharedStrings.xml" '
                'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings"/>')
    return rewrite_parts(package, {
        SHEET1: lambda _: sheet,
        "[Content_Types].xml": lambda text: text.replace("</Types>", override + "</Types>"),
        "xl/_rels/workbook.xml.rels": lambda text: text.replace("</Relationships>", relation + "</Relationships>"),
    }, [("xl/sharedStrings.xml", strings)])


def write_bytes(path, data):
    with open(path, "wb") as out:
        out.write(data)


def fixture(name):
    return os.path.join(FIXTURES, name)


def shared_and_rich_strings(package):
    # D2 stays an inline string; D3 becomes rich text runs with a phonetic guide to leave out.
    runs = ('<r><rPr><b/></rPr><t>Breakfast, </t></r><r><t xml:space="preserve">with &quot;quotes&quot;</t></r>'
            '<rPh sb="0" eb="1"><t>ignored</t></rPh>')
    return share_strings(package, keep=("D2",), rich={"Breakfast, with &quot;quotes&quot;": runs,
                                                      'Breakfast, with "quotes"': runs})


def cached_formulas(package):
    # openpyxl writes formulas without results; a saved workbook has both.
    def cache(xml):
        xml = re.sub(r'<c r="A2" s="(\d+)"><f>([^<]*)</f><v></v></c>', r'<c r="A2" s="\1"><f>\2</f><v>45306</v></c>', xml)
        return re.sub(r'<c r="D1"><f>([^<]*)</f><v></v></c>', r'<c r="D1" t="str"><f>\1</f><v>Standup</v></c>', xml)
    return rewrite_parts(package, {SHEET1: cache})


def write_fixtures():
    os.makedirs(FIXTURES, exist_ok=True)
    write_csv(fixture("records.csv"), TEXT)
    write_csv(fixture("later.csv"), LATER)
    write_csv(fixture("repeated.csv"), [TEXT[0]] * 3 + TEXT[1:])

    xlsx(fixture("numbers.xlsx"), [("Plan", TYPED)])
    xlsx(fixture("dates1904.xlsx"), [("Plan", TYPED)], epoch=CALENDAR_MAC_1904)
    xlsx(fixture("text_dates.xlsx"), [("Plan", TEXT)], touch=share_strings)
    xlsx(fixture("strings.xlsx"), [("Plan", TYPED)], touch=shared_and_rich_strings)
    formulas = [list(TYPED[0]), list(TYPED[1]), list(TYPED[2])]
    formulas[0][3] = '="Stand"&"up"'
    formulas[1][0] = "=A1"
    xlsx(fixture("formulas.xlsx"), [("Plan", formulas)], touch=cached_formulas)
    spaced = [TYPED[0], None, (None, None, None, None, "only past column D"), TYPED[1], None, None, TYPED[2]]
    xlsx(fixture("empty_rows.xlsx"), [("Plan", spaced)])
    xlsx(fixture("two_sheets.xlsx"), [("Plan", TYPED), ("Later", LATER)])
    xlsx(fixture("plain_number_date.xlsx"), [("Plan", [(45306, T(9, 0), T(10, 0), "A date without a date format")])])
    with open(fixture("numbers.xlsx"), "rb") as whole:
        data = whole.read()
    write_bytes(fixture("damaged.xlsx"), data[: len(data) // 2])
    not_sheet = io.BytesIO()
    with zipfile.ZipFile(not_sheet, "w") as package:
        package.writestr(ods.entry("readme.txt"), "not a spreadsheet")
    write_bytes(fixture("not_a_spreadsheet.xlsx"), not_sheet.getvalue())

    ods.write(fixture("numbers.ods"), [("Plan", ods.typed_rows(TYPED))])
    ods.write(fixture("text_dates.ods"), [("Plan", ods.text_rows(TEXT))])
    ods.write(fixture("strings.ods"), [("Plan", ods.rich_rows(TYPED))])
    ods.write(fixture("formulas.ods"), [("Plan", ods.formula_rows(TYPED))])
    ods.write(fixture("repeated_rows.ods"), [("Plan", ods.repeated_rows(TYPED))])
    ods.write(fixture("empty_rows.ods"), [("Plan", ods.spaced_rows(TYPED))])
    ods.write(fixture("two_sheets.ods"), [("Plan", ods.typed_rows(TYPED)), ("Later", ods.typed_rows(LATER))])

    xls.write(fixture("numbers.xls"), [("Plan", TYPED)])
    xls.write(fixture("dates1904.xls"), [("Plan", TYPED)], dates1904=True)
    xls.write(fixture("text_dates.xls"), [("Plan", TEXT)])
    xls.write(fixture("empty_rows.xls"), [("Plan", spaced)])
    xls.write(fixture("two_sheets.xls"), [("Plan", TYPED), ("Later", LATER)])

    write_csv(fixture("blank_rows.csv"), BLANK_ROWS)
    write_csv(fixture("blank_rows_semicolon.csv"), BLANK_ROWS, delimiter=";")
    write_csv(fixture("blank_rows_tab.csv"), BLANK_ROWS, delimiter="\t")
    xlsx(fixture("blank_rows.xlsx"), [("Plan", BLANK_ROWS)])
    empty = ['<table:table-cell table:number-columns-repeated="4"/>']
    ods.write(fixture("blank_rows.ods"), [("Plan", [ods.typed_rows([row])[0] if row else empty for row in BLANK_ROWS])])
    xls.write(fixture("blank_rows.xls"), [("Plan", BLANK_ROWS)])

    xlsx(fixture("long_times.xlsx"), [("Plan", LONG_TIMES)])
    ods.write(fixture("long_times.ods"), [("Plan", ods.typed_rows(LONG_TIMES))])


def sample_records():
    records = []
    with open(os.path.join(EXAMPLES, "sample-schedule.csv"), newline="") as source:
        for day, start, end, text in csv.reader(source):
            month, mday, year = (int(part) for part in day.split("/"))
            records.append((D(year, month, mday), parse_time(start), parse_time(end), text))
    return records


def parse_time(text):
    hour, minute = (int(part) for part in text.split(":"))
    return T(hour, minute)


def write_samples():
    records = sample_records()
    xlsx(os.path.join(EXAMPLES, "sample-schedule.xlsx"), [("Schedule", records)])
    ods.write(os.path.join(EXAMPLES, "sample-schedule.ods"), [("Schedule", ods.typed_rows(records))])


def write_benchmark_books(count, folder):
    os.makedirs(folder, exist_ok=True)
    first = D(2000, 1, 1)
    records = [(first + dt.timedelta(days=n // 4), T(8 + n % 4 * 2, 0), T(9 + n % 4 * 2, 30), f"Item {n % 97}")
               for n in range(count)]
    xlsx(os.path.join(folder, "schedule.xlsx"), [("Plan", records)])
    ods.write(os.path.join(folder, "schedule.ods"), [("Plan", ods.typed_rows(records))])
    xls.write(os.path.join(folder, "schedule.xls"), [("Plan", records)])


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--rows":
        write_benchmark_books(int(sys.argv[2]), sys.argv[3])
    else:
        write_fixtures()
        write_samples()
