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


class Expected:
    """An item as the schedule means it: text, start, end (None for none), all day or not."""

    def __init__(self, text, begin, finish, all_day):
        self.text, self.begin, self.finish, self.all_day = text, begin, finish, all_day
        self.summary = text.splitlines()[0] if text else text


def time_of(date, text):
    clock = datetime.datetime.strptime(text, "%H:%M").time() if text else datetime.time()
    return datetime.datetime.combine(date, clock)


def expected_events(schedule):
    """One Expected per row: no times at all is an all-day item; an empty or 00:00 end, or one
    equal to the start, gives no end; an end before the start lies on the next day."""
    events = []
    with open(schedule, encoding="utf-8-sig", newline="") as rows:
        for day, start, end, text in csv.reader(rows):
            date = datetime.datetime.strptime(day, "%m/%d/%Y")
            begin = time_of(date, start)
            finish = time_of(date, end)
            all_day = begin == finish == date
            if finish in (date, begin):
                finish = None
            elif finish < begin:
                finish += datetime.timedelta(days=1)
            events.append(Expected(text, begin, finish, all_day))
    return events


def generate(tidemark, schedule, folder, *options):
    """tidemark generate with the feed; the options follow."""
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
    for event, item in zip(events, expected):
        summary = item.summary
        start = event.decoded("DTSTART")
        check(str(event["SUMMARY"]) == summary, f"summary {event['SUMMARY']!r} != {summary!r}")
        description = str(event.get("DESCRIPTION", ""))
        wanted = item.text.replace("\r\n", "\n") if "\n" in item.text else ""
        check(description == wanted, f"{summary}: description {description!r} != {wanted!r}")
        check(("DTSTAMP" in event) and ("UID" in event), f"{summary}: no DTSTAMP or UID")
        if item.all_day:
            check(type(start) is datetime.date and start == item.begin.date(), f"{summary}: all-day start {start}")
            end = event.decoded("DTEND") if "DTEND" in event else None
            check(end == start + datetime.timedelta(days=1), f"{summary}: all-day end {end}")
            continue
        check(start.replace(tzinfo=None) == item.begin, f"{summary}: start {start} != {item.begin}")
        tzid = event["DTSTART"].params.get("TZID")
        check(tzid == zone, f"{summary}: zone {tzid!r}")
        if item.finish is None:
            check("DTEND" not in event, f"{summary}: has an end")
        else:
            end = event.decoded("DTEND") if "DTEND" in event else None
            check(end is not None and end.replace(tzinfo=None) == item.finish, f"{summary}: end {end} != {item.finish}")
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

        check("URL" not in events_of(calendar)[0], f"{schedule}: an event links without --site-url")

        run = generate(tidemark, schedule, second, "--prefix", "site", "--timezone", "Europe/Berlin",
                       "--format", "html5", "--title", "Harbour, Co; & Sons", "--site-url", "https://example.org/club")
        check(run.returncode == 0, f"{schedule}: zoned run exit {run.returncode}: {run.stderr}")
        zoned = read_feed(Path(second) / "site.ics")
        compare(schedule, zoned, "Europe/Berlin")
        check(str(zoned.get("NAME")) == str(zoned.get("X-WR-CALNAME")) == "Harbour, Co; & Sons",
              f"{schedule}: calendar name {zoned.get('NAME')!r}")
        check(str(zoned.get("X-PUBLISHED-TTL")) == "P1D", f"{schedule}: X-PUBLISHED-TTL")
        refresh = zoned.get("REFRESH-INTERVAL")
        check(refresh is not None and refresh.to_ical() == b"P1D" and refresh.params.get("VALUE") == "DURATION",
              f"{schedule}: REFRESH-INTERVAL {refresh!r}")
        for event, item in zip(events_of(zoned), expected_events(schedule)):
            url = f"https://example.org/club/site{item.begin:%Y%m%d}.htm"
            check(str(event.get("URL")) == url, f"{item.summary}: URL {event.get('URL')} != {url}")
            check((Path(second) / url.rsplit("/", 1)[1]).is_file(), f"{item.summary}: {url} was not written")
        check([str(event["UID"]) for event in events_of(zoned)] == uids, f"{schedule}: identities changed")


def check_usage(tidemark, schedule):
    with tempfile.TemporaryDirectory() as folder:
        run = generate(tidemark, schedule, folder, "--timezone", "Atlantis/Capital")
        check(run.returncode == 2, f"unknown zone: exit {run.returncode}")
        run = generate(tidemark, schedule, folder, "--site-url", "example.org/club")
        check(run.returncode == 2, f"site address without a scheme: exit {run.returncode}")
        check(not list(Path(folder).iterdir()), "refused options: files written")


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
