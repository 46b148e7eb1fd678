"""Legacy Excel workbooks: BIFF8 records in the "Workbook" stream of an OLE compound file.

Only what a reader needs for values: BOF, CODEPAGE, DATEMODE, FONT, XF, BOUNDSHEET, SST and EOF
in the globals; BOF, DIMENSIONS, NUMBER, LABELSST and EOF in each sheet.
"""
import datetime as dt
import struct

SECTOR = 512
END_OF_CHAIN = 0xFFFFFFFE
FREE = 0xFFFFFFFF
FAT_SECTOR = 0xFFFFFFFD
NO_STREAM = 0xFFFFFFFF
MINI_CUTOFF = 4096

# Cell formats: XF 15 is the plain default; 16 a date, 17 a time (built-in formats 14 and 20).
XF_PLAIN, XF_DATE, XF_TIME = 15, 16, 17


def record(kind, data=b""):
    return struct.pack("<HH", kind, len(data)) + data


def bof(kind):
    return record(0x0809, struct.pack("<HHHHII", 0x0600, kind, 0x0DBB, 1996, 0, 0x0006))


def xf(format_index, style):
    kind = 0xFFF5 if style else 0x0001
    return record(0x00E0, struct.pack("<HHHBBBBIIH", 0, format_index, kind, 0x20, 0, 0, 0, 0, 0, 0x20C0))


def font():
    name = "Arial".encode("utf-16-le")
    return record(0x0031, struct.pack("<HHHHHBBBB", 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) +
                  struct.pack("<BB", 5, 1) + name)


def unicode_string(text, length_bytes=2):
    encoded = text.encode("utf-16-le")
    count = len(encoded) // 2
    return struct.pack("<H" if length_bytes == 2 else "<B", count) + b"\x01" + encoded


def serial(value, dates1904):
    if isinstance(value, dt.time):
        return (value.hour * 3600 + value.minute * 60 + value.second) / 86400
    if isinstance(value, dt.timedelta):  # a time typed as 25:00 or -1:00
        return value.total_seconds() / 86400
    base = dt.date(1904, 1, 1) if dates1904 else dt.date(1899, 12, 30)
    return float((value - base).days)


def sheet_stream(rows, strings, dates1904):
    cells = []
    last_row = 0
    for number, row in enumerate(rows):
        for column, value in enumerate(row or []):
            if value is None:
                continue
            last_row = number + 1
            if isinstance(value, (dt.date, dt.time, dt.timedelta)):
                style = XF_DATE if isinstance(value, dt.date) else XF_TIME
                cells.append(record(0x0203, struct.pack("<HHHd", number, column, style, serial(value, dates1904))))
            elif isinstance(value, (int, float)):
                cells.append(record(0x0203, struct.pack("<HHHd", number, column, XF_PLAIN, float(value))))
            else:
                index = strings.setdefault(value, len(strings))
                cells.append(record(0x00FD, struct.pack("<HHHI", number, column, XF_PLAIN, index)))
    dimensions = record(0x0200, struct.pack("<IIHHH", 0, last_row, 0, 5, 0))
    return bof(0x0010) + dimensions + b"".join(cells) + record(0x000A)


def shared_strings(strings):
    ordered = sorted(strings, key=strings.get)
    body = b"".join(unicode_string(text) for text in ordered)
    return record(0x00FC, struct.pack("<II", len(ordered), len(ordered)) + body)


def workbook_stream(sheets, dates1904):
    strings = {}
    streams = [sheet_stream(rows, strings, dates1904) for _, rows in sheets]
    head = bof(0x0005) + record(0x0042, struct.pack("<H", 1200)) + record(0x0022, struct.pack("<H", int(dates1904)))
    head += font() * 5
    head += b"".join(xf(0, True) for _ in range(15)) + xf(0, False) + xf(14, False) + xf(20, False)
    tail = shared_strings(strings) + record(0x000A)
    # A workbook under the mini-stream cutoff would need a mini stream; padding records keep it above.
    bound_size = len(bound_sheets(sheets, streams, 0))
    short = MINI_CUTOFF - len(head) - bound_size - len(tail) - sum(map(len, streams))
    tail = record(0x01C0) * max(0, short // 4 + 1) + tail
    bounds = bound_sheets(sheets, streams, len(head) + bound_size + len(tail))
    return head + bounds + tail + b"".join(streams)


def bound_sheets(sheets, streams, first_offset):
    """The BOUNDSHEET records, each with its sheet's offset in the stream."""
    out, offset = b"", first_offset
    for (name, _), stream in zip(sheets, streams):
        out += record(0x0085, struct.pack("<IBBB", offset, 0, 0, len(name)) + b"\x01" + name.encode("utf-16-le"))
        offset += len(stream)
    return out


def directory_entry(name, kind, child, start, size):
    encoded = (name + "\0").encode("utf-16-le") if name else b""
    return (encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1) +
            struct.pack("<III", NO_STREAM, NO_STREAM, child) + b"\0" * 16 + struct.pack("<I", 0) + b"\0" * 16 +
            struct.pack("<III", start, size, 0))


def compound_file(stream):
    stream_sectors = (len(stream) + SECTOR - 1) // SECTOR
    entries_per_sector = SECTOR // 4
    fat_sectors = 1
    while fat_sectors * entries_per_sector < fat_sectors + 1 + stream_sectors:
        fat_sectors += 1
    assert fat_sectors <= 109, "the header holds 109 FAT sectors"
    directory = fat_sectors
    first_stream = fat_sectors + 1
    fat = [FAT_SECTOR] * fat_sectors + [END_OF_CHAIN]
    fat += [first_stream + n + 1 for n in range(stream_sectors - 1)] + [END_OF_CHAIN]
    fat += [FREE] * (fat_sectors * entries_per_sector - len(fat))
    difat = list(range(fat_sectors)) + [FREE] * (109 - fat_sectors)
    header = (b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 16 +
              struct.pack("<HHHHH", 0x003E, 0x0003, 0xFFFE, 9, 6) + b"\0" * 6 +
              struct.pack("<IIIIIIIII", 0, fat_sectors, directory, 0, MINI_CUTOFF, END_OF_CHAIN, 0, END_OF_CHAIN, 0) +
              struct.pack("<109I", *difat))
    entries = (directory_entry("Root Entry", 5, 1, END_OF_CHAIN, 0) +
               directory_entry("Workbook", 2, NO_STREAM, first_stream, len(stream)) +
               directory_entry("", 0, NO_STREAM, 0, 0) * 2)
    body = struct.pack(f"<{len(fat)}I", *fat) + entries + stream.ljust(stream_sectors * SECTOR, b"\0")
    return header + body


def write(path, sheets, dates1904=False):
    """sheets: [(name, rows)] with dates, times, numbers and texts; a row None is left empty."""
    with open(path, "wb") as out:
        out.write(compound_file(workbook_stream(sheets, dates1904)))
