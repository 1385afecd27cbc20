#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole page, every file gzipped as a server would send it, stays within LIMIT_KIB.
# usage: page_size.sh PAGE_DIR [LIMIT_KIB]   (default 400)
set -euo pipefail
dir=${1:?usage: page_size.sh PAGE_DIR [LIMIT_KIB]}
limit=${2:-400}
[ -f "$dir/index.html" ] || { echo "page_size: FAIL: $dir holds no page"; exit 1; }
total=0
while IFS= read -r -d '' file; do
  bytes=$(gzip -9 -c "$file" | wc -c)
  printf '  %8d  %s\n' "$bytes" "${file#"$dir"/}"
  total=$((total + bytes))
done < <(find "$dir" -type f -print0 | sort -z)
kib=$(( (total + 1023) / 1024 ))
if [ "$total" -gt $((limit * 1024)) ]; then
  echo "page_size: FAIL: $total bytes gzipped ($kib KiB), over $limit KiB"
  exit 1
fi
echo "page_size: ok: $total bytes gzipped ($kib KiB), within $limit KiB"
