#pragma once
// One cell of the grid control: what it shows (text, number), how it is read (data type,
// decimals), how it behaves (cell type and its extension, read-only, label text of a drop list)
// and the caller's parameter, which travels with its row through inserts, deletes, sorts and
// moves. The model stores a cell only where it differs from its column default.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace dw {

// Cell types the grid control knows.
enum : int {
  UGCT_NORMAL = 0,
  UGCT_DROPLIST = 1,
  UGCT_CHECKBOX = 2,
  UGCT_ARROW = 3,
  UGCT_SORTARROW = 4,
  UGCT_SPIN = 5,
  UGCT_BUTTON = 6,
  UGCT_BUTTON2 = 7,
  UGCT_INTEGER_EDIT = 8,
};
// Extensions of the sort-arrow cell type.
enum : long { UGCT_SORTARROWUP = 16, UGCT_SORTARROWDOWN = 32 };
// Data types of a cell's value.
enum : int {
  UGCELLDATA_STRING = 1,
  UGCELLDATA_NUMBER = 2,  // integer without decimals, else real
  UGCELLDATA_INTEGER = 3,
  UGCELLDATA_REAL = 4,
  UGCELLDATA_LONG = 5,  // read as an integer
};
// Notifications a cell type sends to the grid.
enum : int {
  UGCT_DROPLISTSELECT = 101,  // a drop-list entry was chosen
  UGCT_CHECKBOXSET = 103,
  UGCT_SPINBUTTONUP = 104,
  UGCT_SPINBUTTONDOWN = 105,
  UGCT_BUTTONCLICK = 106,  // the button of a button cell (types 6 and 7) was pressed
};
// Colours are 0x00BBGGRR; kNoColor leaves the column's or the control's colour. A colour with
// the top bit set names a colour of the desktop's scheme by its number instead, which the
// window looks up when it draws.
inline constexpr std::uint32_t kUGNoColor = 0xFFFFFFFFu;
constexpr std::uint32_t UGSysColor(int index) { return 0x80000000u | static_cast<std::uint32_t>(index); }
constexpr bool UGIsSysColor(std::uint32_t color) { return color != kUGNoColor && (color & 0x80000000u) != 0; }
inline constexpr std::uint32_t kUGSysAppWorkspace = UGSysColor(12);
inline constexpr std::uint32_t kUGSysButtonFace = UGSysColor(15);
inline constexpr std::uint32_t kUGSysGrayText = UGSysColor(17);
inline constexpr std::uint32_t kUGSysButtonText = UGSysColor(18);
// Horizontal alignment of a cell's text.
enum : int { UG_ALIGNLEFT = 1, UG_ALIGNRIGHT = 2, UG_ALIGNCENTER = 4 };

// A long text that many cells hold alike, a drop list's entries above all: a copy of a cell
// shares its buffer, which is never changed in place (a new text takes a buffer of its own), so
// a column's rows copied from its default hold the list once, however many rows there are.
class CUGSharedText {
 public:
  const std::wstring& Get() const { return m_text ? *m_text : Empty(); }
  void Set(std::wstring text);
  // The buffer the text lives in (null for an empty text): cells that share it answer the same.
  const void* Buffer() const { return m_text.get(); }
  bool operator==(const CUGSharedText& other) const { return m_text == other.m_text || Get() == other.Get(); }

 private:
  static const std::wstring& Empty();
  std::shared_ptr<const std::wstring> m_text;
};

class CUGCell {
 public:
  // The parameter is pointer-wide: the grids keep the address of a row's object in the row
  // heading's parameter.
  using Param = std::intptr_t;

  const std::wstring& GetText() const { return m_text; }
  void SetText(std::wstring text);
  // A number is shown with the cell's decimals (none: as short as it reads back exactly).
  void SetNumber(double number);
  bool HasNumber() const { return m_hasNumber; }
  double GetNumber() const { return m_number; }
  // The cell's text read as a number when it holds none of its own (0 when it reads as none).
  double GetNumberOrText() const;
  void SetNumberDecimals(int decimals);  // -1: none set
  int GetNumberDecimals() const { return m_decimals; }

  int GetDataType() const { return m_dataType; }
  void SetDataType(int type) { m_dataType = type; }
  int GetCellType() const { return m_cellType; }
  void SetCellType(int type) { m_cellType = type; }
  long GetCellTypeEx() const { return m_cellTypeEx; }
  void SetCellTypeEx(long ex) { m_cellTypeEx = ex; }

  // Drop-list entries, each followed by "\n". Copies of the cell share them (see CUGSharedText).
  const std::wstring& GetLabelText() const { return m_label.Get(); }
  void SetLabelText(std::wstring label) { m_label.Set(std::move(label)); }
  const void* GetLabelBuffer() const { return m_label.Buffer(); }

  Param GetParam() const { return m_param; }
  void SetParam(Param param) { m_param = param; }
  bool GetReadOnly() const { return m_readOnly; }
  void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
  int GetAlignment() const { return m_alignment; }
  void SetAlignment(int alignment) { m_alignment = alignment; }
  std::uint32_t GetTextColor() const { return m_textColor; }
  void SetTextColor(std::uint32_t color) { m_textColor = color; }
  std::uint32_t GetHTextColor() const { return m_hTextColor; }
  void SetHTextColor(std::uint32_t color) { m_hTextColor = color; }
  std::uint32_t GetHBackColor() const { return m_hBackColor; }
  void SetHBackColor(std::uint32_t color) { m_hBackColor = color; }
  std::uint32_t GetBackColor() const { return m_backColor; }
  void SetBackColor(std::uint32_t color) { m_backColor = color; }
  int GetFont() const { return m_font; }  // index into the control's fonts, -1 none
  void SetFont(int index) { m_font = index; }
  int GetBitmap() const { return m_bitmap; }  // index into the control's bitmaps, -1 none
  void SetBitmap(int index) { m_bitmap = index; }

  bool operator==(const CUGCell&) const = default;

 private:
  std::wstring m_text;
  CUGSharedText m_label;
  double m_number = 0;
  Param m_param = 0;
  long m_cellTypeEx = 0;
  std::uint32_t m_textColor = kUGNoColor;
  std::uint32_t m_hTextColor = kUGNoColor;
  std::uint32_t m_backColor = kUGNoColor;
  std::uint32_t m_hBackColor = kUGNoColor;
  int m_decimals = -1;
  int m_dataType = UGCELLDATA_STRING;
  int m_cellType = UGCT_NORMAL;
  int m_alignment = UG_ALIGNLEFT;
  int m_font = -1;
  int m_bitmap = -1;
  bool m_hasNumber = false;
  bool m_readOnly = false;
};

}  // namespace dw
