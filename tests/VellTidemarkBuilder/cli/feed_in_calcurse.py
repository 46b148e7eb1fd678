#!/usr/bin/python3
"""The feed of `tidemark generate --ics` and an html5 page's "Add to calendar" files imported by a
real calendar program, Debian's calcurse, into a scratch home: every item arrives (timed items as
appointments, items without times as all-day events), none is skipped, and calcurse shows the times
the schedule means, with floating times and with a zone read in another zone.

usage: feed_in_calcurse.py TIDEMARK SCHEDULE.csv   (exit 0 passed, 1 failed, 77 skipped)
"""
import datetime
import html
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
from pathlib import Path
from zoneinfo import ZoneInfo

from check_feed import check, expected_events, failures, generate

if not shutil.which("calcurse"):
    print("calcurse is not installed")
    sys.exit(77)

APPOINTMENT = "%(start:%Y-%m-%d %H:%M)|%(end:%Y-%m-%d %H:%M)|%m\\n"
EVENT = "all day|%m\\n"


def calcurse(home, zone, *arguments):
    """calcurse with its data and configuration in the scratch home, on the zone's clock."""
    environment = {"HOME": str(home), "TZ": zone, "LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"}
    return subprocess.run(["calcurse", "-D", str(home / "data"), "-C", str(home / "config"), *arguments],
                          capture_output=True, text=True, env=environment, cwd=home)


def imported(feed, zone, label, first):
    """What calcurse shows after importing the feed: (start, end, text) or ("all day", text) lines."""
    with tempfile.TemporaryDirectory() as scratch:
        home = Path(scratch)
        (home / "data").mkdir()
        (home / "config").mkdir()
        report = calcurse(home, zone, "-i", str(feed))
        summary = re.search(r"(\d+) apps? / (\d+) events? / \d+ todos? / (\d+) skipped", report.stdout + report.stderr)
        check(summary is not None, f"{label}: no import report: {report.stdout!r} {report.stderr!r}")
        query = calcurse(home, zone, "-Q", "--from", f"{first:%m/%d/%Y}", "--days", "30", "--format-apt", APPOINTMENT,
                         "--format-event", EVENT, "--format-recur-apt", APPOINTMENT)
        lines = [line for line in query.stdout.splitlines() if "|" in line]
        return (tuple(int(n) for n in summary.groups()) if summary else None), lines


def expected_lines(items, feed_zone, reader_zone):
    """The lines calcurse shows for the items: times read in the feed's zone, shown on the reader's
    clock, an appointment once on each day it touches."""
    def shown(moment):
        if feed_zone:
            moment = moment.replace(tzinfo=ZoneInfo(feed_zone)).astimezone(ZoneInfo(reader_zone))
        return moment

    lines = []
    for item in items:
        if item.all_day:
            lines.append(f"all day|{item.summary}")
            continue
        begin, finish = shown(item.begin), shown(item.finish or item.begin)
        last_day = (finish - datetime.timedelta(minutes=1)).date() if finish > begin else begin.date()
        for _ in range((last_day - begin.date()).days + 1):
            lines.append(f"{begin:%Y-%m-%d %H:%M}|{finish:%Y-%m-%d %H:%M}|{item.summary}")
    return sorted(lines)


def check_import(feed, items, feed_zone, reader_zone, label):
    first = min(item.begin.date() for item in items) - datetime.timedelta(days=1)
    counts, lines = imported(feed, reader_zone, label, first)
    all_day = sum(item.all_day for item in items)
    check(counts == (len(items) - all_day, all_day, 0), f"{label}: imported (apps, events, skipped) {counts}")
    check(sorted(lines) == expected_lines(items, feed_zone, reader_zone),
          f"{label}: calcurse shows {sorted(lines)}, expected {expected_lines(items, feed_zone, reader_zone)}")


def add_links(page):
    """The one-event files of a page's "Add to calendar" links, as the browser would save them."""
    text = Path(page).read_text(encoding="utf-8")
    prefix = "data:text/calendar;charset=utf-8,"
    return [urllib.parse.unquote(html.unescape(href)[len(prefix):])
            for href in re.findall(r'<a class="add-event" href="([^"]*)"', text)]


def main():
    tidemark, schedule = sys.argv[1], sys.argv[2]
    items = expected_events(schedule)
    with tempfile.TemporaryDirectory() as floating, tempfile.TemporaryDirectory() as zoned:
        run = generate(tidemark, schedule, floating, "--format", "html5")
        check(run.returncode == 0, f"exit {run.returncode}: {run.stderr}")
        check_import(Path(floating) / "calendar.ics", items, None, "UTC", "floating feed")

        run = generate(tidemark, schedule, zoned, "--timezone", "Europe/Berlin")
        check(run.returncode == 0, f"zoned run exit {run.returncode}: {run.stderr}")
        check_import(Path(zoned) / "calendar.ics", items, "Europe/Berlin", "America/New_York", "zoned feed")

        # Each item of a day page as its own downloaded file.
        days = sorted({item.begin.date() for item in items})
        for day in days:
            page = Path(floating) / f"{day:%Y%m%d}.htm"
            on_day = [item for item in items if item.begin.date() == day]
            files = add_links(page)
            check(len(files) == len(on_day), f"{page.name}: {len(files)} links for {len(on_day)} items")
            for number, (text, item) in enumerate(zip(files, on_day), 1):
                event = Path(floating) / f"event-{day:%Y%m%d}-{number}.ics"
                event.write_text(text, encoding="utf-8", newline="")
                check_import(event, [item], None, "UTC", f"{page.name} link {number}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(items)} items imported by calcurse, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
