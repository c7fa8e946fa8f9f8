#pragma once
// CMhManhole: the manhole editor's copy of one manhole type, the carrier between a "manhole"
// record of the store and the grid (the records themselves stay in the store). The field table
// below ties each field to its record key, its kind and the caption id of the grid column that
// edits it; the document's readers and writers and the grid all go through it.
#include <cstdint>
#include <string>

namespace dw {
class CAttributeMap;
}

namespace dw::shaft {

class CMhManhole {
 public:
  CMhManhole() = default;
  virtual ~CMhManhole() = default;
  CMhManhole(const CMhManhole&) = default;
  CMhManhole& operator=(const CMhManhole&) = default;

  int32_t GetId() const { return id; }
  void SetId(int32_t value) { id = value; }
  int32_t GetOrder() const { return order; }
  void SetOrder(int32_t value) { order = value; }
  const std::wstring& GetMhcode() const { return mhcode; }
  void SetMhcode(std::wstring value) { mhcode = std::move(value); }
  const std::wstring& GetMhname() const { return mhname; }
  void SetMhname(std::wstring value) { mhname = std::move(value); }

  // Each record key present in the map sets its field (id and order are not read): texts as
  // they stand, numbers by their leading number (0 without one), the two integers by their
  // leading integer, the two flags 1 when that integer is not 0.
  void LoadFromAttributeMap(const CAttributeMap& values);

  int32_t id = 0;
  int32_t order = 0;
  std::wstring mhcode;
  std::wstring mhname;
  double mhheight = 0, mhwidth = 0, mhinminus = 0, mhoutminus = 0, mhmidfai = 0, mhcrsfai = 0;
  double mhsandpit = 0, mhmidstep = 0, mhcrsstep = 0;
  int32_t mhsubsecflg = 0;
  double mhcboxstep = 0, mhoboxstep = 0, mhuboxstep = 0, mhsubsecstep = 0, mhstepround = 0;
  int32_t mhstepfixflg = 0;
  double mhpene = 0, mhmaxdepth = 0;
  std::wstring mhmaker;
  std::wstring mhcomment;
  double mhpipe2step = 0, mhpipe3step = 0, mhcbox2step = 0, mhcbox3step = 0;
  double mhobox2step = 0, mhobox3step = 0, mhubox2step = 0, mhubox3step = 0;
  int32_t mhfaiflg = 0;
  int32_t mhdepflg = 0;
};

enum class MhKind { Integer, Number, Text, Flag };

// One stored value of a manhole: its key, kind, the caption id that names its column, and the
// field (exactly one of the three members is set).
struct MhField {
  const wchar_t* key;
  MhKind kind;
  uint32_t caption;
  int32_t CMhManhole::*integer;
  double CMhManhole::*number;
  std::wstring CMhManhole::*text;
};

// The 33 values of a record in creation order ("order" first).
inline constexpr int kMhFieldCount = 33;
const MhField* MhFields();
// The field a caption id names, or null.
const MhField* MhFieldOfCaption(uint32_t caption);

// Text of a stored value: numbers with 13 decimals, integers in decimal.
std::wstring MhNumberText(double value);
std::wstring MhIntText(int32_t value);
double MhTextToDouble(const std::wstring& text);
int32_t MhTextToInt(const std::wstring& text);

}  // namespace dw::shaft
