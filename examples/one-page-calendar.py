#!/usr/bin/env python3
"""Writes the calendar page of one day from a schedule through the calendar object, driven by name
from Python, as `tidemark generate` writes that day's page.

    python3 examples/one-page-calendar.py examples/sample-schedule.csv 4/6/2024 page.htm \
        [--pre header.htm] [--post footer.htm] [--prefix TEXT]

The page is the one `tidemark generate SCHEDULE --output DIR` writes for that day with the same
--pre, --post and --prefix (each of tidemark's pages starts with a UTF-8 byte-order mark, and so
does this one)."""

import argparse
import datetime
import sys

import vellauto

SPREADSHEET_RANGE = 2  # GENERATEOPTIONS: the days of the schedule, as tidemark's default run


def read_text(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("schedule")
    parser.add_argument("day", help="the day of the page, month first: 4/6/2024")
    parser.add_argument("page", help="the file to write")
    parser.add_argument("--pre", help="file whose HTML goes before the calendar")
    parser.add_argument("--post", help="file whose HTML goes after the calendar")
    parser.add_argument("--prefix", default="", help="text in front of the date in the page names linked")
    args = parser.parse_args()
    day = datetime.datetime.strptime(args.day, "%m/%d/%Y")

    calendar = vellauto.Dispatch("VellWebObjects.VellDaywheel")
    calendar.HTMLPrefix = args.prefix
    calendar.GenerationType = SPREADSHEET_RANGE
    calendar.PreCalHTML = read_text(args.pre) if args.pre else ""
    calendar.PostCalHTML = read_text(args.post) if args.post else ""
    calendar.AddBreaksBefore = True
    calendar.AddBreaksAfter = True
    calendar.SpreadsheetFileName = args.schedule  # last: setting it reads the schedule
    items = [item for item in calendar.ScheduleCollection if item.IsDateOn(day)]
    print("%s: %d item(s) on %s" % (args.schedule, len(items), day.date()), file=sys.stderr)

    with open(args.page, "wb") as f:
        f.write(b"\xef\xbb\xbf" + calendar.GetHTML(day).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
