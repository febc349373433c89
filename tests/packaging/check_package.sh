#!/usr/bin/env bash
# Builds the Debian package of RQ9 manager, unpacks it into a scratch root and checks that every
# file lands where a Linux desktop looks for it, that the installed rq9 runs, and that the
# menu entry, the icon, the udev rule and the maintainer scripts are sound.
#   check_package.sh CPACK BUILD_DIR SOURCE_DIR
set -euo pipefail
cpack="$1"
build="$2"
source="$3"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# --- the package -----------------------------------------------------------------------------
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
debs=("$scratch"/out/*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: expected one .deb, found: ${debs[*]}" >&2
  exit 1
fi
deb="${debs[0]}"

[ "$(dpkg-deb -f "$deb" Package)" = rq9-manager ] || fail "package name is not rq9-manager"
depends="$(dpkg-deb -f "$deb" Depends)"
# The first three are loaded at run time; the Qt and C libraries can only come from shlibdeps.
for dep in libhidapi-hidraw0 fonts-wine libqt6svg6 libqt6widgets6 libc6; do
  grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

# --- where the files land --------------------------------------------------------------------
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
sizes=(16 32 48 64 128 256)
expected=(
  ./usr/bin/rq9
  ./usr/bin/rq9-manager
  ./usr/lib/udev/rules.d/70-rq9-dive-computer.rules
  ./usr/share/applications/rq9-manager.desktop
  ./usr/share/doc/rq9-manager/copyright
  ./usr/share/icons/hicolor/scalable/apps/rq9-manager.svg
  ./usr/share/man/man1/rq9-manager.1.gz
  ./usr/share/man/man1/rq9.1.gz
)
for s in "${sizes[@]}"; do expected+=("./usr/share/icons/hicolor/${s}x${s}/apps/rq9-manager.png"); done
if ! diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sort) >"$scratch/files.diff"; then
  fail "files in the package differ from the expected set (< missing, > unexpected):"
  cat "$scratch/files.diff" >&2
fi
writable="$(cd "$root" && find . -perm /022 ! -type l)"
[ -z "$writable" ] || fail "writable by group or others: $writable"
for program in rq9 rq9-manager; do
  [ -x "$root/usr/bin/$program" ] || fail "$program is not executable"
  if readelf -d "$root/usr/bin/$program" 2>/dev/null | grep -qE 'RPATH|RUNPATH'; then
    fail "$program keeps a run path of the build: $(readelf -d "$root/usr/bin/$program" | grep -E 'RPATH|RUNPATH')"
  fi
done

# The installed rq9 runs on its own.
if help_text="$("$root/usr/bin/rq9" --help 2>&1)"; then
  grep -q '^Usage: rq9 ' <<<"$help_text" || fail "rq9 --help printed no usage line: $help_text"
else
  fail "installed rq9 --help failed: $help_text"
fi

# The copyright file names the licence in Debian's machine-readable form.
copyright="$root/usr/share/doc/rq9-manager/copyright"
if [ -f "$copyright" ]; then
  grep -q '^License: GPL-3.0-or-later$' "$copyright" || fail "the copyright file names no GPL-3.0-or-later licence"
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$copyright" ||
    fail "the copyright file is not in Debian's copyright format"
fi

# --- icon: a PNG of the right size for every size folder -------------------------------------
for s in "${sizes[@]}"; do
  png="$root/usr/share/icons/hicolor/${s}x${s}/apps/rq9-manager.png"
  [ -f "$png" ] || continue
  read -r -a header <<<"$(od -An -tu1 -w24 -N24 "$png")"
  magic="${header[*]:0:8}"
  width=$(( (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19] ))
  height=$(( (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23] ))
  [ "$magic" = "137 80 78 71 13 10 26 10" ] || fail "${s}x${s} icon is not a PNG"
  [ "$width" = "$s" ] && [ "$height" = "$s" ] || fail "${s}x${s} icon is ${width}x${height}"
done

# --- menu entry ------------------------------------------------------------------------------
desktop="$root/usr/share/applications/rq9-manager.desktop"
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects rq9-manager.desktop"
  key() { sed -n "s/^$1=//p" "$desktop"; }
  [ "$(key Name)" = "RQ9 manager" ] || fail "desktop entry Name is '$(key Name)'"
  exec_line="$(key Exec)"
  # The program reads no command line, so the entry passes it no files or addresses.
  grep -q '%' <<<"$exec_line" && fail "desktop entry passes arguments: Exec=$exec_line"
  [ -x "$root/usr/bin/${exec_line%% *}" ] || fail "desktop entry runs '$exec_line', which is not installed"
  icon="$(key Icon)"
  missing=""
  for s in "${sizes[@]}"; do
    [ -f "$root/usr/share/icons/hicolor/${s}x${s}/apps/$icon.png" ] || missing+=" ${s}x${s}"
  done
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || missing+=" scalable"
  [ -z "$missing" ] || fail "desktop entry icon '$icon' is not installed at:$missing"
  [ -n "$(key Categories)" ] || fail "desktop entry has no Categories"
fi

# --- udev rule -------------------------------------------------------------------------------
rule="$root/usr/lib/udev/rules.d/70-rq9-dive-computer.rules"
if [ -f "$rule" ]; then
  cmp -s "$rule" "$source/packaging/udev/70-rq9-dive-computer.rules" || fail "installed udev rule differs from packaging/udev/"
  if command -v udevadm >/dev/null 2>&1 && udevadm verify --help >/dev/null 2>&1; then
    udevadm verify --resolve-names=never "$rule" || fail "udevadm verify rejects the rule"
  fi
  # The uaccess tag is turned into an access list by 73-seat-late.rules, so the rule must sort
  # before it; and it must match the dive computer by its own strings on the hidraw node.
  number="$(basename "$rule")"; number="${number%%-*}"
  [ "$((10#$number))" -lt 73 ] || fail "udev rule $(basename "$rule") sorts after 73-seat-late.rules"
  rules="$(grep -vE '^[[:space:]]*(#|$)' "$rule")"
  [ "$(wc -l <<<"$rules")" -eq 1 ] || fail "expected one udev rule line, found: $rules"
  for match in 'SUBSYSTEM=="hidraw"' 'ATTRS{manufacturer}=="Tessaron comp"' 'ATTRS{product}=="RQ9 dive computer"' 'TAG+="uaccess"'; do
    grep -qF "$match" <<<"$rules" || fail "udev rule lacks $match"
  done
  grep -qE 'MODE="?0?6[0-7]6' <<<"$rules" && fail "udev rule makes the device writable by everyone"
fi

# --- manual pages ----------------------------------------------------------------------------
for page in rq9 rq9-manager; do
  man_file="$root/usr/share/man/man1/$page.1.gz"
  [ -f "$man_file" ] || continue
  gzip -t "$man_file" || fail "$page.1.gz is not a valid gzip file"
  zcat "$man_file" | grep -qiE "^\.TH $page 1 " || fail "$page.1 has no .TH line for section 1"
  if command -v groff >/dev/null 2>&1; then
    warnings="$(zcat "$man_file" | groff -man -Tutf8 -ww -z 2>&1)"
    [ -z "$warnings" ] || fail "$page.1: groff warns: $warnings"
  fi
done

# --- maintainer scripts: the package installs and removes where udev is not running or fails --
dpkg-deb -e "$deb" "$scratch/control"
mkdir "$scratch/stub"
printf '#!/bin/sh\necho "udevadm $*" >>"%s/udevadm.log"\nexit 1\n' "$scratch" >"$scratch/stub/udevadm"
chmod +x "$scratch/stub/udevadm"
for step in "postinst configure" "postrm remove" "postrm purge"; do
  set -- $step
  [ -x "$scratch/control/$1" ] || { fail "$1 is missing or not executable"; continue; }
  PATH="$scratch/stub:/usr/bin:/bin" "$scratch/control/$1" "$2" || fail "$step fails when udevadm fails"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package $(basename "$deb"): all checks passed"
