// The grid base's Edit commands: the clipboard (typed single values, the object-id block and the
// selection as text), Clear, inserting and deleting rows, moving a row, locking the window
// frame, the selection commands, the Enter direction, their command states and the keys that
// reach them.
#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "app/grids/grid_key_codes.h"
#include "app/grids/grid_strings.h"
#include "app/grids/hx_grid.h"
#include "app/grids/hx_grid_values.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/text/split.h"
#include "platform/text/codepage.h"

namespace dw {

namespace {

// More ids than any grid shows: a count beyond it is a damaged block, not a selection.
constexpr std::size_t kHxMaxClipboardIds = 1u << 20;
// Four ideographic spaces indent a column's refusal text under the Clear message.
constexpr wchar_t kHxRefusalIndent[] = L"\u3000\u3000\u3000\u3000";

// Shifting instead of copying memory fixes the byte order on every machine: 0x01020304 becomes 04
// 03 02 01. HxReadLe32 is the inverse.
std::string HxLe32(std::uint32_t word) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
  return bytes;
}

// Builds the word from its highest byte down. The cast to unsigned char keeps a byte of 0x80 or
// more from being sign-extended over the bits already gathered. There is no length check here, so
// a caller makes sure first that four bytes follow `at`.
std::uint32_t HxReadLe32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Carries the exact bits of the double, low word first, so a copied number comes back without the
// rounding a decimal text would bring.
std::string HxLe64(double number) {
  const auto bits = std::bit_cast<std::uint64_t>(number);
  return HxLe32(static_cast<std::uint32_t>(bits)) + HxLe32(static_cast<std::uint32_t>(bits >> 32));
}

// Expects at least eight bytes; PasteFromClipboard checks the length before calling.
double HxReadLe64(const std::string& bytes) {
  const std::uint64_t bits = HxReadLe32(bytes, 0) | (static_cast<std::uint64_t>(HxReadLe32(bytes, 4)) << 32);
  return std::bit_cast<double>(bits);
}

// UTF-16 with its terminating zero; false when the block is no such text.
bool HxDecodeUtf16z(const std::string& bytes, std::wstring* text) {
  // UTF-16 units take two bytes, so an odd length means a damaged block.
  if (bytes.size() % 2 != 0) return false;
  // Steps by whole units. Two zero bytes that straddle units are no terminator: in 41 00 00 30 the
  // middle pair is the end of one character and the start of the next.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    if (bytes[i] == 0 && bytes[i + 1] == 0) {
      *text = platform::text::FromUtf16Le(std::string_view(bytes.data(), i));
      // Whatever follows the terminator is ignored.
      return true;
    }
  // An empty block or one without its terminator ends here, with `text` left as it was.
  return false;
}

// The two zero bytes are the terminator HxDecodeUtf16z insists on; an empty text is therefore
// encoded as two bytes, not none.
std::string HxEncodeUtf16z(const std::wstring& text) {
  return platform::text::ToUtf16Le(text) + std::string(2, '\0');
}

// Cuts blanks at both ends and keeps those inside; the carriage return that a line split at \n
// leaves behind goes too. " 12 \r" gives "12", and a text of blanks alone gives an empty one,
// which the early return handles because there is no first character to count from.
std::wstring HxTrimField(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t\r\n");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

std::wstring HxIntText(long value) { return std::to_wstring(value); }

}  // namespace

// The early return matters because states are asked for again and again: without it an unchanged
// ribbon text would request a new layout at each update.
void HxCmdState::SetText(const std::wstring& newText) {
  if (text == newText) return;
  text = newText;
  if (kind == 3) relayout = true;
}

// ---- The object-id block

std::string CHxGrid::EncodeIdBlock(const std::vector<std::int32_t>& ids) const {
  // The eight bytes of tag and kind stand behind the counted words, where ReadClipboardIdBlock
  // looks for them; the two methods have to change together.
  return UGEncodeIdBlock(ids) + HxLe32(static_cast<std::uint32_t>(m_clipboardDocument)) +
         HxLe32(static_cast<std::uint32_t>(m_clipboardKind));
}

// An empty result stands for every failure alike: no clipboard, no block, a damaged one, or one
// from another document or object kind. A good block gives at least the count word, so an empty
// result and a block without ids can be told apart.
std::vector<std::int32_t> CHxGrid::ReadClipboardIdBlock(bool knownOnly) {
  std::string bytes;
  if (!m_clipboard || !m_clipboard->GetBlock(m_clipboardFormat, &bytes)) return {};
  std::vector<std::int32_t> words = UGDecodeIdBlock(bytes);
  // The count word is among the words, hence the + 1 on the limit of ids.
  if (words.empty() || words.size() > kHxMaxClipboardIds + 1) return {};
  // The document's tag and the object kind follow the counted words.
  const std::size_t tail = words.size() * 4;
  // With two ids there are three words, so the tail starts at byte 12 and the block needs 20
  // bytes. The check has to come before the two reads below, which do not test the length
  // themselves.
  if (bytes.size() < tail + 8) return {};
  if (static_cast<std::int32_t>(HxReadLe32(bytes, tail)) != m_clipboardDocument ||
      static_cast<std::int32_t>(HxReadLe32(bytes, tail + 4)) != m_clipboardKind)
    return {};
  // The filter starts behind the count word so that the count is not mistaken for an id.
  if (knownOnly) {
    words.erase(std::remove_if(words.begin() + 1, words.end(), [&](std::int32_t id) { return !IsKnownObjectId(id); }),
                words.end());
    // The count includes itself: when two ids remain it becomes 3.
    words[0] = static_cast<std::int32_t>(words.size());
  }
  return words;
}

// ---- Copy, cut, paste

void CHxGrid::OnEditCopy() {
  // With whole rows highlighted the copy carries the objects' ids beside the selection's text;
  // otherwise it carries the first selected cell's typed value. Painting is held back meanwhile,
  // and there is no early return, so it is switched on again at the end.
  SetPaintMode(false);
  if (IsHighlightRow()) {
    const std::wstring selection = CopySelectedText();
    std::vector<std::int32_t> ids;
    int col;
    long row, previous = -1;
    bool first = true;
    for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row)) {
      // The enumeration goes cell by cell, so a row of five cells would give its id five times.
      // `first` is needed because `previous` starts at -1, which could otherwise pass for a row
      // already seen.
      if (!first && row == previous) continue;
      first = false;
      previous = row;
      // An id of 0 means that the row has no object; such a row adds to the text but not to the
      // ids.
      if (const long id = GetRowObjectId(row)) ids.push_back(static_cast<std::int32_t>(id));
    }
    // The selection stays as it is here, while CopySelectionToClipboard clears it after a
    // successful copy.
    if (m_clipboard) m_clipboard->SetBlocks({{m_clipboardFormat, EncodeIdBlock(ids)}}, &selection);
  } else {
    CopySelectionToClipboard();
  }
  SetPaintMode(true);
}

// Stores two views of the selection together: the text of all its cells, and the typed value of
// its first cell alone. PasteFromClipboard later decides by the shape of the text which of them
// counts. The result is true when the clipboard took the blocks; on the false paths the selection
// is left standing.
bool CHxGrid::CopySelectionToClipboard() {
  if (!m_clipboard) return false;
  const std::wstring selection = CopySelectedText();
  int col;
  long row;
  CUGCell cell;
  if (EnumFirstSelected(&col, &row) != UG_SUCCESS || GetCell(col, row, &cell) != UG_SUCCESS) return false;
  const std::wstring& text = cell.GetText();
  std::map<std::string, std::string> blocks;
  switch (GetCellValueKind(cell)) {
    case kHxValueInt: {
      long value;
      // A text that does not read as a number of the cell's kind ends the copy before SetBlocks is
      // reached.
      if (!hxgrid::ReadInt(text, &value)) return false;
      blocks[kFormatInteger] = HxLe32(static_cast<std::uint32_t>(value));
      break;
    }
    case kHxValueReal: {
      double value;
      if (!hxgrid::ReadReal(text, cell.GetNumberDecimals(), &value)) return false;
      blocks[kFormatDouble] = HxLe64(value);
      break;
    }
    case kHxValueList: {
      // The cell's own entry: the drop-list type remembers only the entry chosen last anywhere.
      int index = FindDropListIndex(col, row, text);
      if (index < 0) index = GetDropListSel(col, row);
      // The paste goes by the entry's text, not by this index: PrepareCellValue looks the text up
      // in the target's own list, whose order may differ. The block's presence is what marks the
      // value as a list entry.
      blocks[kFormatCombo] = HxLe32(static_cast<std::uint32_t>(index));
      break;
    }
    case kHxValueCheck:
      // Whatever number the cell uses for a set box, the clipboard gets 1 or 0.
      blocks[kFormatCheckbox] = HxLe32(static_cast<std::uint32_t>(cell.GetNumberOrText() != 0 ? 1 : 0));
      break;
    default:
      // A text cell without text has no value to offer, so the clipboard is emptied rather than
      // left with an older value.
      if (text.empty()) {
        m_clipboard->Clear();
        return false;
      }
      break;
  }
  // Goes along with a typed number too, so that a paste into a text cell can use the text as it
  // was shown.
  if (!text.empty()) blocks[kFormatString] = HxEncodeUtf16z(text);
  if (!m_clipboard->SetBlocks(blocks, &selection)) return false;
  ClearSelections();
  RedrawAll();
  return true;
}

void CHxGrid::OnEditCut() {
  // Copying has to come first, while the cell still shows its text.
  CopySelectionToClipboard();
  // The editor opens with its text selected, and the cut deletes it; the emptied text reaches
  // the object only when the edit is confirmed.
  StartEditWithText(L"");
  RedrawAll();
  ClearSelections();
}

// Looks at the first selected cell alone, the one whose typed value CopySelectionToClipboard
// takes.
void CHxGrid::OnUpdateEditCut(HxCmdState* state) {
  int col;
  long row;
  state->Enable(EnumFirstSelected(&col, &row) == UG_SUCCESS && IsCellEditableAt(col, row));
}

// The selection is cleared after the paste, not before, because PasteAnchor and
// ForEachSelectedCell read it to find where the values go.
void CHxGrid::OnEditPaste() {
  PasteFromClipboard();
  ClearSelections();
}

// Looks for a typed block first, in the order integer, real, list, check box, and falls back to
// text. True means that a paste was run, not that the cells took the values: PasteCells reports a
// refusal itself.
bool CHxGrid::PasteFromClipboard() {
  if (!m_clipboard) return false;
  int kind = kHxValueText;
  long integer = 0;
  double real = 0;
  std::string bytes;
  // A typed block of the wrong length is damaged: nothing is pasted from it.
  if (m_clipboard->GetBlock(kFormatInteger, &bytes)) {
    if (bytes.size() != 4) return false;
    kind = kHxValueInt;
    // The step through a signed 32-bit type restores negative numbers where long is wider: FF FF
    // FF FF becomes -1, not 4294967295.
    integer = static_cast<std::int32_t>(HxReadLe32(bytes, 0));
  } else if (m_clipboard->GetBlock(kFormatDouble, &bytes)) {
    if (bytes.size() != 8) return false;
    kind = kHxValueReal;
    real = HxReadLe64(bytes);
    // A NaN would slip through the later check against the column's least value, since every
    // comparison with it is false.
    if (!std::isfinite(real)) return false;
  } else if (m_clipboard->GetBlock(kFormatCombo, &bytes)) {
    if (bytes.size() != 4) return false;
    kind = kHxValueList;
    integer = static_cast<std::int32_t>(HxReadLe32(bytes, 0));
  } else if (m_clipboard->GetBlock(kFormatCheckbox, &bytes)) {
    if (bytes.size() != 4) return false;
    kind = kHxValueCheck;
    integer = static_cast<std::int32_t>(HxReadLe32(bytes, 0));
  }
  std::wstring typedText, text;
  // When the string block is missing or damaged, typedText stays empty and the plain text is used
  // below.
  const bool hasTyped = m_clipboard->GetBlock(kFormatString, &bytes) && HxDecodeUtf16z(bytes, &typedText);
  const bool hasText = m_clipboard->GetText(&text);
  if (kind == kHxValueText && !hasTyped && !hasText) return false;
  std::vector<std::wstring> lines;
  // The plain text alone decides the shape of the paste; the string block serves just the case of
  // a single field.
  zun_parse_string(text.c_str(), L"\n", lines);
  if (lines.empty()) return false;  // a typed value without its text: nothing to place

  // Hooks called during the paste ask IsPasteRun. The former value is put back at the end, so a
  // paste started within another does not end the outer one's state.
  const bool wasPasting = m_pasteRun;
  m_pasteRun = true;
  SetPaintMode(false);
  if (lines.size() > 1) {
    PasteTextBlock(lines);
  } else {
    std::vector<std::wstring> fields;
    zun_parse_string(lines[0].c_str(), L"\t", fields);
    // A copy of several cells also holds a typed block for its first cell. With "5\t7" the text
    // wins: both fields are pasted as text, and the integer 5 read above goes unused.
    if (fields.size() >= 2) {
      PasteTextBlock(lines);
    } else {
      // The string block holds the cell's text exactly, so its blanks are kept; plain text may
      // come from elsewhere and is trimmed.
      const std::wstring value = typedText.empty() ? HxTrimField(lines[0]) : typedText;
      ForEachSelectedCell(kind, value, integer, real);
    }
  }
  SetPaintMode(true);
  RedrawAll();
  m_pasteRun = wasPasting;
  return true;
}

void CHxGrid::ForEachSelectedCell(int kind, const std::wstring& text, long integer, double real) {
  // A value goes into every cell the person selected; once the cursor has left that selection,
  // into the cursor's cell alone, which says why when it cannot take it.
  std::vector<unsigned> cols, rows;
  // The two ways differ in how they refuse. One cell goes through PasteCells, which shows a
  // message; several go through SetCellValueAt, which passes over a cell that cannot take the
  // value and leaves the others changed. With the middle of three cells read-only, the first and
  // the third still get the value.
  GetSelectedColsAndRows(&cols, &rows);
  if (PasteGoesToCursor() || cols.size() == 1) {
    int col;
    long row;
    if (PasteAnchor(&col, &row)) PasteCells({{col, row, kind, text, integer, real}});
    return;
  }
  if (!HasSelection() && cols.empty()) return;
  for (std::size_t i = 0; i < cols.size(); ++i)
    SetCellValueAt(static_cast<int>(cols[i]), static_cast<long>(rows[i]), kind, text, integer, real);
}

bool CHxGrid::PasteGoesToCursor() { return !HasSelection() || CursorMovedSinceSelection(); }

// The outputs may be written even when the result is false, so a caller tests the result before
// using them.
bool CHxGrid::PasteAnchor(int* col, long* row) {
  if (PasteGoesToCursor()) {
    *col = GetCurrentCol();
    *row = GetCurrentRow();
  } else if (EnumFirstSelected(col, row) != UG_SUCCESS) {
    return false;
  }
  // Headings have negative indexes and are refused here, as is any position in an empty grid.
  // PasteCells relies on this, for it checks the upper bounds only.
  return *col >= 0 && *row >= 0 && *col < GetNumberCols() && *row < GetNumberRows();
}

// Field j of line i goes j columns right of and i rows below the anchor: from column 2, row 5, the
// third field of the second line lands in column 4, row 6. Lines may differ in length; a short one
// touches fewer cells.
void CHxGrid::PasteTextBlock(const std::vector<std::wstring>& lines) {
  int firstCol;
  long firstRow;
  if (!PasteAnchor(&firstCol, &firstRow)) return;
  std::vector<std::vector<std::wstring>> block;
  for (const std::wstring& line : lines) {
    std::vector<std::wstring> fields;
    zun_parse_string(line.c_str(), L"\t", fields);
    // The trim also removes the carriage return of Windows line ends from the last field. A field
    // left empty is still a value: in a text column it empties the cell.
    for (std::wstring& field : fields) field = HxTrimField(field);
    block.push_back(std::move(fields));
  }
  // Empty lines at the end of the copied text carry nothing.
  while (!block.empty() && std::all_of(block.back().begin(), block.back().end(), [](const std::wstring& f) { return f.empty(); }))
    block.pop_back();
  std::vector<HxPastedCell> cells;
  for (std::size_t i = 0; i < block.size(); ++i)
    for (std::size_t j = 0; j < block[i].size(); ++j)
      cells.push_back({firstCol + static_cast<int>(j), firstRow + static_cast<long>(i), kHxValueText, block[i][j], 0, 0});
  PasteCells(cells);
}

void CHxGrid::RefusePaste(const std::wstring& text) {
  GetMessageOutput().Beep();
  GetMessageOutput().ShowMessage(text + LoadGridString(IDS_GRID_PASTE_NOTHING_DONE));
}

// Works in three passes: the bounds of the block, then a PrepareCellValue for each cell, then the
// storing. Nothing is written in the first two, so a refusal there needs no undoing; one in the
// third puts back what was stored. The first entry has to be the block's top left cell, as
// PasteTextBlock builds it, since the size in the message is counted from it.
bool CHxGrid::PasteCells(const std::vector<HxPastedCell>& cells) {
  if (cells.empty()) return false;
  // Every cell is looked at before any changes: a block that does not fit, meets a cell that
  // cannot be edited or holds a value its column cannot take is refused as a whole.
  long lastRow = cells.front().row;
  int lastCol = cells.front().col;
  for (const HxPastedCell& c : cells) {
    lastRow = std::max(lastRow, c.row);
    lastCol = std::max(lastCol, c.col);
  }
  if (lastRow >= GetNumberRows() || lastCol >= GetNumberCols()) {
    // The size is counted from the anchor: a block starting in row 8 and reaching row 11 is
    // reported as 4 rows. With lines of different length the widest gives the columns.
    const long rows = lastRow - cells.front().row + 1;
    const int cols = lastCol - cells.front().col + 1;
    RefusePaste(InsertMessageArgs(LoadGridString(IDS_GRID_PASTE_OFF_GRID), std::to_wstring(rows).c_str(),
                                  std::to_wstring(cols).c_str()));
    return false;
  }
  // Runs parallel to `cells`: entry i belongs to cell i, also when it turns out unchanged.
  std::vector<HxPreparedValue> prepared(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const HxPastedCell& c = cells[i];
    if (!IsCellEditableAt(c.col, c.row)) {
      RefusePaste(InsertMessageArgs(LoadGridString(IDS_GRID_PASTE_READ_ONLY), ColumnHeadingText(c.col).c_str(), nullptr));
      return false;
    }
    if (!PrepareCellValue(c.col, c.row, c.kind, c.text, c.integer, c.real, &prepared[i])) {
      RefusePaste(
          InsertMessageArgs(LoadGridString(IDS_GRID_PASTE_REFUSED), ColumnHeadingText(c.col).c_str(), c.text.c_str()));
      return false;
    }
  }
  // What each changed cell held, to put back should its object refuse a later value.
  struct Stored {
    int col;
    long row;
    // `before` is what goes back to the object, in the form ApplyEditedValue takes; `cell` is what
    // goes back to the control, with everything the cell held.
    std::wstring before;
    CUGCell cell;
    bool fixed;
  };
  std::vector<Stored> stored;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const HxPastedCell& c = cells[i];
    // A cell that already holds its value is not handed to its object and needs no entry for
    // putting back.
    if (!prepared[i].changed) continue;
    CUGCell cell;
    // Has to be read before StoreCellValue overwrites the cell.
    GetCell(c.col, c.row, &cell);
    std::wstring before = cell.GetText();
    // A list value travels as its index in text form, so the shown entry is turned into one: the
    // third entry becomes "2". A text not in the list becomes "0".
    if (prepared[i].target == kHxValueList) before = HxIntText(std::max(FindDropListIndex(c.col, c.row, before), 0));
    // The fix flag hooks take the row before the column, unlike most of the calls around them.
    const bool fixed = GetCellFixFlag(c.row, c.col);
    if (StoreCellValue(c.col, c.row, prepared[i])) {
      stored.push_back({c.col, c.row, std::move(before), cell, fixed});
      continue;
    }
    // Goes backwards, so that a value accepted on the strength of an earlier one is withdrawn
    // before that one. The fix flag is compared last because handing the old value to the object
    // may itself have changed it.
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
      ApplyEditedValue(it->col, it->row, 1, false, it->before, false);
      SetCell(it->col, it->row, &it->cell);
      RedrawCell(it->col, it->row);
      if (GetCellFixFlag(it->row, it->col) != it->fixed) SetCellFixFlag(it->fixed, it->row, it->col);
    }
    std::vector<long> rows;
    for (const Stored& s : stored)
      if (std::find(rows.begin(), rows.end(), s.row) == rows.end()) rows.push_back(s.row);
    // Storing a value may have changed other cells of the row, so each touched row, once, is read
    // again from its object.
    for (const long row : rows) ShowRowFromObject(row);
    // The refusal has been dealt with here; left standing, it would go on holding the cursor.
    m_editAccepted = true;
    // The object has said why; for a block the pane says too that the cells before it were put
    // back (one cell: the object's word is the whole story).
    if (cells.size() > 1)
      RefusePaste(
          InsertMessageArgs(LoadGridString(IDS_GRID_PASTE_REFUSED), ColumnHeadingText(c.col).c_str(), c.text.c_str()));
    return false;
  }
  // Also reached when no cell needed a change: a paste of equal values counts as done.
  return true;
}

// The path for a value pasted into many cells. It shows no message of its own and passes over
// cells that cannot be edited, cannot take the value or hold it already.
void CHxGrid::SetCellValueAt(int col, long row, int kind, const std::wstring& text, long integer, double real) {
  if (!IsCellEditableAt(col, row)) return;
  HxPreparedValue value;
  if (!PrepareCellValue(col, row, kind, text, integer, real, &value) || !value.changed) return;
  if (!StoreCellValue(col, row, value)) m_editAccepted = true;  // the paste goes on with the next cell
}

// Decides by two kinds: the outer switch goes by what the clipboard held, the tests inside by what
// the cell holds. Neither cell nor object is changed. True with `changed` false means that the
// value fits but is there already, which a caller must keep apart from a refusal.
bool CHxGrid::PrepareCellValue(int col, long row, int kind, const std::wstring& text, long integer, double real,
                               HxPreparedValue* out) {
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS) return false;
  HxPreparedValue& v = *out;
  v = HxPreparedValue{};
  v.target = GetCellValueKind(cell);
  v.check = integer != 0;
  const std::wstring& current = cell.GetText();
  bool storable = true;
  auto takeInt = [&](long value) {
    // An empty cell does not count as holding a number, so a 0 pasted into it is stored rather
    // than taken for no change.
    if (!current.empty() && static_cast<long>(cell.GetNumberOrText()) == value) return;
    v.integer = value;
    v.text = HxIntText(value);
    v.changed = true;
  };
  auto takeReal = [&](double value) {
    // The bound itself is allowed: with a least value of 0, a pasted 0 passes and -0.5 is refused.
    if (value < LeastValueOfColumn(col)) {
      storable = false;
      return;
    }
    // A copy of the cell turns the number into text, so the object gets it in the form this cell
    // shows, while v.real keeps the number as pasted. The cell itself stays untouched until
    // StoreCellValue.
    CUGCell copy = cell;
    copy.SetNumber(value);
    v.real = value;
    v.text = copy.GetText();
    v.changed = true;
  };
  auto takeText = [&](const std::wstring& value) {
    if (value != current) {
      v.text = value;
      v.changed = true;
    }
  };
  // An entry missing from the list is refused, not added. The object gets the index as text, so
  // choosing the third entry gives "2".
  auto takeEntry = [&](const std::wstring& entry) {
    if (entry == current) return;
    const int index = FindDropListIndex(col, row, entry);
    if (index < 0) {
      storable = false;
      return;
    }
    v.index = index;
    v.text = HxIntText(index);
    v.changed = true;
  };
  switch (kind) {
    case kHxValueInt:
      // For a list the number is looked up as an entry's text, not used as an index: 3 selects the
      // entry reading "3", wherever it stands.
      if (v.target == kHxValueInt) takeInt(integer);
      else if (v.target == kHxValueReal) takeReal(static_cast<double>(integer));
      else if (v.target == kHxValueText) takeText(text);
      else if (v.target == kHxValueList) takeEntry(HxIntText(integer));
      else storable = false;
      break;
    case kHxValueReal:
      // Cuts the fraction off towards zero: 2.9 becomes 2 and -2.9 becomes -2.
      if (v.target == kHxValueInt) takeInt(static_cast<long>(std::trunc(real)));
      else if (v.target == kHxValueReal) takeReal(real);
      else if (v.target == kHxValueText) takeText(text);
      else storable = false;
      break;
    case kHxValueText:
      // Fields of a pasted block all arrive as text, so here the cell's kind decides how the text
      // is read; one that does not read as that kind is refused.
      if (v.target == kHxValueInt) {
        long value;
        if (hxgrid::ReadInt(text, &value)) takeInt(value);
        else storable = false;
      } else if (v.target == kHxValueReal) {
        double value;
        if (hxgrid::ReadReal(text, cell.GetNumberDecimals(), &value)) takeReal(value);
        else storable = false;
      } else if (v.target == kHxValueText) {
        takeText(text);
      } else if (v.target == kHxValueList) {
        takeEntry(text);
      } else if (v.target == kHxValueCheck) {
        // A check box's copied text (0 or 1) sets it again.
        long value = 0;
        // A number other than 0 sets the box and is normalised: "5" becomes "1". The box's present
        // state is not compared, so a readable value counts as a change.
        storable = hxgrid::ReadInt(text, &value);
        v.check = value != 0;
        v.text = HxIntText(v.check ? 1 : 0);
        v.changed = storable;
      } else {
        storable = false;
      }
      break;
    case kHxValueList:
      if (v.target == kHxValueText) takeText(text);
      else if (v.target == kHxValueList) takeEntry(text);
      else storable = false;
      break;
    case kHxValueCheck:
      if (v.target == kHxValueCheck) {
        v.text = HxIntText(integer);
        v.changed = true;
      } else {
        storable = false;
      }
      break;
    default:
      storable = false;
      break;
  }
  // Keeps the rule that a refused value is never marked as changed, whichever branch refused it.
  if (!storable) v.changed = false;
  return storable;
}

// The object is asked first, and the cell is written only once it has agreed, so a refusal leaves
// the cell as it was. The object gets v.text for every kind; the cell gets the field that belongs
// to its kind.
bool CHxGrid::StoreCellValue(int col, long row, const HxPreparedValue& v) {
  if (!ApplyEditedValue(col, row, 1, false, v.text, true)) return false;
  if (v.target == kHxValueInt) QuickSetNumber(col, row, static_cast<double>(v.integer));
  else if (v.target == kHxValueReal) QuickSetNumber(col, row, v.real);
  else if (v.target == kHxValueList) SetDropListByIndex(col, row, v.index);
  else if (v.target == kHxValueCheck) QuickSetBool(col, row, v.check);
  else QuickSetText(col, row, v.text);
  // A text is shown as its object now holds it (a typed route number in its plain form), as an
  // edit ends.
  if (v.target != kHxValueInt && v.target != kHxValueReal && v.target != kHxValueList && v.target != kHxValueCheck &&
      RowHasObject(row))
    UpdateCellValue(col, row, false);
  RedrawCell(col, row);
  return true;
}

// ---- Clear

void CHxGrid::OnEditClear() {
  SetPaintMode(false);
  // Keyed by column, so a column with many refused cells is reported once, with the reason met
  // last, and the messages come in column order.
  std::map<int, std::wstring> refusals;
  if (IsHighlightRow()) {
    // The grid's own Delete Row, which asks where the grid asks (Ctrl+Delete's way).
    RouteCommand(kHxCmdDeleteRow, nullptr);
  } else {
    std::vector<unsigned> cols, rows;
    GetSelectedColsAndRows(&cols, &rows);
    const bool single = cols.size() == 1;
    bool changed = false;
    for (std::size_t i = 0; i < cols.size(); ++i) {
      const int col = static_cast<int>(cols[i]);
      const long row = static_cast<long>(rows[i]);
      if (col >= GetNumberCols() || row >= GetNumberRows()) continue;
      CUGCell cell;
      GetCell(col, row, &cell);
      if (!IsCellClearable(cell)) continue;
      const int kind = GetCellValueKind(cell);
      bool ok = true;
      if (kind == kHxValueList) {
        SetDropListByIndex(col, row, 0);
        ok = ApplyEditedValue(col, row, 1, false, L"0", false);
      } else if (kind == kHxValueCheck) {
        QuickSetBool(col, row, false);
        ok = ApplyEditedValue(col, row, 1, false, L"0", false);
      } else {
        const std::wstring cleared = kind == kHxValueInt ? L"0" : kind == kHxValueReal ? L"0.0" : L"";
        if (single) {
          // One cell: the editor opens on the cleared text; the value goes when it is confirmed.
          GotoCell(col, row);
          StartEditWithText(cleared);
          continue;
        }
        // With several cells there is no editor: the object is asked at once, and a number or text
        // cell is emptied only when it agrees.
        ok = ApplyEditedValue(col, row, 1, false, cleared, false);
        if (ok) {
          if (kind == kHxValueText) QuickSetText(col, row, cleared);
          else QuickSetNumber(col, row, 0.0);
        }
      }
      if (ok) changed = true;
      else refusals[col] = GetRefusalText();
    }
    if (changed) RedrawAll();
    ClearSelections();
  }
  // One general message, then the reason for each column that gave one.
  if (!refusals.empty()) {
    IMessageOutput& out = GetMessageOutput();
    out.Beep();
    out.ShowMessage(LoadGridString(IDS_GRID_NOT_ALL_CLEARED));
    for (const auto& [col, text] : refusals) {
      if (text.empty()) continue;
      out.Beep();
      out.ShowMessage(kHxRefusalIndent + text);
    }
  }
  m_editAccepted = true;
  SetPaintMode(true);
}

void CHxGrid::OnUpdateEditClear(HxCmdState* state) {
  // The same command serves as Delete Row while whole rows are highlighted, so its state and its
  // text follow that role, as OnEditClear does.
  if (IsHighlightRow()) {
    state->Enable(CanDeleteSelectedRows());
    if (state->kind == 1) state->SetText(LoadGridString(IDS_GRID_DELETE_ROW_MENU));
    else if (state->kind == 3) state->SetText(LoadGridString(IDS_GRID_DELETE_ROW));
    return;
  }
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  // Disabled just for a single cell that cannot be cleared. With several selected the command
  // stays available, because OnEditClear passes over those it may not touch.
  state->Enable(!(cols.size() == 1 && !IsCellClearableAt(static_cast<int>(cols[0]), static_cast<long>(rows[0]))));
  if (state->kind == 1) state->SetText(LoadGridString(IDS_GRID_CLEAR_VALUE_MENU));
  else if (state->kind == 3) state->SetText(LoadGridString(IDS_GRID_CLEAR_VALUE));
}

// ---- Inserting and deleting rows

void CHxGrid::OnInsertRow(bool atCursor) {
  const long current = GetCurrentRow();
  const int col = GetCurrentCol();
  if (current < 0 || current >= GetNumberRows()) return;
  void* currentObject = GetRowObject(current);
  // Remembered before the new row is made, so that the creation hooks can ask which object was
  // current.
  m_lastRowObject = currentObject;
  // Has to be read now: after the insertion the index `current` may belong to the new row.
  const int keptOrder = GetRowOrder(current);
  if (!currentObject) {
    AddObjectRow(false, -1);  // the placeholder row becomes a real one
    return;
  }
  // With the cursor in row 4, an insertion at the cursor puts the new row at 4 and the old one
  // moves to 5; otherwise the new row comes to stand at 5.
  const long position = atCursor ? current : current + 1;
  void* object = InsertRowAt(position);
  if (!object) return;
  if (m_rowNumberColumn >= 0) {
    // The object passed last is left out of the shift: the new one when it goes above the cursor's
    // row, the cursor's own when the new one goes below. Either way the upper of the two keeps its
    // number.
    ShiftRowOrders(keptOrder, +1, atCursor ? object : currentObject);
    RedrawCol(m_rowNumberColumn);
  }
  if (RefreshRow(position)) {
    OnRowCreated(col, position, object, 0);
    ClearSelections();
    GotoCell(col, position);
    RedrawRow(position);
  }
  MarkModified();
}

// OnInsertRow starts from the current row, so a grid without rows has no place to insert at.
void CHxGrid::OnUpdateInsertRow(HxCmdState* state) { state->Enable(IsEditable() && GetNumberRows() > 0); }

void CHxGrid::DeleteSelectedRows() {
  if (!m_rowDeleteAllowed) return;
  // An open editor belongs to a cell that may be about to vanish, so it is closed before rows go.
  if (IsEditing()) CancelEdit();
  std::vector<long> rows;
  int col;
  long row;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row)) {
    if (row < 0 || (!rows.empty() && rows.back() == row)) continue;
    rows.push_back(row);
  }
  // The test above drops repeats that follow each other; a row met again later in the enumeration
  // is dropped here. The ascending order is what ConfirmRowDeletion expects and what the backward
  // loop needs.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (rows.empty() || !ConfirmRowDeletion(rows)) return;
  const long currentRow = GetCurrentRow();
  const int currentCol = GetCurrentCol();
  bool numbersChanged = false;
  // From the bottom up, so that the indexes still to come stay valid: with rows 2 and 5, deleting
  // 2 first would turn 5 into the former row 6.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const long r = *it;
    // Asked row by row: one that may not go stays, and the others are still deleted.
    if (r >= GetNumberRows() || !CanDeleteRow(currentCol, r)) continue;
    void* object = GetRowObject(r);
    const int order = DeleteRowObject(r);
    // The remembered object must not outlive its row. It passes to the row above, or to null at
    // the top; should that row be deleted as well, a later turn of the loop moves it on.
    if (object && object == m_lastRowObject) m_lastRowObject = r > 0 ? GetRowObject(r - 1) : nullptr;
    DeleteRow(r);
    OnRowDeleted(currentCol, r);
    // A negative order means there is no number to give back. Otherwise the gap is closed: after
    // the deletion of number 4, number 5 becomes 4.
    if (order >= 0) {
      ShiftRowOrders(order, -1, nullptr);
      numbersChanged = true;
    }
  }
  if (numbersChanged && m_rowNumberColumn >= 0) RedrawCol(m_rowNumberColumn);
  ClearSelections();
  const long count = GetNumberRows();
  if (count == 0) return;
  // Of 10 rows with 8 and 9 deleted, 8 remain and the cursor goes to row 7, the last. When row 3
  // alone is deleted under the cursor, it stays at index 3, where the next row now stands.
  GotoCell(currentCol, rows.front() < count ? std::min(currentRow, count - 1) : count - 1);
}

bool CHxGrid::CanDeleteSelectedRows() {
  if (!Settings().m_bMasterMode || GetNumberRows() == 0) return false;
  std::vector<unsigned> cols, rows;
  // There is one entry per cell, so a row with several selected cells appears several times in
  // `rows`, and CanProcessRows receives it with these repeats.
  GetSelectedColsAndRows(&cols, &rows);
  if (rows.empty()) return false;
  if (rows.size() == 1) return IsRowProcessable(static_cast<long>(rows[0]));
  return CanProcessRows(std::vector<long>(rows.begin(), rows.end()));
}

// ---- Moving rows

void CHxGrid::OnLineMove(int kind) {
  long row, target;
  if (!GetLineMoveTarget(kind, &row, &target)) return;
  const int col = GetCurrentCol();
  const bool upward = kind == kHxMoveUp || kind == kHxMoveTop;
  SetPaintMode(false);
  // A negative source means that none is recorded for this sheet; the default one is then used.
  int source = GetDataSourceOfSheet(GetSheetNumber());
  if (source < 0) source = GetDefDataSourceIndex();
  // Before the target when moving up, after it when moving down, so that the row ends at index
  // `target` both ways: moving 2 after 5 shifts rows 3 to 5 up by one and leaves the moved row at
  // 5.
  if (CUGMem* mem = GetDataSource(source))
    upward ? mem->MoveRowBefore(row, target) : mem->MoveRowAfter(row, target);
  GotoCell(col, target);
  // The numbers follow the rows on screen only while the grid is sorted by the number column. The
  // renumbering starts at the row's old place and runs towards its new one.
  if (m_rowNumberColumn >= 0 && m_rowNumberColumn == m_sortColumn)
    RenumberRowNumberColumn(upward ? std::max(row, target) : std::min(row, target), !upward);
  RefreshRow(row);
  RefreshRow(target);
  GotoCell(col, target);
  ClearSelections();
  SetPaintMode(true);
}

void CHxGrid::OnUpdateLineMove(HxCmdState* state, int commandId) {
  // An id other than the three tested counts as Line Up.
  const int kind = commandId == kHxCmdLineDown     ? kHxMoveDown
                   : commandId == kHxCmdMoveTop    ? kHxMoveTop
                   : commandId == kHxCmdMoveBottom ? kHxMoveBottom
                                                   : kHxMoveUp;
  long row, target;
  const bool possible = GetLineMoveTarget(kind, &row, &target);
  state->Enable(possible);
  // Up and top share one flag, down and bottom the other. OnEditCommandKey reads these flags
  // instead of asking again, so its move keys do nothing until a state update has found a move
  // possible.
  if (kind == kHxMoveUp || kind == kHxMoveTop) m_upPossible = possible;
  else m_downPossible = possible;
}

// ---- Window frame, selection, Enter direction

void CHxGrid::OnLockFrame() {
  // Locks what lies left of and above the first selected cell: column 2, row 3 locks two columns
  // and three rows. Without a selection nothing is toggled. A heading's negative index is raised
  // to 0, which locks nothing in that direction.
  if (!m_frameLocked) {
    int col;
    long row;
    if (EnumFirstSelected(&col, &row) != UG_SUCCESS) return;
    LockColumns(std::max(col, 0));
    LockRows(static_cast<int>(std::max(row, 0L)));
  } else {
    LockColumns(0);
    LockRows(0);
  }
  m_frameLocked = !m_frameLocked;
  RedrawAll();
}

void CHxGrid::OnUpdateLockFrame(HxCmdState* state) {
  int col = 0;
  long row = 0;
  const bool any = EnumFirstSelected(&col, &row) == UG_SUCCESS;
  state->Enable(any && (col > 0 || row > 0));
  state->SetCheck(m_frameLocked);
  if (state->kind == 1)
    state->SetText(LoadGridString(m_frameLocked ? IDS_GRID_UNLOCK_FRAME_MENU : IDS_GRID_LOCK_FRAME_MENU));
  else if (state->kind == 2 || state->kind == 3)
    state->SetText(LoadGridString(m_frameLocked ? IDS_GRID_UNLOCK_FRAME : IDS_GRID_LOCK_FRAME));
}

void CHxGrid::OnSelectRow() {
  ClearRowHighlight();
  SelectRowAt(GetCurrentRow());
}

void CHxGrid::OnSelectColumn() {
  ClearSelections();
  const int col = GetCurrentCol();
  GotoCol(col);
  // Without rows the range would end at -1, outside the cells.
  if (GetNumberRows() > 0) SelectRange(col, 0, col, GetNumberRows() - 1);
  RedrawAll();
}

void CHxGrid::OnSelectAll() {
  ClearSelections();
  if (GetNumberRows() > 0 && GetNumberCols() > 0) SelectRange(0, 0, GetNumberCols() - 1, GetNumberRows() - 1);
  RedrawAll();
}

void CHxGrid::OnMoveCursorDown() {
  // A direction other than down turns into down, and down turns into right.
  m_editor.SetCursorDir(m_editor.GetCursorDir() == UG_EDIT_DOWN ? UG_EDIT_RIGHT : UG_EDIT_DOWN);
}

void CHxGrid::OnUpdateMoveCursorDown(HxCmdState* state) { state->SetCheck(m_editor.GetCursorDir() == UG_EDIT_DOWN); }

// ---- Searches through the control's find dialog

void CHxGrid::OnEditFind() {
  FindDialog(LoadGridString(IDS_GRID_FIND_ALL_COLUMNS), LoadGridString(IDS_GRID_FIND_NOT_FOUND), UG_FIND_ALLCOLUMNS);
}

void CHxGrid::OnFindCurrentColumn() {
  FindDialog(LoadGridString(IDS_GRID_FIND_CURRENT_COLUMN), LoadGridString(IDS_GRID_FIND_NOT_FOUND), 0);
}

// ---- Routing and keys

bool CHxGrid::RouteCommand(int id, HxCmdState* state) {
  // A null `state` means that the command is to run; otherwise its state alone is asked for. A
  // known id gives true even when nothing was done, and commands without a state handler leave
  // `state` untouched.
  const bool update = state != nullptr;
  switch (id) {
    case kHxCmdEditClear: update ? OnUpdateEditClear(state) : OnEditClear(); return true;
    case kHxCmdEditCopy: update ? OnUpdateEditCopy(state) : OnEditCopy(); return true;
    case kHxCmdEditCut: update ? OnUpdateEditCut(state) : OnEditCut(); return true;
    case kHxCmdEditPaste: update ? OnUpdateEditPaste(state) : OnEditPaste(); return true;
    case kHxCmdLockFrame:
    case kHxCmdLockFrame2: update ? OnUpdateLockFrame(state) : OnLockFrame(); return true;
    case kHxCmdInsertRow:
    case kHxCmdInsertRow2: update ? OnUpdateInsertRow(state) : OnInsertRow(false); return true;
    case kHxCmdDeleteRow: update ? OnUpdateDeleteRow(state) : OnDeleteRow(); return true;
    case kHxCmdSelectColumn: if (!update) OnSelectColumn(); return true;
    case kHxCmdSelectRow: if (!update) OnSelectRow(); return true;
    case kHxCmdSelectAll: if (!update) OnSelectAll(); return true;
    case kHxCmdFindCurrentColumn:
      update ? OnUpdateFindCurrentColumn(state) : OnFindCurrentColumn();
      return true;
    case kHxCmdFindAllColumns: if (!update) OnEditFind(); return true;
    case kHxCmdReplace: if (!update) OnEditReplace(nullptr); return true;
    case kHxCmdRefresh:
      // A grid whose one row has no object holds just the placeholder, so there is nothing to
      // refresh.
      if (!update && (GetNumberRows() > 1 || (GetNumberRows() == 1 && RowHasObject(0)))) Refresh();
      return true;
    case kHxCmdFix: update ? OnUpdateFix(state) : OnFix(); return true;
    case kHxCmdMoveCursorDown: update ? OnUpdateMoveCursorDown(state) : OnMoveCursorDown(); return true;
    case kHxCmdLineUp: update ? OnUpdateLineMove(state, id) : OnLineMove(kHxMoveUp); return true;
    case kHxCmdLineDown: update ? OnUpdateLineMove(state, id) : OnLineMove(kHxMoveDown); return true;
    case kHxCmdMoveTop: update ? OnUpdateLineMove(state, id) : OnLineMove(kHxMoveTop); return true;
    case kHxCmdMoveBottom: update ? OnUpdateLineMove(state, id) : OnLineMove(kHxMoveBottom); return true;
    default: return false;
  }
}

bool CHxGrid::OnEditCommandKey(int key) {
  const bool ctrl = CtrlDown(), shift = ShiftDown(), alt = AltDown();
  // Each combination has to match exactly, so that Ctrl+Alt+C, for one, is not taken for Ctrl+C.
  const bool plain = !ctrl && !shift && !alt;
  const bool ctrlOnly = ctrl && !shift && !alt;
  const bool shiftOnly = shift && !ctrl && !alt;
  const bool altOnly = alt && !ctrl && !shift;
  const int col = GetCurrentCol();
  const long row = GetCurrentRow();
  CUGCell cell;
  GetCell(col, row, &cell);
  // An empty cell counts as not writable here, since there is nothing in it to clear or cut.
  const bool writable = !cell.GetReadOnly() && !QuickGetText(col, row).empty();
  const int letter = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
  // A recognised key counts as taken even when its action is not allowed at the moment.
  // Ctrl+Shift+F has to stand before the test for Ctrl alone, because the letters after that test
  // are reached with Ctrl and no other modifier.
  if (key == kHxKeySpace && altOnly) OnSelectColumn();
  else if (key == kHxKeyInsert && plain) { if (CanInsertRowAtCursor()) OnInsertRow(true); }
  else if (key == kHxKeyInsert && shiftOnly) OnEditPaste();
  else if (key == kHxKeyInsert && ctrlOnly) OnEditCopy();
  else if (key == kHxKeyDelete && plain) { if (writable) OnEditClear(); }
  // Through the command routing, so that a grid's own Delete Row (the route grid's, with its
  // questions) serves the key as it serves the menu.
  else if (key == kHxKeyDelete && ctrlOnly) { if (m_rowDeleteAllowed) RouteCommand(kHxCmdDeleteRow, nullptr); }
  else if (key == kHxKeyF10 && plain) OnFix();
  else if (letter == 'F' && ctrl && shift && !alt) OnFindCurrentColumn();
  else if (!ctrlOnly) return false;
  else if (letter == 'B') { if (m_downPossible) OnLineMove(kHxMoveBottom); }
  else if (letter == 'C') OnEditCopy();
  else if (letter == 'D') { if (m_downPossible) OnLineMove(kHxMoveDown); }
  else if (letter == 'F') OnEditFind();
  else if (letter == 'H') OnEditReplace(nullptr);
  else if (letter == 'L') OnLockFrame();
  else if (letter == 'T') { if (m_upPossible) OnLineMove(kHxMoveTop); }
  else if (letter == 'U') { if (m_upPossible) OnLineMove(kHxMoveUp); }
  else if (letter == 'V') OnEditPaste();
  else if (letter == 'X') { if (writable) OnEditCut(); }
  else return false;
  return true;
}

}  // namespace dw
