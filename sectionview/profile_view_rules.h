#pragma once
// The decisions of the longitudinal-section view that need no window: the order of the page's
// layout rows and the web of a page, the command states as one table, the status-pane texts,
// and the format and layout boxes (what they list, what they select, which project attribute a
// chosen format goes to).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/text/tag_value.h"

namespace dw::outputs {

// ---- layout rows

// A layout row as the view orders it.
struct ProfileLayoutKey {
  int32_t page = 0;
  double startPosition = 0;
  int32_t webId = 0;
};
// By page, then start position; positions equal within 1e-5 count as equal (the order between
// them stays as given).
void SortProfileLayouts(std::vector<ProfileLayoutKey>& rows);
// The web of the first sorted row on the page; 0 when a larger page comes first or none is left.
int32_t PageWebId(const std::vector<ProfileLayoutKey>& sorted, int32_t page);

// ---- command states

struct ProfileCommandContext {
  int32_t mouseMode = 1;
  bool confirmation = false;
  bool classicLook = false;
  bool slaveMode = false;
  bool formatListReady = false;
  int32_t currentPage = 1;
  int32_t pageCount = 1;
  double zoom = 1.0;
  bool axisShown = true;
  bool frameShown = true;
  // The export, plot and print work is in the program (until then those commands stay off).
  bool outputAvailable = false;
};
struct ProfileCommandState {
  bool handled = false;  // the command is one of the view's
  bool enabled = true;
  bool checked = false;
  bool present = true;  // false: the command is not offered in this view at all
};
ProfileCommandState GetProfileCommandState(int32_t command, const ProfileCommandContext& context);
// The view's commands, in ribbon order (the table above answers each of them).
const std::vector<int32_t>& ProfileViewCommands();

// ---- texts

std::wstring LoadOutputsString(uint32_t id);
// "2/3 Page".
std::wstring ProfilePagePaneText(int32_t currentPage, int32_t pageCount);
// The name, or "Unset" when it is empty.
std::wstring ProfileLayoutPaneText(const std::wstring& name);
// A stored layout group name as the boxes show it ("OUTPROFILE" and the empty name: "Default
// Layout").
std::wstring ShownLayoutGroupName(const std::wstring& stored);
// "1 / 3", "2 / 3", ... for the page box.
std::vector<std::wstring> PageBoxItems(int32_t pageCount);
// Up to this many pages the page box lists them; beyond, it is a number entry (the count after it).
inline constexpr int32_t kListedPageLimit = 100;

// The page typed into the page dialog (823): an integer within low .. high, else nothing.
std::optional<int32_t> ParsePageInRange(const std::wstring& text, int32_t low, int32_t high);
// "Enter an integer between 1 and 4."
std::wstring PageRangeMessage(int32_t low, int32_t high);

// ---- the format list

// The project attribute of a web's disposal type: "drawforms", "drawformv", "drawformr",
// "drawformc" for 0 to 3; empty for any other type (the vacuum types keep no format here).
std::wstring DrawFormAttributeOfType(int32_t disposalType);
// Whether two format file texts name one file: the same file on disk when both exist, else the
// same text. Paths are kept as found; nothing is lower-cased.
bool IsSameFormatFile(const std::wstring& a, const std::wstring& b);
// The file as the lists compare it: its absolute path when it exists, else "*".
std::wstring FormatFileKey(const std::wstring& file);

// Flags (extra data 1) every entry whose name occurs more than once, over a list sorted by name.
void MarkDuplicateFormatNames(std::vector<CTagValueStr>& list);
// "name", or "name  ( file )" for a flagged duplicate.
std::wstring FormatBoxItemText(const CTagValueStr& entry);

// What filling the format box with a file and a name gives.
struct FormatBoxFill {
  std::vector<std::wstring> items;  // box texts in list order
  int32_t selected = -1;            // -1: nothing selected (and nothing applied)
  std::wstring file;                // the selected entry's file
  std::wstring name;                // the selected entry's name
};
// The file is looked up by identity; without a file the name is looked up exactly. An entry
// not found is appended; the list is sorted by name and its duplicates flagged.
FormatBoxFill FillFormatList(std::vector<CTagValueStr>& list, const std::wstring& file, const std::wstring& name);
// The box item of the entry of the file (used when the page changes); -1 when none.
int32_t FormatItemOfFile(const std::vector<CTagValueStr>& list, const std::wstring& file);

// The format pane after a layout change.
struct FormatPaneText {
  std::wstring text;
  std::wstring tooltip;
  bool warningIcon = false;
};
// The entry's name with its file as tooltip; else "Unset", with the folder warning when the file
// does not lie in the format folder.
FormatPaneText FormatPaneOfFile(const std::vector<CTagValueStr>& list, const std::wstring& file,
                                const std::wstring& formatFolder);

// ---- the layout box

struct LayoutGroupEntry {
  int32_t id = 0;
  std::wstring name;  // "parangname"
};
struct LayoutBoxFill {
  std::vector<LayoutGroupEntry> items;  // (id, shown text) in box order
  int32_t defaultGroupId = 0;           // the id of "OUTPROFILE"
  int32_t selected = -1;
};
// Every group but "CHKPROFILE", the default group as "Default Layout", sorted by text; the
// current name (empty or "OUTPROFILE" for the default group) selected.
LayoutBoxFill FillLayoutList(const std::vector<LayoutGroupEntry>& groups, const std::wstring& currentName);
// The stored name of a chosen item: "OUTPROFILE" for the default group's id, else its text.
std::wstring ChosenLayoutGroupName(const LayoutGroupEntry& item, int32_t defaultGroupId);

}  // namespace dw::outputs
