#!/bin/sh
# The golden data files are written by hand as UTF-8 text in source/ and encoded here with iconv,
# independently of the writer under test: data version 16 as UTF-16LE behind the byte-order
# mark FF FE, data version 13 as code page 932 with CR LF line ends.
set -e
cd "$(dirname "$0")"
for src in source/*.v16.txt; do
  out=$(basename "$src" .txt).xml
  printf '\377\376' > "$out"
  iconv -f UTF-8 -t UTF-16LE "$src" >> "$out"
done
for src in source/*.v13.txt; do
  out=$(basename "$src" .txt).xml
  iconv -f UTF-8 -t CP932 "$src" | sed 's/$/\r/' > "$out"
done
# undecodable.v13.xml is not made here: iconv will not write bytes that code page 932 leaves
# undefined. It is kept as written byte by byte: node 5 holds 0x80 and the unassigned pair
# 85 40, web 6 ends its name with a lead byte right before the closing quote.
