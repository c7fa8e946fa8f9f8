/*
 * Works out what the section view's commands, page box, format box, layout box and panes show, as
 * plain functions over values handed in. The format functions share a list of file and name pairs:
 * FillFormatList completes, sorts and marks it, and the item texts used by later lookups depend on
 * those marks. Two existing files are compared on disk rather than by spelling, and "*" stands for
 * no file. The layout functions turn stored group names into shown texts and back. Texts come from
 * a two-language table behind one module handle, built on first use.
 */
#include "sectionview/profile_view_rules.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "sectionview/outputs_strings.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "base/text/natcmp.h"
#include "base/text/number_text.h"

namespace dw::outputs {

namespace {

namespace fs = std::filesystem;

// Each row holds the id, the Japanese text and the English text. The languages may name %1 and %2
// in different orders, as the cancelled-print text does, so values have to be filled in by number
// and not by position.
constexpr StringResource kOutputsStrings[] = {
    {IDS_PV_PAGE, L"ページ", L"Page"},
    {IDS_PV_UNSET, L"未設定", L"Unset"},
    {IDS_PV_CURRENT_LAYOUT, L"現在のレイアウト", L"Current Layout"},
    {IDS_PV_FORMAT_NOT_IN_FOLDER, L"指定されたファイル(%1)が縦断図書式フォルダにありません。",
     L"Cannot find the specified file (%1) in the longitudinal section format folder."},
    {IDS_PV_TITLE_CONFIRMATION, L"確認用縦断図ビュー", L"Longitudinal Section View for Confirmation"},
    {IDS_PV_TITLE_NORMAL, L"縦断図ビュー", L"Longitudinal section view"},
    {IDS_PV_DEFAULT_LAYOUT, L"既定のレイアウト", L"Default Layout"},
    {IDS_PV_CONFIRMATION_LAYOUT, L"確認用レイアウト", L"Confirmation Layout"},
    {IDS_PV_CONFIRMATION_FORMAT, L"確認用書式", L"Confirmation Format"},
    {IDS_PV_CLASSIC_NO_FORMAT, L"クラシックモードでは取得できません", L"Cannot be obtained in classic mode"},
    {IDS_PV_MENU_PAN, L"パン(&P)", L"&Pan"},
    {IDS_PV_MENU_ZOOM, L"ズーム(&Z)", L"&Zoom"},
    {IDS_PV_MENU_EXPORT, L"エクスポート(&E)", L"&Export"},
    {IDS_PV_MENU_DXF, L"&DXF...", L"&DXF..."},
    {IDS_PV_MENU_HPGL, L"&HPGL...", L"&HPGL..."},
    {IDS_PV_MENU_SFC, L"&SFC...", L"&SFC..."},
    {IDS_PV_MENU_P21, L"P&21...", L"P&21..."},
    {IDS_PV_MENU_PRINT, L"印刷...", L"Print..."},
    {IDS_PV_MENU_PRINT_PREVIEW, L"印刷プレビュー...", L"Print Preview..."},
    {IDS_PV_PRINTED_TO_FILE, L"%1 に印刷しました。", L"Printed to %1."},
    {IDS_PV_PRINT_FILE_FAILED, L"%1 に印刷できませんでした。", L"Could not print to %1."},
    {IDS_PV_ROUTE_GONE, L"確認用縦断図ビューの路線は削除されました。ビューを閉じます。",
     L"The route of the Longitudinal Section View for Confirmation was deleted. The view closes."},
    {IDS_PV_PAGE_GONE, L"縦断図ビューのページに描くものがなくなりました。ビューを閉じます。",
     L"Nothing is left to draw on the page of the longitudinal section view. The view closes."},
    {IDS_PV_HPGL_NOT_IN_CONFIRMATION,
     L"確認用縦断図ビューはHPGLを出力しません。[縦断図] > [表示] で縦断図ビューを開き、そこでHPGLを出力してください(確認用ビューはDXF、SFC、P21を出力します)。",
     L"The confirmation view writes no HPGL. Open the longitudinal section view (Longitudinal Section > View) and write "
     L"HPGL from there (the confirmation view writes DXF, SFC and P21)."},
    {IDS_PV_PRINTING_PAGE, L"印刷中: %1 / %2 ページ", L"Printing page %1 of %2"},
    {IDS_PV_PRINT_CANCELLED, L"印刷を中止しました(%2 ページ中 %1 ページ目で)。何も印刷されません。",
     L"Printing cancelled at page %1 of %2. Nothing was printed."},
    {IDS_PV_WRITING_PAGE, L"ファイル出力中: %1 / %2 ページ", L"Writing page %1 of %2"},
    {IDS_PV_EXPORT_CANCELLED, L"出力を中止しました(ページ %1 から先は書いていません)。それまでに書いた %2 個のファイルは残してあります。",
     L"Output cancelled before page %1. The %2 files written before it are kept."},
    {IDS_PV_MENU_PRINT_SETUP, L"印刷設定...", L"Print Setup..."},
    {IDS_PV_MENU_VIEW, L"表示(&V)", L"&View"},
    {IDS_PV_MENU_PREV, L"前ページ(&P)", L"&Prev Page"},
    {IDS_PV_MENU_NEXT, L"次ページ(&N)", L"&Next Page"},
    {IDS_PV_MENU_AXIS, L"座標軸(&A)", L"&Axis"},
    {IDS_PV_MENU_FRAME, L"用紙枠(&F)", L"Paper &Frame"},
    {IDS_PV_BOX_PAGE, L"ページ:", L"Page:"},
    {IDS_PV_BOX_FORMAT, L"書式:", L"Format:"},
    {IDS_PV_BOX_LAYOUT, L"レイアウト:", L"Layout:"},
    {IDS_PV_PAGE_DIALOG_TITLE, L"縦断図ページ指定", L"Specify Longitudinal page"},
    {IDS_PV_PAGE_DIALOG_LABEL, L"図面ページ:", L"Drawing page:"},
    {IDS_PV_PAGE_RANGE, L"%1から%2までの整数を入力してください。", L"Enter an integer between %1 and %2."},
};

constexpr double kLayoutPositionTolerance = 1e-5;

// The error_code form of is_regular_file turns a failed lookup into false instead of an exception,
// so an unreachable file counts as missing.
bool IsExistingFormatFile(const std::wstring& file) {
  std::error_code error;
  return !file.empty() && file != L"*" && fs::is_regular_file(PathFromText(file), error);
}

}  // namespace

ModuleHandle GetOutputsModuleHandle() {
  // A function-local static is built at the first call and stays until the program ends, so the
  // returned pointer can be kept.
  static const CModule module("DrainWrightOutputs", kOutputsStrings);
  return &module;
}

std::wstring LoadOutputsString(uint32_t id) { return LoadResString(GetOutputsModuleHandle(), id); }

// ---- layout rows

void SortProfileLayouts(std::vector<ProfileLayoutKey>& rows) {
  // Page decides first, then the start position. Rows that compare equal, such as two on page 1
  // starting at 20.0 and 20.000005, keep the order they came in.
  std::stable_sort(rows.begin(), rows.end(), [](const ProfileLayoutKey& a, const ProfileLayoutKey& b) {
    if (a.page != b.page) return a.page < b.page;
    if (std::fabs(a.startPosition - b.startPosition) <= kLayoutPositionTolerance) return false;
    return a.startPosition < b.startPosition;
  });
}

// Needs rows sorted by page. The first row of the page gives the id, and the search stops at the
// first higher page: with pages 1, 3, 3 a request for page 2 ends at the second row and returns 0.
int32_t PageWebId(const std::vector<ProfileLayoutKey>& sorted, int32_t page) {
  for (const ProfileLayoutKey& row : sorted) {
    if (row.page == page) return row.webId;
    if (row.page > page) return 0;
  }
  return 0;
}

// ---- command states

namespace {

enum : int32_t {
  kCmdPan = 32771,
  kCmdZoomWindow = 32772,
  kCmdLayout = 32851,
  kCmdPrev = 32852,
  kCmdNext = 32853,
  kCmdHpgl = 32854,
  kCmdDxf = 32855,
  kCmdAxis = 32856,
  kCmdPlot = 32857,
  kCmdPlotSettings = 32859,
  kCmdFrame = 32860,
  kCmdRefresh = 32905,
  kCmdSfc = 32989,
  kCmdP21 = 32990,
  kCmdZoomIn = 33258,
  kCmdZoomOut = 33259,
  kCmdZoomFit = 33260,
  kCmdPageBox = 33269,
  kCmdPageBoxConfirm = 33271,
  kCmdFormatBox = 33272,
  kCmdLayoutBox = 33273,
  kCmdPrint = 57607,
  kCmdPrintPreview = 57609,
};
constexpr double kPresetZooms[] = {1.0, 2.0, 4.0, 8.0, 0.5, 0.25};  // 33261 to 33266

}  // namespace

const std::vector<int32_t>& ProfileViewCommands() {
  // The presets stand by falling zoom and not by id: 33264 is 800 % and comes first, 33261 is 100
  // %, then 33265 and 33266 are 50 % and 25 %. A command added here also needs a case in
  // GetProfileCommandState, or it gets that function's default state.
  static const std::vector<int32_t> commands = {
      kCmdZoomWindow, kCmdZoomIn, kCmdZoomOut, kCmdZoomFit, 33264, 33263, 33262, 33261, 33265, 33266,
      kCmdPan, kCmdPageBox, kCmdPageBoxConfirm, kCmdPrev, kCmdNext, kCmdRefresh, kCmdFormatBox, kCmdLayoutBox,
      kCmdLayout, kCmdAxis, kCmdFrame, kCmdPlot, kCmdPlotSettings, kCmdDxf, kCmdHpgl, kCmdSfc, kCmdP21,
      kCmdPrint, kCmdPrintPreview};
  return commands;
}

ProfileCommandState GetProfileCommandState(int32_t command, const ProfileCommandContext& c) {
  ProfileCommandState s;
  s.handled = true;
  // The numbers are the model's mouse modes: 2 waits for the first corner of a zoom window, 3 has
  // the rubber band up, and 1 below is pan.
  const bool zoomWindow = c.mouseMode == 2 || c.mouseMode == 3;
  const bool band = c.mouseMode == 3;
  // In the normal view with the classic look off, paging waits for the format list.
  const bool pagingWaits = !c.confirmation && !c.classicLook && !c.formatListReady;
  switch (command) {
    case kCmdZoomWindow:
      s.checked = zoomWindow;
      break;
    case kCmdZoomIn:
    case kCmdZoomOut:
    case kCmdZoomFit:
      // Zooming stays possible while the first corner is awaited and stops once the band is up, in
      // step with the model, which ignores the wheel then.
      s.enabled = !band;
      break;
    case kCmdPan:
      s.enabled = !zoomWindow;
      s.checked = c.mouseMode == 1;
      break;
    case kCmdPageBox:
    case kCmdPageBoxConfirm:
      // One of the two page boxes is present at a time: the confirm box when c.confirmation is
      // true, the other when it is false.
      s.present = (command == kCmdPageBoxConfirm) == c.confirmation;
      // In the normal view a missing format list blocks the box just in slave mode; paging with
      // Prev and Next waits for the list in either case, unless the classic look is on.
      s.enabled = !zoomWindow && (c.formatListReady || c.confirmation || !c.slaveMode);
      break;
    case kCmdPrev:
      // On page 1 of 1, or with no pages, neither this nor kCmdNext is enabled.
      s.enabled = !zoomWindow && !pagingWaits && c.currentPage > 1;
      break;
    case kCmdNext:
      s.enabled = !zoomWindow && !pagingWaits && c.currentPage < c.pageCount;
      break;
    case kCmdRefresh:
      // The classic look enables the refresh by itself, whatever the mouse mode or the format
      // list.
      s.enabled = (c.mouseMode != 3 && (c.formatListReady || c.confirmation)) || c.classicLook;
      break;
    case kCmdFormatBox:
      s.present = !c.confirmation;
      s.enabled = s.present && c.formatListReady;
      break;
    case kCmdLayoutBox:
    case kCmdLayout:
      s.present = !c.confirmation;
      s.enabled = s.present && (c.formatListReady || c.classicLook);
      break;
    case kCmdAxis:
      s.checked = c.axisShown;
      break;
    case kCmdFrame:
      s.checked = c.frameShown;
      break;
    case kCmdHpgl:
      s.present = !c.confirmation;
      // Slave mode does not matter for HPGL, while the DXF, SFC and P21 outputs below are disabled
      // by it.
      s.enabled = s.present && c.outputAvailable;
      break;
    case kCmdDxf:
    case kCmdSfc:
    case kCmdP21:
      s.enabled = c.outputAvailable && !c.slaveMode;
      break;
    case kCmdPlot:
    case kCmdPlotSettings:
    case kCmdPrint:
    case kCmdPrintPreview:
      s.enabled = c.outputAvailable;
      break;
    default:
      if (command >= 33261 && command <= 33266) {
        s.enabled = !band;
        // The id less 33261 is the place in the table, so 33265 gives 0.5. The tolerance lets a
        // zoom that was reached by multiplying still check its preset; a zoom of 1.5 checks none.
        s.checked = std::fabs(c.zoom - kPresetZooms[command - 33261]) <= 1e-5;
        break;
      }
      // A fresh state is returned so that the handled flag set at the top does not reach the
      // caller for an unknown command.
      return ProfileCommandState{};
  }
  return s;
}

// ---- texts

std::wstring ProfilePagePaneText(int32_t currentPage, int32_t pageCount) {
  return FormatW(L"%d/%d", currentPage, pageCount) + L" " + LoadOutputsString(IDS_PV_PAGE);
}

std::wstring ProfileLayoutPaneText(const std::wstring& name) {
  return name.empty() ? LoadOutputsString(IDS_PV_UNSET) : name;
}

// Two stored names are fixed keys shown as translated texts, and an empty name counts as the
// default layout. Other names are shown as stored.
std::wstring ShownLayoutGroupName(const std::wstring& stored) {
  if (stored.empty() || stored == L"OUTPROFILE") return LoadOutputsString(IDS_PV_DEFAULT_LAYOUT);
  if (stored == L"CHKPROFILE") return LoadOutputsString(IDS_PV_CONFIRMATION_LAYOUT);
  return stored;
}

// The item for a page sits at index page - 1. A count of zero or less gives an empty list.
std::vector<std::wstring> PageBoxItems(int32_t pageCount) {
  std::vector<std::wstring> items;
  for (int32_t page = 1; page <= pageCount; ++page) items.push_back(FormatW(L"%d / %d", page, pageCount));
  return items;
}

std::optional<int32_t> ParsePageInRange(const std::wstring& text, int32_t low, int32_t high) {
  // Read whole as the grids read their cells: "２" is page 2, "2,5" no page.
  const std::optional<int32_t> page = TypedFieldInt(text);
  // Both limits belong to the range. Text that is no number and a number outside it give the same
  // empty result.
  if (!page || *page < low || *page > high) return std::nullopt;
  return page;
}

std::wstring PageRangeMessage(int32_t low, int32_t high) {
  std::wstring text = LoadOutputsString(IDS_PV_PAGE_RANGE);
  const std::wstring values[2] = {FormatW(L"%d", low), FormatW(L"%d", high)};
  // Each mark is looked up by its number, so a translation may put them in either order. Limits of
  // 1 and 12 give "Enter an integer between 1 and 12."
  for (int i = 0; i < 2; ++i) {
    const std::wstring mark = L"%" + std::to_wstring(i + 1);
    if (const auto at = text.find(mark); at != std::wstring::npos) text.replace(at, mark.size(), values[i]);
  }
  return text;
}

// ---- the format list

std::wstring DrawFormAttributeOfType(int32_t disposalType) {
  constexpr const wchar_t* kKeys[] = {L"drawforms", L"drawformv", L"drawformr", L"drawformc"};
  // The type is the index into the keys, 0 to 3; any other value gives an empty string.
  if (disposalType < 0 || disposalType >= static_cast<int32_t>(std::size(kKeys))) return {};
  return kKeys[disposalType];
}

bool IsSameFormatFile(const std::wstring& a, const std::wstring& b) {
  // Equal texts match without a look at the disk, so two "*" entries, or two mentions of the same
  // missing file, are the same.
  if (a == b) return true;
  if (!IsExistingFormatFile(a) || !IsExistingFormatFile(b)) return false;
  std::error_code error;
  // Finds one file behind two spellings, such as a relative and an absolute path. If the disk
  // cannot answer, the files count as different.
  return fs::equivalent(PathFromText(a), PathFromText(b), error) && !error;
}

// Gives a path in absolute form with "." and ".." steps folded, by text alone, so links are not
// followed. A file that does not exist becomes "*", and if no absolute path can be made the given
// text is returned.
std::wstring FormatFileKey(const std::wstring& file) {
  if (!IsExistingFormatFile(file)) return L"*";
  std::error_code error;
  const fs::path absolute = fs::absolute(PathFromText(file), error);
  return error ? file : TextFromPath(absolute.lexically_normal());
}

void MarkDuplicateFormatNames(std::vector<CTagValueStr>& list) {
  if (list.empty()) return;
  // The loop clears an entry when it meets it as the first one of a new name, which the front
  // entry never is, so it is cleared here.
  list.front().SetExData(0);
  // Equal names must be neighbours, so the list has to be sorted first. For the names A, A, B the
  // first pass marks both A entries and clears B, the second clears B again, and the marks end as
  // 1, 1, 0. A name's own pass runs after the clearing, so its marks stay.
  for (size_t i = 0; i < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      const int32_t order = zun_strnatcmp(list[i].GetValue().c_str(), list[j].GetValue().c_str());
      if (order == 0) {
        list[i].SetExData(1);
        list[j].SetExData(1);
        continue;
      }
      list[j].SetExData(0);
      break;
    }
  }
}

// Names that occur once are shown alone; twins get their file added in brackets so that they can
// be told apart.
std::wstring FormatBoxItemText(const CTagValueStr& entry) {
  if (entry.GetExData() == 0) return entry.GetValue();
  return entry.GetValue() + L"  ( " + entry.GetTag() + L" )";
}

FormatBoxFill FillFormatList(std::vector<CTagValueStr>& list, const std::wstring& file, const std::wstring& name) {
  std::wstring key = FormatFileKey(file);
  std::wstring wanted = name;
  bool found = false;
  for (const CTagValueStr& entry : list) {
    // With an existing file the file alone decides and the given name is ignored; without one the
    // entry is found by its name.
    const bool match = key != L"*" ? IsSameFormatFile(entry.GetTag(), key) : entry.GetValue() == wanted;
    if (!match) continue;
    // The entry's own text of the file: it is what the list compares from here on.
    key = entry.GetTag();
    wanted = entry.GetValue();
    found = true;
    break;
  }
  // A format that the list lacks is added, with "*" as its file if it does not exist, so that the
  // box can still show it. This changes the caller's list; the next call with the same file or
  // name finds the entry instead of adding another.
  if (!found) list.emplace_back(key.c_str(), wanted.c_str(), 0);
  // By name in natural order; twins of one name by their files, so the box keeps one order
  // whatever order the folder listed them in.
  std::stable_sort(list.begin(), list.end(), [](const CTagValueStr& a, const CTagValueStr& b) {
    const int32_t byName = zun_strnatcmp(a.GetValue().c_str(), b.GetValue().c_str());
    if (byName != 0) return byName < 0;
    return zun_strnatcmp(a.GetTag().c_str(), b.GetTag().c_str()) < 0;
  });
  // Has to follow the sort, because it compares neighbours, and precede the item texts, because
  // they read its marks.
  MarkDuplicateFormatNames(list);
  FormatBoxFill fill;
  for (size_t i = 0; i < list.size(); ++i) {
    fill.items.push_back(FormatBoxItemText(list[i]));
    // Name and file are both compared, since twins share a name. They are compared exactly, which
    // works because key and wanted were taken over from the matching entry.
    if (list[i].GetValue() == wanted && list[i].GetTag() == key) fill.selected = static_cast<int32_t>(i);
  }
  if (fill.selected >= 0) {
    fill.file = list[static_cast<size_t>(fill.selected)].GetTag();
    fill.name = wanted;
  }
  return fill;
}

int32_t FormatItemOfFile(const std::vector<CTagValueStr>& list, const std::wstring& file) {
  // A missing file keeps its own text here instead of becoming "*", so it can still match an entry
  // that carries that same text.
  const std::wstring key = IsExistingFormatFile(file) ? FormatFileKey(file) : file;
  for (size_t i = 0; i < list.size(); ++i) {
    if (IsSameFormatFile(list[i].GetTag(), key)) {
      // The item whose text is the entry's name: the first one of that text.
      const std::wstring text = FormatBoxItemText(list[i]);
      for (size_t j = 0; j < list.size(); ++j)
        if (FormatBoxItemText(list[j]) == text) return static_cast<int32_t>(j);
    }
  }
  // No entry has this file, so there is no item to select.
  return -1;
}

FormatPaneText FormatPaneOfFile(const std::vector<CTagValueStr>& list, const std::wstring& file,
                                const std::wstring& formatFolder) {
  const std::wstring key = IsExistingFormatFile(file) ? FormatFileKey(file) : file;
  FormatPaneText pane;
  for (const CTagValueStr& entry : list) {
    if (!IsSameFormatFile(entry.GetTag(), key)) continue;
    // The pane shows the bare name even for twins; the tooltip's path tells them apart.
    pane.text = entry.GetValue();
    pane.tooltip = key;
    return pane;
  }
  pane.text = LoadOutputsString(IDS_PV_UNSET);
  std::error_code error;
  const fs::path parent = PathFromText(key).parent_path();
  // The folders are compared on disk, so another spelling of the format folder still counts, while
  // a file in one of its subfolders does not. A key without a folder part, such as "*", has an
  // empty parent and goes to the warning.
  const bool inFolder = !formatFolder.empty() && !parent.empty() &&
                        fs::equivalent(parent, PathFromText(formatFolder), error) && !error;
  if (inFolder) {
    pane.tooltip = key;
  } else {
    pane.tooltip = LoadOutputsString(IDS_PV_FORMAT_NOT_IN_FOLDER);
    if (const auto at = pane.tooltip.find(L"%1"); at != std::wstring::npos) pane.tooltip.replace(at, 2, key);
    pane.warningIcon = true;
  }
  return pane;
}

// ---- the layout box

LayoutBoxFill FillLayoutList(const std::vector<LayoutGroupEntry>& groups, const std::wstring& currentName) {
  LayoutBoxFill fill;
  std::vector<CTagValueInt> pairs;
  for (const LayoutGroupEntry& group : groups) {
    // The confirmation group is left out of the box.
    if (group.name == L"CHKPROFILE") continue;
    std::wstring text = group.name;
    if (group.name == L"OUTPROFILE") {
      text = LoadOutputsString(IDS_PV_DEFAULT_LAYOUT);
      // The id is kept because the item will carry the translated text; ChosenLayoutGroupName uses
      // it to get back to the stored name.
      fill.defaultGroupId = group.id;
    }
    pairs.emplace_back(group.id, text.c_str(), 0);
  }
  // Sorted after the translation, so the default layout stands where its shown text belongs and
  // its place can differ between languages.
  SortCTagValueIntArray(pairs, CTagValueBase::SORT_VALUE);
  const std::wstring shown = currentName.empty() || currentName == L"OUTPROFILE"
                                 ? LoadOutputsString(IDS_PV_DEFAULT_LAYOUT)
                                 : currentName;
  for (const CTagValueInt& pair : pairs) {
    // The current layout is matched by shown text, and the first item with that text stays
    // selected. A name that is not among the groups leaves the selection as it began.
    if (fill.selected < 0 && pair.GetValue() == shown) fill.selected = static_cast<int32_t>(fill.items.size());
    fill.items.push_back({pair.GetTag(), pair.GetValue()});
  }
  return fill;
}

std::wstring ChosenLayoutGroupName(const LayoutGroupEntry& item, int32_t defaultGroupId) {
  // The id decides and not the text, as the default item's name is a translated one: choosing
  // "Default Layout" gives OUTPROFILE in either language.
  return item.id == defaultGroupId ? std::wstring(L"OUTPROFILE") : item.name;
}

}  // namespace dw::outputs
