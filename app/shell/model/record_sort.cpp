// In-place sorts of record lists by a numeric attribute, and the command-state query's rule.
#include "app/shell/model/record_sort.h"

#include <utility>

#include "base/text/format.h"
#include "records/base/pipe_object.h"

namespace dw::shell {

namespace {

// Sorts a[first..last] by ascending key, both ends included. It recurses only into the left part
// and loops on the right one. The bounds are not checked here, so callers test them with
// RangeToSort first.
template <typename Key>
void QuickSort(std::vector<CPipeObject*>& a, int32_t first, int32_t last, Key key) {
  while (last - first >= 1) {
    // The pivot is kept as a key value, not a position, so a swap that moves the middle element
    // does no harm.
    const int32_t pivot = key(a[static_cast<size_t>((first + last) / 2)]);
    int32_t left = first;
    int32_t right = last;
    // Both scans stop on keys equal to the pivot, which keeps them inside the range. Keys 3 1 2
    // have pivot 1: 3 and 1 swap, then left = 1 and right = 0 end the pass.
    for (;;) {
      while (key(a[static_cast<size_t>(left)]) < pivot) ++left;
      while (key(a[static_cast<size_t>(right)]) > pivot) --right;
      if (left >= right) break;
      std::swap(a[static_cast<size_t>(left)], a[static_cast<size_t>(right)]);
      ++left;
      --right;
    }
    // Hoare partition: left and right may cross by one or meet on the pivot.
    if (left == right) {
      // Without this step keys 1 2 would loop forever: both indexes meet on 0 and first would stay
      // 0.
      ++left;
      --right;
    }
    if (right > first) QuickSort(a, first, right, key);
    first = left;
  }
}

int32_t OrderKey(const CPipeObject* r) { return r->GetSubAttributeInt(L"order", 0); }
int32_t SpanNoKey(const CPipeObject* r) {
  const std::wstring text = r->GetSubAttribute(L"spno");
  wchar_t* end = nullptr;
  const long long v = WcstollC(text.c_str(), &end, 10);
  return end == text.c_str() ? 0 : static_cast<int32_t>(v);
}

bool RangeToSort(size_t size, int32_t first, int32_t last) {
  // The test for last > first comes before the cast, so a negative last never turns into a huge
  // size_t.
  return first >= 0 && last > first && static_cast<size_t>(last) < size;
}

}  // namespace

void SortObListByOrder(std::list<CPipeObject*>& records, int32_t first, int32_t last) {
  if (!RangeToSort(records.size(), first, last)) return;
  // The quicksort needs random access, so the pointers go through a vector; those outside the
  // range return to their old places.
  std::vector<CPipeObject*> a(records.begin(), records.end());
  QuickSort(a, first, last, OrderKey);
  records.assign(a.begin(), a.end());
}

void SortObArrayBySpanNo(std::vector<CPipeObject*>& records, int32_t first, int32_t last) {
  if (!RangeToSort(records.size(), first, last)) return;
  QuickSort(records, first, last, SpanNoKey);
}

CmdUIItemInfo GetCmdUIItemInfo(const CmdUIElement& e) {
  CmdUIItemInfo info;
  switch (e.kind) {
    case CmdUIElement::MenuItem:
      info.kind = 1;
      info.text = e.text;
      info.checked = e.checked;
      break;
    case CmdUIElement::Ribbon:
      info.kind = 3;
      // The kind is reported even when no button was found; the text and flags then keep their
      // defaults.
      if (e.found) {
        info.text = e.text;
        info.checked = e.checked;
        info.enabled = !e.disabled;
      }
      break;
    case CmdUIElement::ToolbarButton:
      info.kind = 2;
      if (e.found) {
        info.checked = e.checked;
        info.enabled = !e.disabled;
      }
      break;
    default:
      break;
  }
  return info;
}

}  // namespace dw::shell
