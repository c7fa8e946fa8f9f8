#pragma once
// A conversion set: one section "C<n>" of the conversion parameter file, which says what a line
// of a conversion file holds. Field codes name the values (code 500 is the record type in every
// block); column specs give each field's width w and decimals d ("w.d" or "w"). The set's nine
// field blocks are the main block (span and outlet records) and the blocks of the attached
// record kinds.
//
// Lines are bytes in code page 932. Widths count bytes, so a double-byte character takes two
// columns: writing never splits a character (a field is cut before a character that would not
// fit, and padded with blanks), and reading cuts a field by bytes and decodes it afterwards.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dw::tabular {

struct stCOLSPEC {
  uint8_t width = 0;
  uint8_t decimals = 0;
};

template <std::size_t Capacity>
struct stFIELDBLOCKN {
  int32_t count = 0;
  std::array<int32_t, Capacity> codes{};
  std::array<stCOLSPEC, Capacity> cols{};
  bool hasCols = false;  // the block's column key was present
  static constexpr std::size_t capacity = Capacity;
};

// Every block is read into this common view: the main block holds up to 50 fields, the others 20.
struct stFIELDBLOCK {
  int32_t count = 0;
  const int32_t* codes = nullptr;
  const stCOLSPEC* cols = nullptr;
  bool hasCols = false;

  template <std::size_t N>
  static stFIELDBLOCK Of(const stFIELDBLOCKN<N>& block) {
    return {block.count, block.codes.data(), block.cols.data(), block.hasCols};
  }
  // The index of the first field with the code, or -1.
  int32_t IndexOf(int32_t code) const;
};

// The ten record kinds of a conversion file, by their index into RType.
enum RecordKind : int32_t {
  kSpanRecord = 0,
  kOutletRecord = 1,
  kGlRecord = 2,
  kObstacleRecord = 3,
  kRatioRecord = 4,
  kAreaInflowRecord = 5,
  kFixedInflowRecord = 6,
  kMountainInflowRecord = 7,
  kRenumberRecord = 8,
  kManholeRecord = 9,
};

struct stCONVERTSET {
  uint16_t number = 0;  // the section's number; 0 means no set
  stFIELDBLOCKN<50> main;
  stFIELDBLOCKN<20> gl, ob, ratio, fa, fq, fm, reno, mh;
  int32_t format = 0, byProject = 0, glData = 0, obData = 0, ratioData = 0, faData = 0, fqData = 0, fmData = 0,
          renoData = 0, mhData = 0, header = 0;
  std::wstring end;  // at most 12 characters
  int32_t autoRt = 0, spanDist = 0, createHN = 0, bySpan = 1, deName = 0, qString = 0;
  std::array<int32_t, 10> rtype{};
  std::array<int32_t, 12> sectMap{};
  std::array<int32_t, 4> sectMapEx{};

  // The kind of a record type: the first RType index holding it, or span record when none does.
  int32_t KindOf(int32_t recordType) const;
};

// The integer of an item as _wtoi reads it: leading white space, an optional sign, digits.
int32_t WtoiLike(std::wstring_view text);

// The index-th item of a comma list (an unescaped comma ends an item; backslash-comma stands for a
// comma), cut to size - 1 characters; false (and an empty item) when the list has fewer items.
bool GetListItem(std::wstring_view text, int32_t index, std::wstring& item, std::size_t size);
// The number of items of a comma list (0 for an empty text).
int32_t CountListItems(std::wstring_view text);

// The code list rule: items beyond the capacity are ignored, entries past the items take `fill`.
// Always 1.
int32_t ParseCodeList(std::wstring_view text, std::size_t capacity, int32_t* codes, int32_t& count, int32_t fill);
// The column list rule; 0 after message 104 when a width or decimals (modulo 256) exceeds 128.
int32_t ParseColumnList(std::wstring_view text, std::size_t capacity, stCOLSPEC* cols, int32_t& count);

// Reads the set of the number from the parameter file (the whole set, every time); 1 on success,
// 0 on failure after its message (103 or 104).
int32_t ReadConvertSet(const std::wstring& iniPath, uint32_t setNumber, stCONVERTSET& set);

// The lines of a conversion file, read from bytes held in memory. A line ends at LF, at the
// end-of-file mark 26 or at the end of the bytes; CR is dropped wherever it stands. Lines may be
// of any length.
class CLineReader {
 public:
  explicit CLineReader(std::string bytes) : m_bytes(std::move(bytes)) {}
  // The next line's length (0 for an empty line and at the end of the bytes).
  int32_t ReadLine(std::string& line);
  // How many lines have been read (the number of the line just read, counted from 1).
  int32_t LineNumber() const noexcept { return m_lines; }
  // Whether every line has been read.
  bool AtEnd() const noexcept { return m_pos >= m_bytes.size(); }

 private:
  std::string m_bytes;
  std::size_t m_pos = 0;
  int32_t m_lines = 0;
};

// How a field could not be taken.
enum class FieldError { None, Fixed, Csv };

// Field i of a line by the block's widths (Format 0) or as its i-th comma item (other formats),
// decoded from code page 932, trimmed, and for Format 1 without one pair of enclosing quotes.
// A block without column specs fails in a fixed-length set (FieldError::Fixed without message).
bool GetLineField(std::string_view line, int32_t index, const stFIELDBLOCK& block, int32_t format, std::wstring& value,
                  FieldError& error);

// The longest prefix of the code page 932 bytes that is at most `width` bytes and ends on a
// character boundary.
std::size_t Cp932Prefix(std::string_view bytes, std::size_t width);

}  // namespace dw::tabular
