#!/usr/bin/env bash
# The term checker on a small tree of its own (data/japanese_terms): it must fail and name the
# four lines that use another thing's word, and not the lines whose word means another thing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
actual=$(python3 "$here/../check-japanese-terms.py" "$here/data/japanese_terms")
code=$?
expected='strings.cpp:4: 処理分区 (write 管網): {1, L"処理分区(%1)の路線(%2)", L"Route(%2) of Web(%1)"},
strings.cpp:6: ウェブ (write 管網): {3, L"この路線番号(%1)はウェブに存在しません。", L"This route number (%1) does not exist in the web."},
strings.cpp:7: 終点マンホール (write 流末マンホール): {4, L"終点マンホール", L"End Point Manhole"},
strings.cpp:9: 数量調書 (write 数量帳票): {6, L"数量調書出力", L"Output quantity ledger sheet"},'
if [[ $code != 1 ]]; then
  echo "the checker ended with $code on a tree with avoided words; expected 1"
  echo "$actual"
  exit 1
fi
if ! diff <(echo "$expected") <(echo "$actual"); then
  echo "the checker's report differs (lines < expected, > reported)"
  exit 1
fi
echo "the checker names every avoided word of the sample tree, and nothing else"
