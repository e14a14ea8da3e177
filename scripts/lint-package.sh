#!/usr/bin/env bash
# Checks a built Debian package with lintian, Debian's own checker: any error or warning
# fails. Exits 77 (skipped) when lintian is missing (scripts/install-deps.sh installs it).
#
#   lint-package.sh <package.deb>
set -uo pipefail
deb=$1
if ! command -v lintian >/dev/null; then
  echo "SKIP: lintian is not installed (run scripts/install-deps.sh)"
  exit 77
fi
report=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1)
status=$?
# As root lintian says it would rather not be; that says nothing about the package.
grep -v 'running with root privileges is not recommended' <<<"$report" || true
if [ $status -ne 0 ]; then
  echo "FAIL: lintian reports errors or warnings on $(basename "$deb")"
  exit 1
fi
echo "PASS: lintian reports no error or warning on $(basename "$deb")"
