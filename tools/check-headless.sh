#!/usr/bin/env bash
# The engines, readers and writers run without a display: their folders must not include a
# toolkit header. Prints each offending line and fails when there is one.
set -u
cd "$(dirname "$0")/.."
dirs=(base records keeper entities xsect solver flowtable tabular intake emit plotlib setupext platform/text platform/registry platform/sysinfo platform/shell platform/device)
existing=()
for d in "${dirs[@]}"; do [ -d "$d" ] && existing+=("$d"); done
[ ${#existing[@]} -eq 0 ] && exit 0
hits=$(grep -rnE '^\s*#\s*include\s*[<"](wx/|gtk/|gdk/)' "${existing[@]}" --include='*.h' --include='*.cpp' || true)
if [ -n "$hits" ]; then
  echo "toolkit headers in the headless core:"
  echo "$hits"
  exit 1
fi
echo "headless core includes no toolkit header"
