#!/usr/bin/env bash
# Installs the build into a throw-away prefix and checks what a desktop finds there: the two
# programs, their menu entries and manual pages, the icon in every size, the AppStream data, the
# PAM service, the copyright and the changelog, and nothing else. desktop-file-validate and appstreamcli check the entries and the AppStream
# data; when one of them is missing the test ends as skipped (77) after the other checks.
#
#   check_install.sh <cmake> <build dir> <version>
set -uo pipefail
cmake=$1 build=$2 version=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

for program in brevant brevant-widget; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done

apps=$prefix/share/applications
for entry in brevant.desktop brevant-widget.desktop; do
  file=$apps/$entry
  [ -f "$file" ] || { fail "share/applications/$entry is not installed"; continue; }
  exec_line=$(sed -n 's/^Exec=//p' "$file")
  program=${exec_line%% *}
  case "$program" in
    /*) [ -x "$prefix/bin/$(basename "$program")" ] || fail "$entry starts $program, which is not installed" ;;
    *) fail "$entry starts '$program' instead of the installed program's path" ;;
  esac
  grep -qx 'Icon=brevant' "$file" || fail "$entry shows no app icon"
done
grep -qx 'Exec=.*/brevant %u' "$apps/brevant.desktop" || fail "the app's entry passes no link on"
grep -q '^MimeType=.*x-scheme-handler/brevant;' "$apps/brevant.desktop" ||
  fail "the app's entry does not open brevant:// links"

icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/brevant.svg" ] || fail "the scalable icon is not installed"
for size in 16 24 32 48 64 128 256 512; do
  png=$icons/${size}x${size}/apps/brevant.png
  if [ ! -f "$png" ]; then
    fail "the ${size} px icon is not installed"
    continue
  fi
  # A PNG's header holds its width and height as big-endian 32-bit numbers at bytes 16 to 23.
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
    fail "the ${size} px icon measures ${width}x${height}"
done

metainfo=$prefix/share/metainfo/app.brevant.Brevant.metainfo.xml
if [ -f "$metainfo" ]; then
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream data lacks release $version"
  grep -q '<launchable type="desktop-id">brevant.desktop</launchable>' "$metainfo" ||
    fail "the AppStream data does not name the app's entry"
  grep -q '@[A-Z_]*@' "$metainfo" && fail "the AppStream data has unreplaced placeholders"
else
  fail "the AppStream data is not installed"
fi

[ -f "$prefix/etc/pam.d/brevant" ] || fail "the PAM service of the privacy lock is not installed"

for page in brevant brevant-widget; do
  man=$prefix/share/man/man1/$page.1.gz
  if [ -f "$man" ]; then
    gzip -dc "$man" | grep -q '^\.SH NAME' || fail "the manual page of $page is not one"
  else
    fail "the manual page of $page is not installed"
  fi
done
[ -f "$prefix/share/doc/brevant/copyright" ] || fail "the copyright file is not installed"
gzip -dc "$prefix/share/doc/brevant/changelog.Debian.gz" 2>/dev/null | head -n 1 |
  grep -q "^brevant ($version-[0-9]*) " || fail "the Debian changelog is missing or not of $version"

# Only what belongs to a user's installation: no libraries, headers or build tools.
unexpected=$(cd "$prefix" && find . -type f | sed 's|^\./||' |
  grep -Ev '^(bin/brevant|bin/brevant-widget|share/applications/brevant(-widget)?\.desktop|share/icons/hicolor/[^/]+/apps/brevant\.(png|svg)|share/metainfo/app\.brevant\.Brevant\.metainfo\.xml|etc/pam\.d/brevant|share/man/man1/brevant(-widget)?\.1\.gz|share/doc/brevant/(copyright|changelog\.Debian\.gz)|share/lintian/overrides/brevant)$')
[ -z "$unexpected" ] || fail "unexpected files are installed: $unexpected"

skipped=()
if command -v desktop-file-validate >/dev/null; then
  for entry in brevant.desktop brevant-widget.desktop; do
    [ -f "$apps/$entry" ] || continue
    desktop-file-validate "$apps/$entry" || fail "desktop-file-validate rejects $entry"
  done
else
  skipped+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null; then
  if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects the AppStream data"
  fi
else
  skipped+=(appstreamcli)
fi

[ "$failures" -eq 0 ] || exit 1
if [ ${#skipped[@]} -gt 0 ]; then
  echo "SKIP: ${skipped[*]} missing (run scripts/install-deps.sh)"
  exit 77
fi
echo "PASS"
