#pragma once
// The pipe-class dialog's rules without a window: the values its controls show (the numbers as
// texts with their fixed decimals), the bounds checked when it is accepted, the store of the
// values into the class, the keyword check and the browse buttons' starting folder. The dialog
// passes every number through these texts, so a value comes back with the decimals it shows.
#include <cstdint>
#include <string>

#include "conduit/model/qc_records.h"

namespace dw::conduit {

class CDwconduitDoc;
class CQcGroupList;

struct SectFormValues {
  int shape = 0;      // combo 1000
  int attribute = 0;  // combo 1003
  std::wstring keyword, name, sheetMark, drawMark, sheetFile, drawFile, planeMark, planeFile, planeText;
  // Edits 1006-1009 (4 decimals) and 1016-1018 (9 decimals).
  std::wstring depthRatio, clearance, minCover, maxCover, stdVelocity, minVelocity, maxVelocity;
  bool waterCalc = false;  // 1010 (else 1011)
  bool slantCalc = false;  // 1012 (else 1013)
  bool kutter = false;     // 1014
  bool manning = false;    // 1015
};

// The controls' ids of the numbers, for the field a check refuses.
enum : int {
  kSectDepthRatio = 1006,
  kSectClearance = 1007,
  kSectMinCover = 1008,
  kSectMaxCover = 1009,
  kSectStdVelocity = 1016,
  kSectMinVelocity = 1017,
  kSectMaxVelocity = 1018,
  kSectKeyword = 1001,
};
inline constexpr size_t kSectTextLimit = 255;

SectFormValues SectFormFromSection(const CQcSection& section);
// 0 when every value is a number within its bounds and every limited text fits; else the id of
// the first control that does not (with the reason in message).
int CheckSectForm(const SectFormValues& values, std::wstring& message);
// Stores the values into the class; semate, id and order keep theirs.
void SectFormToSection(const SectFormValues& values, CQcSection& section);
// True when the keyword differs exactly from the one the class came with and another class of
// the document has it (the comparison is exact: letter case makes another keyword).
bool IsKeywordTaken(const CDwconduitDoc& doc, const std::wstring& original, const std::wstring& keyword);
// The folder a browse dialog opens on: the text up to and including its last "/" or "\".
std::wstring FolderOfFileText(const std::wstring& text);

// The group-name dialog's rule: true when a live group (id not 0) other than the one edited has
// the name, compared exactly.
bool IsGroupNameTaken(const CQcGroupList& list, int32_t editedId, const std::wstring& name);

}  // namespace dw::conduit
