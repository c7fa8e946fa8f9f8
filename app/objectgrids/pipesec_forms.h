#pragma once
// The rules of the pipe-class dialog and the section-group dialogs without their windows: the
// class form's fields with their ranges and fixed decimals, its keyword check and what it
// stores; the group editor's add, rename and delete on the caller's copies with one id counter
// (-1, -2, ... for groups and ranges made here), and the name check of the name dialog.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/section/hx_section.h"

namespace dw::objectgrids {

// A number field's text as leaving the field rewrites it: "%.*f" of the number read (text that
// is no number reads as 0).
std::wstring FixedDecimalsText(const std::wstring& text, int decimals);

class CSectClassForm {
 public:
  enum Number { kWaterDepth, kGap, kMinCover, kMaxCover, kStdV, kMinV, kMaxV, kNumbers };
  static int Decimals(Number n) { return n >= kStdV ? 9 : 4; }
  static double Upper(Number n) { return n == kGap ? 1000.0 : 100000.0; }

  // The class's values into the fields (numbers with their decimals).
  void Show(const CHxSection& section);
  // The keyword check and the range checks; on success the fields go into the class. On
  // failure the message, and the field to focus (-1 the keyword).
  bool Store(CHxSection& section, const CHxSectionPtrList& classes, bool isNew, std::wstring& message,
             int& field) const;
  bool CanOk() const { return !keyword.empty(); }

  int32_t shape = 0, attribute = 0;
  std::wstring keyword, name, sheetMark, sheetFile, drawMark, drawFile, sizeText;
  std::wstring numbers[kNumbers];
  bool waterCalc = false, slantCalc = false, kutter = false, manning = false;
};

class CSectGroupEditor {
 public:
  // The caller's groups (not owned; the editor frees only what it makes and deletes again).
  explicit CSectGroupEditor(CHxSectGroupList& groups) : m_groups(groups) {}
  // The next id for a group or range made here.
  int32_t NextId() { return m_nextId--; }
  void SetNextId(int32_t id) { m_nextId = id; }
  int32_t PeekNextId() const { return m_nextId; }

  // The names the combo lists (groups whose id is not 0), sorted.
  std::vector<CHxSectGroup*> Listed() const;
  // The name dialog's check: empty when the name may be used, else message 2295.
  std::wstring CheckName(const std::wstring& name, int32_t editedId) const;
  // A new group (order = one more than the number of listed groups) with one empty range from the
  // template; the group.
  CHxSectGroup* Add(const std::wstring& name, const CHxSectGroupRec& rangeTemplate);
  // A rename carries the name into every range of the group; false when it did not change.
  bool Rename(CHxSectGroup* group, const std::wstring& name);
  // Refused (false) with one listed group or fewer; a group made here goes at once, a stored one
  // is marked with id 0 (its ranges too); the orders above close up.
  bool Delete(CHxSectGroup* group);

 private:
  CHxSectGroupList& m_groups;
  int32_t m_nextId = -1;
};

}  // namespace dw::objectgrids
