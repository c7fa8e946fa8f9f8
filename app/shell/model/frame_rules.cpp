// Small rules of the main frame without the toolkit: message pane lines, jumps, ribbon memory,
// placement.
#include "app/shell/model/frame_rules.h"

#include <algorithm>
#include <cwctype>

#include "app/shell/model/frame_document.h"
#include "base/files/path_text.h"
#include "base/registry/reg_types.h"
#include "base/registry/reg_value.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "platform/registry/registry.h"

namespace dw::shell {

// Applies the message pane's line limit and jumps, the ribbon's tab memory, the first window
// placement and the spreadsheet version text. Most functions compute a result from their arguments
// alone, while the list, the document and the registry are reached only by the functions that act
// on them. Two pairs belong together: ParseJumpSpanId reads the id that JumpToMessageSpan follows,
// and CategoryNameToStore yields the name that CategoryToActivate later looks up. The single-line
// and the batch append must leave a list in the same state, so a change to the limit rule in one
// has to be made in the other.
void AddMessagePaneLine(IMessageLineList* list, const std::wstring& text) {
  if (!list) return;
  if (text.empty()) {
    list->ClearSelection();
    return;
  }
  if (list->GetCount() > kMessagePaneLineLimit) list->DeleteFirst();
  list->Append(text);
  list->SelectLast();
}

void AddMessagePaneLines(IMessageLineList* list, const std::vector<std::wstring>& texts) {
  if (!list || texts.empty()) return;
  // The empty texts add nothing; the last text alone decides the selection.
  std::vector<std::wstring> lines;
  lines.reserve(texts.size());
  for (const std::wstring& text : texts)
    if (!text.empty()) lines.push_back(text);
  if (!lines.empty()) {
    // Line by line, a list over the limit stays at its count and one at or below it grows to
    // one over the limit at most; the rest are dropped from the front, old lines first.
    const int64_t count = list->GetCount();
    const int64_t added = static_cast<int64_t>(lines.size());
    // With 999 lines and 5 new ones, kept is min(1004, 1001) = 1001, so 3 old lines go and all 5
    // are added. With an empty list and 1500 new ones, 499 are dropped, none of them old, and
    // appending starts at index 499.
    const int64_t kept =
        count > kMessagePaneLineLimit ? count : std::min<int64_t>(count + added, kMessagePaneLineLimit + 1);
    const int64_t dropped = count + added - kept;
    const int64_t oldDropped = std::min(dropped, count);
    list->DeleteFirstLines(static_cast<int32_t>(oldDropped));
    list->AppendLines(lines, static_cast<size_t>(dropped - oldDropped));
  }
  // When every text was empty, the last one is too, so SelectLast is reached only after a line was
  // appended.
  if (texts.back().empty()) list->ClearSelection();
  else list->SelectLast();
}

std::optional<int32_t> ParseJumpSpanId(const std::wstring& line) {
  if (line.empty() || line[0] != L'[') return std::nullopt;
  // The search starts after the "[", so close is at least 1 and the length close - 1 cannot wrap.
  // "[]" gives an empty inner text, which reads as 0 and yields none.
  const size_t close = line.find(L']', 1);
  if (close == std::wstring::npos) return std::nullopt;
  const std::wstring inner = line.substr(1, close - 1);
  // Read as the old integer reading did: leading blanks and a sign, then digits; text that
  // is no number reads as 0, which names no span.
  const long long value = dw::WcstollC(inner.c_str(), nullptr, 10);
  if (value == 0 || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<int32_t> JumpToMessageSpan(IFrameDocument* document, const std::wstring& line, const void* sender) {
  const std::optional<int32_t> spanId = ParseJumpSpanId(line);
  if (!spanId || !document) return std::nullopt;
  CObjectManager& store = document->GetStore();
  // Span and route are both looked up before the document is touched, so a line with a stale id
  // changes nothing.
  const CSpan* span = store.GetSpanObjectOriginal(*spanId);
  if (!span) return std::nullopt;
  const auto routeId = static_cast<int32_t>(span->GetRouteId());
  const CRoute* route = store.GetRouteObjectOriginal(routeId);
  if (!route) return std::nullopt;
  // The web is switched before the route that lies in it. An operation the document does not have
  // is skipped, and the span id is still returned.
  if (document->HasOperation(DocOperation::SetCurrentWeb)) {
    document->SetCurrentWeb(static_cast<int32_t>(route->GetWebId()), sender, true);
  }
  if (document->HasOperation(DocOperation::SetCurrentRoute)) document->SetCurrentRoute(routeId, sender, true);
  return spanId;
}

// "C:\a\b.txt" gives the folder "C:\a" and the file "b.txt". A bare "b.txt" gives an empty folder;
// the initial folder is not used for it.
FileDialogStart FileDialogStartOf(const std::wstring& value, const std::wstring& initialFolder) {
  if (value.empty()) return {initialFolder, std::wstring()};
  const std::filesystem::path path = dw::PathFromText(value);
  return {dw::TextFromPath(path.parent_path()), dw::TextFromPath(path.filename())};
}

void CRibbonCategoryMemory::OnCategoryChanged(int32_t newIndex, bool previousWasContext) {
  // Must run before m_active is overwritten. From normal 2 to context 5, then to context 6: the
  // first change stores 2, the second leaves it, so LastNormal() is still 2.
  if (!previousWasContext) m_lastNormal = m_active;
  m_active = newIndex;
}

std::optional<size_t> CategoryToActivate(bool activateLastTab, const std::wstring& lastTabName,
                                         const std::vector<std::wstring>& categoryNames) {
  if (!activateLastTab || lastTabName.empty()) return std::nullopt;
  for (size_t i = 0; i < categoryNames.size(); ++i) {
    if (categoryNames[i] == lastTabName) return i;
  }
  return std::nullopt;
}

std::wstring CategoryNameToStore(const std::vector<std::wstring>& names, const std::vector<bool>& isContext,
                                 int32_t active, int32_t lastNormal) {
  auto valid = [&](int32_t i) { return i >= 0 && static_cast<size_t>(i) < names.size(); };
  if (!valid(active)) return std::wstring();
  // An index beyond the end of isContext counts as a normal category.
  const bool context = static_cast<size_t>(active) < isContext.size() && isContext[static_cast<size_t>(active)];
  if (!context) return names[static_cast<size_t>(active)];
  return valid(lastNormal) ? names[static_cast<size_t>(lastNormal)] : std::wstring();
}

FramePlacement InitialFramePlacement(const RectL& windowRect, int32_t windowMaximize, int32_t maximizedWidth,
                                     int32_t maximizedHeight) {
  FramePlacement placement;
  const bool empty = windowRect.right <= windowRect.left || windowRect.bottom <= windowRect.top;
  placement.rect = empty ? RectL{0, 0, maximizedWidth, maximizedHeight} : windowRect;
  RectL& r = placement.rect;
  if (maximizedWidth > 0 && maximizedHeight > 0) {
    // The size is cut first, so the upper bounds of the clamps below are never negative. In a 1200
    // x 800 area, {900, 100, 1300, 500} keeps its 400 x 400 size and moves to {800, 100, 1200,
    // 500}.
    const int32_t width = std::min(r.right - r.left, maximizedWidth);
    const int32_t height = std::min(r.bottom - r.top, maximizedHeight);
    r.left = std::clamp(r.left, 0, maximizedWidth - width);
    r.top = std::clamp(r.top, 0, maximizedHeight - height);
    r.right = r.left + width;
    r.bottom = r.top + height;
  }
  placement.maximized = windowMaximize == 3;
  return placement;
}

std::wstring ExcelVersionTextOfCurVer(const std::optional<std::wstring>& curVer) {
  static const std::wstring kUnknown = L"Version unknown";
  if (!curVer) return kUnknown;
  const size_t dot = curVer->rfind(L'.');
  if (dot == std::wstring::npos) return kUnknown;
  // "Excel.Application.16" gives "16" and so "Version 2016"; a number not in the table, such as
  // "99", is returned as it is.
  const std::wstring number = curVer->substr(dot + 1, 7);
  static const struct {
    const wchar_t* number;
    const wchar_t* text;
  } kVersions[] = {{L"6", L"Version 95"},    {L"8", L"Version 97"},    {L"9", L"Version 2000"},
                   {L"10", L"Version 2002"}, {L"11", L"Version 2003"}, {L"12", L"Version 2007"},
                   {L"14", L"Version 2010"}, {L"15", L"Version 2013"}, {L"16", L"Version 2016"},
                   {L"17", L"Version 2017"}};
  for (const auto& v : kVersions) {
    if (number == v.number) return v.text;
  }
  return number;
}

std::wstring GetExcelVersionText() {
  // The classes root is the user's "Software\Classes" over the machine's.
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    namespace reg = dw::platform::registry;
    HKEY key = nullptr;
    if (reg::OpenKey(root, L"Software\\Classes\\Excel.Application\\CurVer", reg::kRead, key) != reg::Status::Ok) {
      continue;
    }
    std::wstring value;
    const bool found = zun_get_reg_string2(key, L"", value);
    reg::CloseKey(key);
    // The key is already closed on both paths here. A user key without a readable value does not
    // end the search: the machine's key is tried next.
    if (found) return ExcelVersionTextOfCurVer(value.substr(0, 254));
  }
  return ExcelVersionTextOfCurVer(std::nullopt);
}

}  // namespace dw::shell
