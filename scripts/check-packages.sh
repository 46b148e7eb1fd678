#!/usr/bin/env bash
# check-packages.sh [BUILD_DIR]: builds the Debian packages from a finished build (cpack -G DEB),
# checks them with lintian, installs them, uses what they installed as a user would (tidemark
# generate on the installed example, the desktop entry, the manual page, the Python example as an
# unprivileged user through the system-wide registration, the installed tidemark's own module over
# a user's registration of another), then purges them and checks that no file of theirs is left.
# Run as root on a machine where the packages are not otherwise installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
packages=(tidemark tidemark-desktop python3-vellauto)
work=$(mktemp -d /tmp/tidemark-packages-XXXXXX)
chmod 755 "$work"
installed=0
cleanup() {
  # A failed check leaves the machine as it found it.
  if ((installed)); then DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${packages[@]}" >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
start=$SECONDS
step() { echo "== packages: $* ($((SECONDS - start)) s)"; }

step "building"
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
shopt -s nullglob
debs=("$build"/packages/*.deb)
((${#debs[@]} == ${#packages[@]})) || { cat "$work/cpack.log"; echo "expected ${#packages[@]} packages" >&2; exit 1; }
for deb in "${debs[@]}"; do
  echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
done

step "lintian"
lintian --fail-on error,warning --display-info --tag-display-limit 0 "${debs[@]}"

step "installing"
for p in "${packages[@]}"; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    echo "$p is already installed; remove it first" >&2
    exit 1
  fi
done
installed=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${debs[@]}" >"$work/apt.log" || { cat "$work/apt.log"; exit 1; }
for p in "${packages[@]}"; do dpkg -L "$p" >"$work/$p.files"; done

# Everything below runs as a user with no registration of their own: only the system-wide one
# that the package installed can make the calendar.
home="$work/home"
mkdir -p "$home"
chown nobody:nogroup "$home"
as_user() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 TZ=UTC PYTHONDONTWRITEBYTECODE=1 "$@"
}
examples=/usr/share/doc/tidemark/examples
printf '<html><body>\r\n' >"$home/pre.htm"
printf '</body></html>' >"$home/post.htm"

step "tidemark generate on the installed example"
as_user tidemark generate "$examples/sample-schedule.csv" --output "$home/site" --quiet \
  --pre "$home/pre.htm" --post "$home/post.htm"
test -s "$home/site/default.htm" && test -s "$home/site/20240406.htm"
echo "$(ls "$home/site" | wc -l) pages written"
[[ ! -e $home/.local/share/vell-registry ]]  # nothing was registered for the user

step "desktop entry and manual pages"
desktop-file-validate /usr/share/applications/VellTidemarkBuilder.desktop
man -P cat tidemark 2>/dev/null | grep -q "tidemark generate"
man -P cat VellTidemarkBuilder 2>/dev/null | grep -q "VellTidemarkBuilder"
echo "man tidemark: $(man -P cat tidemark 2>/dev/null | wc -l) lines"

step "the Python example against the installed module"
as_user /usr/bin/python3 /usr/share/doc/python3-vellauto/examples/one-page-calendar.py \
  "$examples/sample-schedule.csv" 4/6/2024 "$home/python.htm" --pre "$home/pre.htm" --post "$home/post.htm"
cmp "$home/python.htm" "$home/site/20240406.htm"
echo "the Python example's page equals tidemark's"

step "pip install ./python into a virtual environment, against the installed library"
# Offline: the build backend comes from Debian's wheels; where the package index is reachable,
# a plain `pip install ./python` does the same.
/usr/bin/python3 -m venv "$work/venv"
cp -r "$root/python" "$work/python-source"  # pip builds in the folder it is given
"$work/venv/bin/pip" install -q --no-index --find-links /usr/share/python-wheels "$work/python-source"
chmod -R a+rX "$work/venv"
as_user "$work/venv/bin/python" -c 'import vellauto; print(vellauto.Dispatch("VellWebObjects.VellDaywheel").HTMLPrefix == "")' |
  grep -qx True
echo "the virtual environment's vellauto creates the calendar"

step "the installed tidemark runs its own module, whatever the user's registration says"
module=$(grep '/VellWebObjects\.so$' "$work/tidemark.files")
mkdir -p "$home/other"
cp "$module" "$home/other/"
chown -R nobody:nogroup "$home/other"
as_user "$(dirname "$module")/vellregsvr" "$home/other/VellWebObjects.so" >/dev/null
as_user env LD_DEBUG=files tidemark generate "$examples/sample-schedule.csv" --output "$home/own-site" --quiet \
  2>"$work/loader.log"
grep -qF "file=$module " "$work/loader.log"
if grep -qF "file=$home/other/" "$work/loader.log"; then echo "tidemark loaded the registered module" >&2; exit 1; fi
rm -rf "$home/.local/share/vell-registry" "$home/other"
echo "tidemark loaded $module"

step "purging"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${packages[@]}" >"$work/apt.log" || { cat "$work/apt.log"; exit 1; }
left=0
while read -r path; do
  [[ -e $path || -L $path ]] || continue
  if [[ -d $path && ! -L $path ]] && dpkg -S "$path" >/dev/null 2>&1; then continue; fi  # another package's folder
  echo "left behind: $path"
  left=1
done < <(sort -u "$work"/*.files)
installed=0
((left == 0)) || exit 1
echo "no file of the packages is left"
step "done"
