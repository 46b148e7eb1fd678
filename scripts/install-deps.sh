#!/usr/bin/env bash
# Installs what building, running and testing Tidemark needs on Debian (run as root).
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  qt6-base-dev qt6-webengine-dev libgl1-mesa-dev
  xvfb xauth
  openbox  # a real window manager for the window tests that need frames (geometry over restarts)
  linkchecker  # checks the links of the generated sample site
  clang libclang-rt-14-dev  # the libFuzzer programs (scripts/run-fuzzers.sh)
  locales  # tests of number conversions run under a German numeric locale
  fonts-liberation2  # the windows are laid out in Arial widths; Liberation Sans has the same
  libical-dev tzdata  # the calendar feed (--ics) and its time zones
  libicu-dev  # month and weekday names, dates and times of the html5 pages in the chosen locale
  icu-devtools  # genrb and icupkg: the html5 words catalogs are compiled into the library at build time
  python3-icalendar  # an independent reader of the feed in the tests
  calcurse  # a calendar program importing the feed and the pages' one-event files in the tests
  libzip-dev libexpat1-dev libfreexl-dev  # schedules read from .xlsx/.ods (zip + XML) and .xls workbooks
  libseccomp-dev  # the .xls reader's child process may make only the system calls reading needs
  python3-openpyxl  # writes the workbook fixtures (scripts/make-spreadsheet-fixtures.py)
  strace  # shows that a run opens its schedule file once
  chromium openjdk-17-jre-headless  # html5 pages checked in a browser and by the Nu HTML Checker
  python3 python3-pytest  # the Python module vellauto and its tests
  dpkg-dev file lintian  # the Debian packages: cpack's dpkg-shlibdeps, and their check (scripts/check-packages.sh)
  man-db groff-base desktop-file-utils  # the manual pages and the desktop entry, checked
  python3-venv python3-pip-whl python3-setuptools-whl python3-wheel-whl  # pip install ./python, offline
)
# Node.js and npm for the browser checks' packages, unless the machine has its own.
command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The German locale, whose decimal comma shows conversions that would follow the user's locale.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  echo "Generating de_DE.UTF-8"
  sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen
fi

# The browser checks' npm packages, as package-lock.json pins them. Their install scripts stay
# off: vnu-jar's would download a Java runtime, and the system's Java serves.
(cd "$(dirname "$0")/.." && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
