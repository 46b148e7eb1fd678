"""OpenDocument spreadsheets as zipfile + XML text: each row is a list of cell XML pieces."""
import datetime as dt
import zipfile
from xml.sax.saxutils import escape, quoteattr

NAMESPACES = (
    'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
    'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
    'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
    'xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.2"'
)
MIMETYPE = "application/vnd.oasis.opendocument.spreadsheet"
MANIFEST = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
    f'<manifest:file-entry manifest:full-path="/" manifest:media-type="{MIMETYPE}"/>'
    '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
    "</manifest:manifest>"
)


def write(path, tables):
    """tables: [(name, rows)], a row being (cells, repeat) or a list of cell XML pieces."""
    body = "".join(table(name, rows) for name, rows in tables)
    content = (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content {NAMESPACES}>'
               f"<office:body><office:spreadsheet>{body}</office:spreadsheet></office:body>"
               "</office:document-content>")
    with zipfile.ZipFile(path, "w") as package:
        package.writestr(entry("mimetype", zipfile.ZIP_STORED), MIMETYPE)
        package.writestr(entry("META-INF/manifest.xml"), MANIFEST)
        package.writestr(entry("content.xml"), content)


def entry(name, compression=zipfile.ZIP_DEFLATED):
    """A zip entry with a fixed time, so that the same package is the same bytes."""
    info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
    info.compress_type = compression
    return info


def table(name, rows):
    out = [f"<table:table table:name={quoteattr(name)}><table:table-column table:number-columns-repeated=\"4\"/>"]
    for row in rows:
        cells, repeat = row if isinstance(row, tuple) else (row, 1)
        attribute = f' table:number-rows-repeated="{repeat}"' if repeat > 1 else ""
        out.append(f"<table:table-row{attribute}>{''.join(cells)}</table:table-row>")
    out.append("</table:table>")
    return "".join(out)


def cell(value):
    if value is None:
        return "<table:table-cell/>"
    if isinstance(value, dt.time):
        return (f'<table:table-cell office:value-type="time" office:time-value="PT{value.hour:02d}H{value.minute:02d}M'
                f'{value.second:02d}S"><text:p>{value.hour}:{value.minute:02d}</text:p></table:table-cell>')
    if isinstance(value, dt.timedelta):  # a time typed as 25:00 or -1:00
        seconds = int(value.total_seconds())
        sign, seconds = ("-", -seconds) if seconds < 0 else ("", seconds)
        hours, minutes = seconds // 3600, seconds // 60 % 60
        return (f'<table:table-cell office:value-type="time" office:time-value="{sign}PT{hours:02d}H{minutes:02d}M'
                f'{seconds % 60:02d}S"><text:p>{sign}{hours}:{minutes:02d}</text:p></table:table-cell>')
    if isinstance(value, dt.date):
        return (f'<table:table-cell office:value-type="date" office:date-value="{value.isoformat()}">'
                f"<text:p>{value.month:02d}/{value.day:02d}/{value.year}</text:p></table:table-cell>")
    return text_cell(escape(value))


def text_cell(paragraph_xml):
    return f'<table:table-cell office:value-type="string"><text:p>{paragraph_xml}</text:p></table:table-cell>'


def typed_rows(records):
    return [[cell(value) for value in record] for record in records]


def text_rows(records):
    return [[text_cell(escape(value)) for value in record] for record in records]


def rich_rows(records):
    """Descriptions in spans, with a run of spaces written as <text:s/>, and a comment to skip."""
    rows = typed_rows(records)
    rows[0][3] = ('<table:table-cell office:value-type="string"><office:annotation><text:p>a note</text:p>'
                  '</office:annotation><text:p><text:span>Stand</text:span>up</text:p></table:table-cell>')
    rows[1][3] = text_cell("Design<text:s/>review")
    return rows


def formula_rows(records):
    rows = typed_rows(records)
    rows[1][0] = ('<table:table-cell table:formula="of:=[.A1]" office:value-type="date" '
                  'office:date-value="2024-01-15"><text:p>01/15/2024</text:p></table:table-cell>')
    return rows


def repeated_rows(records):
    """The first record three times over as one repeated row, cells spread by column repeats,
    and a million empty rows and thousands of empty columns after the records."""
    first = [cell(value) for value in records[0]]
    wide = '<table:table-cell table:number-columns-repeated="16000"/>'
    rows = [([*first, wide], 3)]
    rows += [[*row, wide] for row in typed_rows(records[1:])]
    rows.append(([wide], 1048000))
    return rows


def spaced_rows(records):
    rows = typed_rows(records)
    empty = ['<table:table-cell table:number-columns-repeated="4"/>']
    past_d = ['<table:table-cell table:number-columns-repeated="4"/>', text_cell("only past column D")]
    return [rows[0], empty, past_d, rows[1], (empty, 2), rows[2]]
