#!/usr/bin/python3
"""Soak test of publishing a large site: kills, a full disk and --atomic under a web server.

What it proves, on a site of about 5,000 day pages and 32,000 items (html5 pages and the feed):

1. Kills: runs of a long and a short schedule, alternately (some with --force), each SIGKILLed at a
   random moment within a run's usual duration, leave every page, style sheet and feed whole, and
   every page named by the manifest; the next complete run leaves no stale page, no dead link and
   no temporary file.
2. Full disk (root only): a run that does not fit on a small tmpfs fails with "Disk full" and
   leaves the folder byte for byte as it was; once there is room, runs leave no stale page and no
   dead link.
3. --atomic under a web server: while runs (complete and SIGKILLed) switch the site's link, every
   page a visitor requests comes back 200 and whole, and after every kill the link names a whole
   copy whose links resolve.

It prints figures for a note and exits non-zero when any check failed. It is not part of CI: a run
at the default size takes several minutes. It cleans up (temporary folders, the tmpfs, the web
server, runs still going) also when it fails or is interrupted.

    sudo python3 scripts/soak-publishing.py build/bin/tidemark [--pages 5000] [--seed N]
"""

import argparse
import csv
import datetime
import html
import http.client
import os
import random
import re
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import urllib.parse

RUN_OPTIONS = ["--format", "html5", "--ics", "--quiet"]
MANIFEST = ".tidemark.manifest"
FEED = "calendar.ics"
STYLE = "tidemark.css"
FIXED_PAGES = {"default.htm", "index.html"}
DAY_PAGE = re.compile(r"^\d{8}\.htm$")
TEMP_FILE = re.compile(r"^\.tidemark-[A-Za-z0-9]{6}\.tmp$")
WHOLE_KINDS = (".htm", ".html", ".ics", ".css")
COPY_NAME = re.compile(r"^site\.tidemark-(\d+)$")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")
HREF = re.compile(rb"""\b(?:href|src)\s*=\s*(?:"([^"]*)"|'([^']*)')""", re.IGNORECASE)
SCRIPT = re.compile(rb"<script\b.*?</script\s*>", re.IGNORECASE | re.DOTALL)
SHORT_SHARE = 0.6  # the short schedule keeps this share of the long one's days
MOST_FAILURES_SHOWN = 15


class Interrupted(Exception):
    pass


def on_signal(number, _frame):
    raise Interrupted(f"signal {number}")


def count(number):
    return f"{number:,}"


# --- Runs of the program ----------------------------------------------------------------------------


class Runner:
    """Starts tidemark runs and remembers the living ones, so that cleanup can end them."""

    def __init__(self, binary, scratch):
        self.binary = binary
        self.scratch = scratch
        self.living = set()
        self.serial = 0

    def command(self, schedule, output, extra=()):
        return [self.binary, "generate", schedule, "--output", output, *RUN_OPTIONS, *extra]

    def start(self, command):
        self.serial += 1
        err_path = os.path.join(self.scratch, f"run-{self.serial}.err")
        err = open(err_path, "wb")
        try:
            process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=err)
        finally:
            err.close()
        self.living.add(process)
        return process, err_path

    def finish(self, process, err_path):
        self.living.discard(process)
        with open(err_path, "rb") as err:
            text = err.read().decode("utf-8", "replace")
        os.unlink(err_path)
        return text

    def run(self, command):
        """A complete run: (exit status, stderr, seconds)."""
        began = time.monotonic()
        process, err_path = self.start(command)
        status = process.wait()
        seconds = time.monotonic() - began
        return status, self.finish(process, err_path), seconds

    def run_killed(self, command, delay):
        """A run SIGKILLed after delay seconds: (killed, exit status, stderr, seconds it ran)."""
        began = time.monotonic()
        process, err_path = self.start(command)
        try:
            status = process.wait(timeout=delay)
            killed = False
        except subprocess.TimeoutExpired:
            process.kill()
            status = process.wait()
            killed = True
        seconds = time.monotonic() - began
        return killed, status, self.finish(process, err_path), seconds

    def end_all(self):
        for process in list(self.living):
            if process.poll() is None:
                process.kill()
                process.wait()
        self.living.clear()


# --- Schedules --------------------------------------------------------------------------------------

WORDS = ("harbour tide slipway regatta dinghy mooring pier crew briefing workshop sails knots buoy "
         "clubhouse jetty launch race committee training beach swim navigation chart keel rudder "
         "spinnaker harbourmaster volunteers parents juniors tender pontoon lighthouse channel").split()
EXTRAS = ("& guests", "<bring a lifejacket>", "\"open\" session", "café on the quay", "naïve rigging", "Zürich crew",
          "route A, B and C", "50% off", "over 18s only; ID needed")


def description(rng, day, number):
    text = " ".join(rng.choice(WORDS) for _ in range(rng.randint(3, 12))).capitalize()
    if rng.random() < 0.08:
        text += " " + rng.choice(EXTRAS)
    if rng.random() < 0.005:  # a long text: its cell grows, the day page with it
        text += ": " + " ".join(rng.choice(WORDS) + ("," if rng.random() < 0.1 else "") for _ in range(rng.randint(300, 700)))
    elif rng.random() < 0.01:  # several lines: title and details in the feed
        text += "\nMeet at the " + rng.choice(WORDS) + "\nBring " + rng.choice(WORDS)
    return f"{text} #{day}.{number}"


def times(rng):
    chance = rng.random()
    if chance < 0.03:
        return "", ""  # all day
    start = rng.randint(6 * 60, 21 * 60 + 45) // 15 * 15
    if chance < 0.08:
        return f"{start // 60:02d}:{start % 60:02d}", ""
    end = (start + rng.randint(2, 12) * 15) % (24 * 60)  # a late start may end after midnight
    return f"{start // 60:02d}:{start % 60:02d}", f"{end // 60:02d}:{end % 60:02d}"


class Schedules:
    def __init__(self, folder, pages, seed):
        rng = random.Random(seed)
        first = datetime.date(2020, 1, 1)
        self.long_days = [first + datetime.timedelta(days=n) for n in range(pages)]
        self.short_days = self.long_days[:max(1, round(pages * SHORT_SHARE))]
        items = []  # (day index, start, end, text)
        for index in range(pages):
            day = [times(rng) for _ in range(rng.randint(3, 10))]
            day.sort(key=lambda item: item[0])  # by start time, blank (00:00) first
            for number, (start, end) in enumerate(day):
                items.append((index, start, end, description(rng, index, number)))
        short = []
        for position, (index, start, end, text) in enumerate(items):
            if index >= len(self.short_days):
                break
            short.append((index, start, end, text + " (changed)" if position % 9 == 4 else text))
        self.long_items, self.short_items = len(items), len(short)
        self.long_path = os.path.join(folder, "long.csv")
        self.short_path = os.path.join(folder, "short.csv")
        self.write(self.long_path, items)
        self.write(self.short_path, short)
        self.long_pages = {day_page(day) for day in self.long_days}
        self.short_pages = {day_page(day) for day in self.short_days}
        self.shared = sorted(self.short_pages)  # every day of the short schedule has items in both

    def write(self, path, items):
        with open(path, "w", encoding="utf-8", newline="") as out:
            writer = csv.writer(out, lineterminator="\n")
            for index, start, end, text in items:
                day = self.long_days[index]
                writer.writerow([f"{day.month}/{day.day}/{day.year}", start, end, text])

    def path(self, which):
        return self.long_path if which == "long" else self.short_path

    def pages(self, which):
        return self.long_pages if which == "long" else self.short_pages


def day_page(day):
    return f"{day.year:04d}{day.month:02d}{day.day:02d}.htm"


# --- Checks of a published folder -------------------------------------------------------------------


class Scenario:
    def __init__(self, name):
        self.name = name
        self.failures = []
        self.unshown_failures = 0  # counted elsewhere (the visitor keeps only its first few)
        self.complete_times = []
        self.killed_times = []
        self.runs = 0
        self.kills = 0
        self.finished_before_kill = 0
        self.files_checked = 0
        self.skipped = None
        print(f"\n== {name}", flush=True)

    def fail(self, text):
        self.failures.append(text)
        if len(self.failures) <= MOST_FAILURES_SHOWN:
            print(f"   FAIL: {text}", flush=True)
        elif len(self.failures) == MOST_FAILURES_SHOWN + 1:
            print("   (further failures counted, not shown)", flush=True)

    def count_run(self, killed, seconds):
        """Counts a run that was to be killed: a kill, or a run that finished first."""
        self.runs += 1
        if killed:
            self.kills += 1
            self.killed_times.append(seconds)
        else:
            self.finished_before_kill += 1
            self.complete_times.append(seconds)

    def failure_count(self):
        return len(self.failures) + self.unshown_failures

    def note(self, text):
        print(f"   {text}", flush=True)

    def figures(self, extra=()):
        if self.skipped:
            print(f"-- {self.name}: SKIPPED ({self.skipped})", flush=True)
            return
        lines = [f"runs {self.runs} ({len(self.complete_times)} complete, {self.kills} killed, "
                 f"{self.finished_before_kill} finished before their kill)"]
        if self.complete_times:
            lines.append("complete run " + spread(self.complete_times))
        if self.killed_times:
            lines.append("killed after " + spread(self.killed_times))
        lines.append(f"files checked {count(self.files_checked)}")
        lines.extend(extra)
        lines.append(f"failures {self.failure_count()}")
        print(f"-- {self.name}: " + "; ".join(lines), flush=True)


def spread(seconds):
    return (f"mean {statistics.mean(seconds):.2f} s (min {min(seconds):.2f}, max {max(seconds):.2f}, "
            f"n {len(seconds)})")


class PageCache:
    """What a file holds (whole or not, the local files it links to), kept per inode: --atomic
    copies are hard links, so an unchanged page is read once."""

    def __init__(self, style):
        self.style = style
        self.entries = {}
        self.target_sets = {}

    def read(self, path, info):
        key = (info.st_dev, info.st_ino, info.st_size, info.st_mtime_ns)
        found = self.entries.get(key)
        if found is None:
            with open(path, "rb") as f:
                data = f.read()
            targets = frozenset(local_targets(data)) if path.endswith((".htm", ".html")) else frozenset()
            targets = self.target_sets.setdefault(targets, targets)
            found = (whole(os.path.basename(path), data, self.style), targets)
            self.entries[key] = found
        return found


def whole(name, data, style):
    if name.endswith((".htm", ".html")):
        return data.endswith(b"</html>") or data.endswith(b"</html>\n")
    if name.endswith(".ics"):
        return data.endswith(b"END:VCALENDAR\r\n")
    if name.endswith(".css"):
        return data == style if style is not None else data.rstrip().endswith(b"}")
    return True


def local_targets(data):
    """The files of the folder a page links to (hrefs and srcs outside scripts, no scheme)."""
    for match in HREF.finditer(SCRIPT.sub(b"", data)):
        raw = (match.group(1) if match.group(1) is not None else match.group(2)).decode("utf-8", "replace")
        url = html.unescape(raw).strip()
        if not url or url.startswith(("#", "//")) or SCHEME.match(url):
            continue
        path = urllib.parse.unquote(url.split("#", 1)[0].split("?", 1)[0])
        if path:
            yield path


def manifest_names(folder):
    """The file names the folder's manifest lists, or None without a manifest."""
    try:
        with open(os.path.join(folder, MANIFEST), "r", encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return None
    names = set()
    for line in lines:
        words = line.split()
        if len(words) >= 2 and words[0] in ("page", "default", "style", "feed", "start"):
            names.add(words[-1])
    return names


def check_folder(scenario, cache, folder, where, *, final=None, links=False, one_of=None):
    """Checks the folder after a run. Always: every page, feed and style sheet whole, no temporary
    file taken for a page or named by the manifest, every page named by the manifest (so the next
    complete run can prune it). final=set of day pages: exactly the site of that schedule, no
    temporary file left. links: every local link resolves. one_of=[sets of day pages]: the day
    pages are exactly one of them. Returns the number of files checked."""
    names = {}
    temps = []
    for entry in os.scandir(folder):
        if TEMP_FILE.match(entry.name):
            temps.append(entry.name)
            if entry.name.endswith(WHOLE_KINDS):
                scenario.fail(f"{where}: temporary file {entry.name} has a page's name")
            continue
        names[entry.name] = entry
    listed = manifest_names(folder)
    pages = [name for name in names if name.endswith(WHOLE_KINDS)]
    if listed is None and pages:
        scenario.fail(f"{where}: {len(pages)} pages but no {MANIFEST}")
        listed = set()
    for name in temps:
        if name in listed:
            scenario.fail(f"{where}: the manifest names the temporary file {name}")
    broken, unnamed, dead = [], [], []
    for name in sorted(pages):
        entry = names[name]
        if not entry.is_file(follow_symlinks=False):
            broken.append(f"{name} (not a regular file)")
            continue
        is_whole, targets = cache.read(entry.path, entry.stat(follow_symlinks=False))
        if not is_whole:
            broken.append(name)
        if name not in listed:
            unnamed.append(name)
        if links:
            for target in targets:
                if "/" in target:
                    if not os.path.isfile(os.path.normpath(os.path.join(folder, target))):
                        dead.append(f"{name} -> {target}")
                elif target not in names:
                    dead.append(f"{name} -> {target}")
    report(scenario, where, "file not whole", broken)
    report(scenario, where, "page the manifest does not name (no run would prune it)", unnamed)
    report(scenario, where, "dead link", dead)
    day_pages = {name for name in names if DAY_PAGE.match(name)}
    if final is not None:
        if temps:
            report(scenario, where, "temporary file left after a complete run", temps)
        report(scenario, where, "stale page (outside the schedule's days)", sorted(day_pages - final))
        report(scenario, where, "missing day page", sorted(final - day_pages))
        expected_others = FIXED_PAGES | {FEED, STYLE, MANIFEST}
        others = set(names) - day_pages
        report(scenario, where, "unexpected file", sorted(others - expected_others))
        report(scenario, where, "missing file", sorted(expected_others - others))
    if one_of is not None and day_pages not in one_of:
        scenario.fail(f"{where}: the day pages ({count(len(day_pages))}) are neither schedule's site")
    scenario.files_checked += len(pages)
    return len(pages)


def report(scenario, where, what, items):
    if items:
        shown = ", ".join(items[:5]) + (f", ... ({count(len(items))} in all)" if len(items) > 5 else "")
        scenario.fail(f"{where}: {what}: {shown}")


def snapshot(folder):
    """Every name below folder with its kind and bytes (temporary files too)."""
    found = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs:
            found[os.path.relpath(os.path.join(root, name), folder)] = "<dir>"
        for name in files:
            path = os.path.join(root, name)
            if os.path.islink(path):
                found[os.path.relpath(path, folder)] = "-> " + os.readlink(path)
            else:
                with open(path, "rb") as f:
                    found[os.path.relpath(path, folder)] = f.read()
    return found


def tmpfs_bytes(folder):
    """What the folder's files take on a tmpfs: whole memory pages."""
    page = os.sysconf("SC_PAGE_SIZE")
    total = 0
    for entry in os.scandir(folder):
        if entry.is_file(follow_symlinks=False):
            total += -(-entry.stat(follow_symlinks=False).st_size // page) * page
    return total


def first_line(text):
    lines = [line for line in text.splitlines() if line.strip()]
    return lines[0] if lines else "(nothing on stderr)"


def expect_success(scenario, status, stderr, what):
    if status != 0:
        scenario.fail(f"{what}: exit status {status}: {first_line(stderr)}")
        return False
    return True


# --- 1. Kills ---------------------------------------------------------------------------------------


def scenario_kills(args, runner, schedules, work, rng):
    scenario = Scenario("1. Kills: SIGKILLed runs, then a complete run of the short schedule")
    site = os.path.join(work, "kills", "site")
    status, stderr, seconds = runner.run(runner.command(schedules.long_path, site))
    scenario.runs += 1
    scenario.complete_times.append(seconds)
    if not expect_success(scenario, status, stderr, "first run of the long schedule"):
        return scenario
    scenario.note(f"first run of the long schedule: {seconds:.2f} s")
    with open(os.path.join(site, STYLE), "rb") as f:
        cache = PageCache(f.read())
    check_folder(scenario, cache, site, "after the first run", final=schedules.long_pages, links=True)
    # A whole run of each kind, each over the other schedule's site, as the kills will meet it.
    usual = {}
    for which, force in (("short", False), ("long", False), ("short", True), ("long", True)):
        extra = ["--force"] if force else []
        status, stderr, seconds = runner.run(runner.command(schedules.path(which), site, extra))
        scenario.runs += 1
        scenario.complete_times.append(seconds)
        label = which + (" --force" if force else "")
        expect_success(scenario, status, stderr, f"measuring run ({label})")
        usual[(which, force)] = [seconds]
        scenario.note(f"whole run, {label}: {seconds:.2f} s")
    check_folder(scenario, cache, site, "after the measuring runs", final=schedules.long_pages, links=True)
    # A run that ends before its kill does not count as one: another run follows (at most as many
    # again), and its time joins the measured ones, so the moments follow the usual duration.
    attempt = 0
    while scenario.kills < args.kills and attempt < 2 * args.kills:
        which = "short" if attempt % 2 == 0 else "long"
        force = attempt % 3 == 2
        attempt += 1
        label = which + (" --force" if force else "")
        delay = rng.uniform(0, statistics.median(usual[(which, force)]))
        extra = ["--force"] if force else []
        killed, status, stderr, seconds = runner.run_killed(runner.command(schedules.path(which), site, extra), delay)
        scenario.count_run(killed, seconds)
        if not killed:
            usual[(which, force)].append(seconds)
            expect_success(scenario, status, stderr, f"run {attempt} ({label}, finished before its kill)")
        checked = check_folder(scenario, cache, site, f"after run {attempt} ({label}, {'killed' if killed else 'finished'})")
        temps = sum(1 for name in os.listdir(site) if TEMP_FILE.match(name))
        scenario.note(f"run {attempt:2d}: {label:13s} " +
                      (f"killed ({scenario.kills:2d}/{args.kills})" if killed else "finished first ") +
                      f" after {seconds:.2f} s; {count(checked)} files whole; {count(temps)} temporary files left")
    status, stderr, seconds = runner.run(runner.command(schedules.short_path, site))
    scenario.runs += 1
    scenario.complete_times.append(seconds)
    if expect_success(scenario, status, stderr, "the complete run of the short schedule"):
        checked = check_folder(scenario, cache, site, "after the complete short run", final=schedules.short_pages,
                               links=True)
        scenario.note(f"complete short run: {seconds:.2f} s; {count(checked)} files checked "
                      f"(whole, no stale page, no dead link, no temporary file)")
    return scenario


# --- 2. Full disk -----------------------------------------------------------------------------------


class Mounts:
    def __init__(self):
        self.points = []

    def mount(self, point, kib):
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={kib}k,mode=0755", "tmpfs", point], check=True)
        self.points.append(point)

    def remount(self, point, kib):
        subprocess.run(["mount", "-o", f"remount,size={kib}k", point], check=True)

    def unmount_all(self):
        for point in reversed(self.points):
            if subprocess.run(["umount", point], stderr=subprocess.DEVNULL).returncode != 0:
                subprocess.run(["umount", "-l", point], stderr=subprocess.DEVNULL)
        self.points.clear()


def scenario_full_disk(args, runner, schedules, work, mounts):
    scenario = Scenario("2. Full disk: a tmpfs the long site does not fit on")
    if os.geteuid() != 0:
        scenario.skipped = "needs root to mount a tmpfs; run with sudo"
        return scenario
    if shutil.which("mount") is None:
        scenario.skipped = "no mount command"
        return scenario
    # The sizes of both sites as a tmpfs stores them.
    sizes = {}
    for which in ("short", "long"):
        folder = os.path.join(work, "disk-measure", which)
        status, stderr, seconds = runner.run(runner.command(schedules.path(which), folder))
        scenario.runs += 1
        scenario.complete_times.append(seconds)
        if not expect_success(scenario, status, stderr, f"measuring run ({which})"):
            return scenario
        sizes[which] = tmpfs_bytes(folder)
    shutil.rmtree(os.path.join(work, "disk-measure"))
    small_kib = (sizes["short"] + (sizes["long"] - sizes["short"]) // 2) // 1024
    big_kib = 2 * (sizes["short"] + sizes["long"]) // 1024 + 4096
    scenario.note(f"sites on a tmpfs: short {sizes['short'] / 2**20:.1f} MiB, long {sizes['long'] / 2**20:.1f} MiB; "
                  f"small tmpfs {small_kib / 1024:.1f} MiB, then {big_kib / 1024:.1f} MiB")
    point = os.path.join(work, "tmpfs")
    os.mkdir(point)
    mounts.mount(point, small_kib)
    site = os.path.join(point, "site")
    cache = PageCache(None)
    status, stderr, seconds = runner.run(runner.command(schedules.short_path, site))
    scenario.runs += 1
    scenario.complete_times.append(seconds)
    if not expect_success(scenario, status, stderr, "short run on the small tmpfs"):
        return scenario
    with open(os.path.join(site, STYLE), "rb") as f:
        cache.style = f.read()
    check_folder(scenario, cache, site, "short site on the small tmpfs", final=schedules.short_pages, links=True)
    before = snapshot(point)
    for extra in ([], ["--force"]):
        label = "long" + (" --force" if extra else "")
        status, stderr, seconds = runner.run(runner.command(schedules.long_path, site, extra))
        scenario.runs += 1
        scenario.complete_times.append(seconds)
        if status == 0:
            scenario.fail(f"{label} run on the small tmpfs succeeded; expected a failure (is the tmpfs too big?)")
        elif "Disk full" not in stderr:
            scenario.fail(f"{label} run on the small tmpfs: exit {status} without \"Disk full\": {first_line(stderr)}")
        else:
            scenario.note(f"{label} run on the small tmpfs: exit {status} after {seconds:.2f} s: {first_line(stderr)}")
        after = snapshot(point)
        if after != before:
            added = sorted(set(after) - set(before))
            removed = sorted(set(before) - set(after))
            changed = sorted(name for name in set(before) & set(after) if before[name] != after[name])
            report(scenario, f"after the failed {label} run", "file added", added)
            report(scenario, f"after the failed {label} run", "file removed", removed)
            report(scenario, f"after the failed {label} run", "file changed", changed)
        else:
            scenario.note(f"after the failed {label} run: {count(len(after))} names and their bytes as before")
        scenario.files_checked += len(after)
    mounts.remount(point, big_kib)
    for which in ("long", "short"):
        status, stderr, seconds = runner.run(runner.command(schedules.path(which), site))
        scenario.runs += 1
        scenario.complete_times.append(seconds)
        if expect_success(scenario, status, stderr, f"{which} run on the bigger tmpfs"):
            checked = check_folder(scenario, cache, site, f"{which} run on the bigger tmpfs",
                                   final=schedules.pages(which), links=True)
            scenario.note(f"{which} run on the bigger tmpfs: {seconds:.2f} s; {count(checked)} files checked "
                          f"(whole, no stale page, no dead link, no temporary file)")
    return scenario


# --- 3. --atomic under a web server -----------------------------------------------------------------


class Server:
    def __init__(self, root):
        probe = socket.socket()
        probe.bind(("127.0.0.1", 0))
        self.port = probe.getsockname()[1]
        probe.close()
        self.process = subprocess.Popen(
            [sys.executable, "-m", "http.server", "--bind", "127.0.0.1", str(self.port), "--directory", root],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 15
        while True:
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=1):
                    return
            except OSError:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError(f"the web server did not start on port {self.port}")
                time.sleep(0.1)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Visitor(threading.Thread):
    """Requests the pages both sites have, over and over, until told to stop (or a bound)."""

    MOST_REQUESTS = 2_000_000

    def __init__(self, port, names, seed):
        super().__init__(daemon=True)
        self.port = port
        self.names = names
        self.rng = random.Random(seed)
        self.stop = threading.Event()
        self.requests = 0
        self.failures = []
        self.failure_count = 0

    def fail(self, text):
        self.failure_count += 1
        if len(self.failures) < MOST_FAILURES_SHOWN:
            self.failures.append(text)

    def run(self):
        connection = None
        while not self.stop.is_set() and self.requests < self.MOST_REQUESTS:
            name = self.rng.choice(self.names)
            self.requests += 1
            try:
                if connection is None:
                    connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
                connection.request("GET", "/site/" + name)
                response = connection.getresponse()
                body = response.read()
                if response.will_close:
                    connection.close()
                    connection = None
            except (OSError, http.client.HTTPException) as error:
                self.fail(f"/site/{name}: {type(error).__name__}: {error}")
                if connection is not None:
                    connection.close()
                connection = None
                continue
            if response.status != 200:
                self.fail(f"/site/{name}: status {response.status}")
            elif not whole(name, body, None):
                self.fail(f"/site/{name}: not whole ({count(len(body))} bytes, ends {body[-24:]!r})")
        if connection is not None:
            connection.close()


def scenario_atomic(args, runner, schedules, work, rng, servers):
    scenario = Scenario("3. --atomic under a web server: complete and SIGKILLed runs while pages are requested")
    parent = os.path.join(work, "atomic")
    os.mkdir(parent)
    site = os.path.join(parent, "site")
    status, stderr, seconds = runner.run(runner.command(schedules.long_path, site, ["--atomic"]))
    scenario.runs += 1
    scenario.complete_times.append(seconds)
    if not expect_success(scenario, status, stderr, "first --atomic run of the long schedule"):
        return scenario
    if not os.path.islink(site):
        scenario.fail("after the first --atomic run, site is not a symbolic link")
        return scenario
    with open(os.path.join(site, STYLE), "rb") as f:
        cache = PageCache(f.read())
    check_atomic(scenario, cache, parent, "after the first --atomic run", final=schedules.long_pages)
    server = Server(parent)
    servers.append(server)
    sample = rng.sample(schedules.shared, min(200, len(schedules.shared)))
    visitor = Visitor(server.port, sample + ["index.html", "default.htm", FEED], rng.random())
    visitor.start()
    scenario.note(f"serving {parent} on 127.0.0.1:{server.port}; requesting {len(visitor.names)} pages")
    try:
        # Two measured complete runs first, then the rest mixed: a complete run also meets what a
        # killed one left.
        plan = ["complete"] * 2 + rng.sample(["complete"] * (args.atomic_runs - 2) + ["kill"] * args.kills,
                                             args.atomic_runs - 2 + args.kills)
        usual = {}
        step = 0
        turns = {"complete": 0, "kill": 0}  # complete runs alternate among themselves, so do killed ones
        while step < len(plan):
            kind = plan[step]
            step += 1
            which = "short" if turns[kind] % 2 == 0 else "long"
            turns[kind] += 1
            command = runner.command(schedules.path(which), site, ["--atomic"])
            if kind == "complete":
                status, stderr, seconds = runner.run(command)
                scenario.runs += 1
                scenario.complete_times.append(seconds)
                usual.setdefault(which, []).append(seconds)
                if expect_success(scenario, status, stderr, f"step {step}: complete {which} run"):
                    checked = check_atomic(scenario, cache, parent, f"step {step}: complete {which} run",
                                           final=schedules.pages(which))
                    scenario.note(f"step {step:2d}: complete {which:5s} run {seconds:.2f} s; site -> "
                                  f"{os.readlink(site)}; {count(checked)} files checked; "
                                  f"{count(visitor.requests)} requests so far")
                continue
            delay = rng.uniform(0, statistics.median(usual[which]))
            killed, status, stderr, seconds = runner.run_killed(command, delay)
            scenario.count_run(killed, seconds)
            if not killed:
                # Not a kill: another one follows (at most as many again), as in the first scenario.
                usual[which].append(seconds)
                if scenario.finished_before_kill <= args.kills:
                    plan.append("kill")
                expect_success(scenario, status, stderr, f"step {step}: {which} run (finished before its kill)")
            checked = check_atomic(scenario, cache, parent,
                                   f"step {step}: {which} run, {'killed' if killed else 'finished'}",
                                   one_of=[schedules.long_pages, schedules.short_pages])
            scenario.note(f"step {step:2d}: {which:5s} run " +
                          (f"killed ({scenario.kills:2d}/{args.kills})" if killed else "finished first ") +
                          f" after {seconds:.2f} s; site -> {os.readlink(site)}; {count(checked)} files checked")
        # The last complete run removes what the killed ones left.
        which = "short" if turns["complete"] % 2 == 0 else "long"
        status, stderr, seconds = runner.run(runner.command(schedules.path(which), site, ["--atomic"]))
        scenario.runs += 1
        scenario.complete_times.append(seconds)
        if expect_success(scenario, status, stderr, f"last complete {which} run"):
            checked = check_atomic(scenario, cache, parent, f"last complete {which} run", final=schedules.pages(which))
            scenario.note(f"last complete {which} run {seconds:.2f} s; site -> {os.readlink(site)}; "
                          f"{count(checked)} files checked; copies beside it: "
                          f"{sum(1 for name in os.listdir(parent) if COPY_NAME.match(name)) - 1}")
    finally:
        visitor.stop.set()
        visitor.join(timeout=60)
    for text in visitor.failures:
        scenario.fail(f"request {text}")
    scenario.unshown_failures += visitor.failure_count - len(visitor.failures)
    requests = [f"requests {count(visitor.requests)}", f"request failures {count(visitor.failure_count)}"]
    return scenario, requests


def check_atomic(scenario, cache, parent, where, final=None, one_of=None):
    """The site link names a copy of this program's naming whose pages are whole and whose links
    resolve; after a complete run, the copy is exactly that schedule's site and at most the copy
    before it stays beside it."""
    site = os.path.join(parent, "site")
    if not os.path.islink(site):
        scenario.fail(f"{where}: site is not a symbolic link")
        return 0
    target = os.readlink(site)
    if not COPY_NAME.match(target) or not os.path.isdir(os.path.join(parent, target)):
        scenario.fail(f"{where}: site -> {target}, which is not a copy folder beside it")
        return 0
    checked = check_folder(scenario, cache, os.path.join(parent, target), f"{where} (site -> {target})",
                           final=final, links=True, one_of=one_of)
    if final is not None:
        others = sorted(name for name in os.listdir(parent) if name not in ("site", target))
        copies = [name for name in others if COPY_NAME.match(name)]
        if len(copies) > 1 or len(others) > len(copies):
            scenario.fail(f"{where}: beside the site and its copy: {', '.join(others)}")
    return checked


# --- Main -------------------------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary", help="the tidemark program, e.g. build/bin/tidemark")
    parser.add_argument("--pages", type=int, default=5000, help="days (each a page) of the long schedule, at most 5000")
    parser.add_argument("--kills", type=int, default=20, help="SIGKILLed runs in scenarios 1 and 3")
    parser.add_argument("--atomic-runs", type=int, default=10, help="complete --atomic runs in scenario 3")
    parser.add_argument("--seed", type=int, default=None, help="seed of the schedules and the kill moments")
    parser.add_argument("--only", choices=("kills", "disk", "atomic"), action="append",
                        help="run only this scenario (may be repeated)")
    args = parser.parse_args()
    if not 10 <= args.pages <= 5000:
        parser.error("--pages must be between 10 and 5000 (a run writes at most 5,000 days)")
    if args.atomic_runs < 2:
        parser.error("--atomic-runs must be at least 2")
    binary = os.path.abspath(args.binary)
    if not os.access(binary, os.X_OK):
        parser.error(f"{args.binary} is not an executable program")
    seed = args.seed if args.seed is not None else random.randrange(1 << 31)
    only = set(args.only or ("kills", "disk", "atomic"))

    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, on_signal)
    work = tempfile.mkdtemp(prefix="tidemark-soak-")
    runner = Runner(binary, work)
    mounts = Mounts()
    servers = []
    results = []
    began = time.monotonic()
    interrupted = False
    try:
        version = subprocess.run([binary, "--version"], capture_output=True, text=True).stdout.strip()
        print(f"tidemark publishing soak: {binary} ({version or 'no version'})")
        print(f"seed {seed}; work folder {work}; run options {' '.join(RUN_OPTIONS)}")
        schedules = Schedules(work, args.pages, seed)
        print(f"long schedule: {count(len(schedules.long_days))} days, {count(schedules.long_items)} items, "
              f"{os.path.getsize(schedules.long_path) / 2**20:.1f} MiB; "
              f"short: its first {count(len(schedules.short_days))} days, {count(schedules.short_items)} items, "
              f"every ninth text changed", flush=True)
        for which in ("long", "short"):
            check = subprocess.run([binary, "check", schedules.path(which)], capture_output=True, text=True)
            if check.returncode != 0:
                raise RuntimeError(f"tidemark check of the {which} schedule: exit {check.returncode}: "
                                   f"{first_line(check.stdout + check.stderr)}")
        rng = random.Random(seed)
        scenarios = (("kills", lambda: scenario_kills(args, runner, schedules, work, rng)),
                     ("disk", lambda: scenario_full_disk(args, runner, schedules, work, mounts)),
                     ("atomic", lambda: scenario_atomic(args, runner, schedules, work, rng, servers)))
        for key, run in scenarios:
            if key not in only:
                continue
            try:
                outcome = run()
            except Interrupted:
                raise
            except Exception:
                failed = Scenario(f"{key} (stopped)")
                failed.fail("stopped by an exception:\n" + traceback.format_exc())
                results.append((failed, ()))
                continue
            finally:
                runner.end_all()
                for server in servers:
                    server.stop()
                servers.clear()
                mounts.unmount_all()
            results.append(outcome if isinstance(outcome, tuple) else (outcome, ()))
            results[-1][0].figures(results[-1][1])
    except Interrupted as stop:
        interrupted = True
        print(f"\ninterrupted ({stop}); cleaning up", flush=True)
    except Exception:
        failed = Scenario("setup (stopped)")
        failed.fail("stopped by an exception:\n" + traceback.format_exc())
        results.append((failed, ()))
    finally:
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        runner.end_all()
        for server in servers:
            server.stop()
        mounts.unmount_all()
        shutil.rmtree(work, ignore_errors=True)
    failures = sum(scenario.failure_count() for scenario, _ in results)
    print(f"\n== Summary ({time.monotonic() - began:.0f} s, seed {seed})")
    for scenario, extra in results:
        state = "skipped" if scenario.skipped else f"{scenario.failure_count()} failures"
        print(f"   {scenario.name}: {state}")
    verdict = "INTERRUPTED" if interrupted else "FAILED" if failures else "PASSED"
    print(f"   {verdict}: {failures} failures", flush=True)
    return 1 if failures or interrupted else 0


if __name__ == "__main__":
    sys.exit(main())
