#!/usr/bin/python3
"""The calendar feed of `tidemark generate --ics` read with python3-icalendar, an iCalendar parser
independent of the library that wrote it, and compared with the schedule as read by Python's csv.

usage: check_feed.py TIDEMARK SCHEDULE.csv...   (exit 0 passed, 1 failed, 77 skipped)
"""
import csv
import datetime
import subprocess
import sys
import tempfile
from pathlib import Path

try:
    import icalendar
except ImportError:
    print("python3-icalendar is not installed")
    sys.exit(77)

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def expected_events(schedule):
    """(summary, start, end or None) per row: an empty or 00:00 end, or one equal to the start,
    gives no end; an end before the start lies on the next day."""
    events = []
    with open(schedule, encoding="utf-8-sig", newline="") as rows:
        for day, start, end, summary in csv.reader(rows):
            date = datetime.datetime.strptime(day, "%m/%d/%Y")
            begin = datetime.datetime.combine(date, datetime.datetime.strptime(start, "%H:%M").time())
            finish = None
            if end and end != "00:00":
                finish = datetime.datetime.combine(date, datetime.datetime.strptime(end, "%H:%M").time())
                if finish == begin:
                    finish = None
                elif finish < begin:
                    finish += datetime.timedelta(days=1)
            events.append((summary, begin, finish))
    return events


def generate(tidemark, schedule, folder, *options):
    return subprocess.run([tidemark, "generate", schedule, "--output", folder, "--quiet", "--ics", *options],
                          capture_output=True, text=True)


def read_feed(path):
    data = Path(path).read_bytes()
    check(not data.startswith(b"\xef\xbb\xbf"), f"{path}: starts with a byte-order mark")
    return icalendar.Calendar.from_ical(data)


def events_of(calendar):
    return [event for event in calendar.walk("VEVENT")]


def compare(schedule, calendar, zone):
    expected = expected_events(schedule)
    events = events_of(calendar)
    check(len(events) == len(expected), f"{schedule}: {len(events)} events for {len(expected)} items")
    for event, (summary, begin, finish) in zip(events, expected):
        start = event.decoded("DTSTART")
        check(str(event["SUMMARY"]) == summary, f"summary {event['SUMMARY']!r} != {summary!r}")
        check(start.replace(tzinfo=None) == begin, f"{summary}: start {start} != {begin}")
        check(("DTSTAMP" in event) and ("UID" in event), f"{summary}: no DTSTAMP or UID")
        tzid = event["DTSTART"].params.get("TZID")
        check(tzid == zone, f"{summary}: zone {tzid!r}")
        if finish is None:
            check("DTEND" not in event, f"{summary}: has an end")
        else:
            end = event.decoded("DTEND") if "DTEND" in event else None
            check(end is not None and end.replace(tzinfo=None) == finish, f"{summary}: end {end} != {finish}")
    if zone:
        zones = [str(tz["TZID"]) for tz in calendar.walk("VTIMEZONE")]
        check(zones == [zone], f"{schedule}: time zones {zones}")


def check_schedule(tidemark, schedule):
    with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
        run = generate(tidemark, schedule, first)
        check(run.returncode == 0, f"{schedule}: exit {run.returncode}: {run.stderr}")
        calendar = read_feed(Path(first) / "calendar.ics")
        compare(schedule, calendar, None)
        uids = [str(event["UID"]) for event in events_of(calendar)]
        check(len(set(uids)) == len(uids), f"{schedule}: identities repeat: {uids}")

        run = generate(tidemark, schedule, second, "--prefix", "site", "--timezone", "Europe/Berlin")
        check(run.returncode == 0, f"{schedule}: zoned run exit {run.returncode}: {run.stderr}")
        zoned = read_feed(Path(second) / "site.ics")
        compare(schedule, zoned, "Europe/Berlin")
        check([str(event["UID"]) for event in events_of(zoned)] == uids, f"{schedule}: identities changed")


def check_usage(tidemark, schedule):
    with tempfile.TemporaryDirectory() as folder:
        run = generate(tidemark, schedule, folder, "--timezone", "Atlantis/Capital")
        check(run.returncode == 2, f"unknown zone: exit {run.returncode}")
        check(not list(Path(folder).iterdir()), "unknown zone: files written")


def main():
    tidemark, schedules = sys.argv[1], sys.argv[2:]
    for schedule in schedules:
        check_schedule(tidemark, schedule)
    check_usage(tidemark, schedules[0])
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(schedules)} schedules checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
