// The pipe-class dialog's rules without a window: shown values, bounds, storing, keyword and folder
// checks.
#include "conduit/model/sect_form.h"

#include <cwchar>
#include <optional>

#include "base/text/format.h"
#include "base/text/number_text.h"
#include "conduit/model/conduit_doc.h"
#include "conduit/model/conduit_strings.h"
#include "keeper/store/object_manager.h"
#include "records/base/pipe_object.h"

namespace dw::conduit {

namespace {

// Moves a pipe class between its record and the texts a dialog shows, and applies the rules for
// accepting them. SectFormFromSection formats the numbers with fixed decimals, CheckSectForm tests
// the edited texts, and SectFormToSection parses them back into the record. The check has to come
// before the store, because the store turns a text that is no number into 0 without a word. The
// remaining functions answer separate questions about keywords, folders and group names and share
// no state with that path.
std::wstring SectNumber(double value, int decimals) { return FormatW(L"%.*f", decimals, value); }

// A whole text that is a number, read as the grids read their cells; false for anything else (an
// empty text included).
bool SectParse(const std::wstring& text, double& value) {
  // On failure value is left as it was; SectValue relies on this to return its initial 0.
  const std::optional<double> typed = TypedFieldReal(text);
  if (!typed) return false;
  value = *typed;
  return true;
}

double SectValue(const std::wstring& text) {
  double value = 0;
  SectParse(text, value);
  return value;
}

// Rounded as the edit shows it.
double SectShown(const std::wstring& text, int decimals) { return SectValue(SectNumber(SectValue(text), decimals)); }

}  // namespace

// The two calculation flags are on for exactly 1, so another stored number shows as off and is
// written back as 0.
SectFormValues SectFormFromSection(const CQcSection& s) {
  SectFormValues v;
  v.shape = s.GetType();
  v.attribute = s.GetSeattib();
  v.keyword = s.GetSekeyword();
  v.name = s.GetSename();
  v.sheetMark = s.GetSesheetmk();
  v.drawMark = s.GetSedrawmk();
  v.sheetFile = s.GetSesheetfile();
  v.drawFile = s.GetSedrawfile();
  v.planeMark = s.GetSeplanemk();
  v.planeFile = s.GetSeplanefile();
  v.planeText = s.GetSeplanetext();
  v.depthRatio = SectNumber(s.GetSewdepth(), 4);
  v.clearance = SectNumber(s.GetSegap(), 4);
  v.minCover = SectNumber(s.GetSemincover(), 4);
  v.maxCover = SectNumber(s.GetSemaxcover(), 4);
  v.stdVelocity = SectNumber(s.GetSestdv(), 9);
  v.minVelocity = SectNumber(s.GetSeminv(), 9);
  v.maxVelocity = SectNumber(s.GetSemaxv(), 9);
  v.waterCalc = s.GetSewatercale() == 1;
  v.slantCalc = s.GetSeslantcale() == 1;
  // The formula type packs two check boxes: 1 is Kutter, 2 is Manning, 3 is both. A type of 3 sets
  // both flags here, and SectFormToSection joins them into 3 again.
  const int32_t cv = s.GetSecvtype();
  v.kutter = cv == 1 || cv == 3;
  v.manning = cv == 2 || cv == 3;
  return v;
}

int CheckSectForm(const SectFormValues& v, std::wstring& message) {
  struct Bound {
    int id;
    const std::wstring* text;
    double high;
  };
  const Bound bounds[] = {{kSectDepthRatio, &v.depthRatio, 100}, {kSectClearance, &v.clearance, 1000},
                          {kSectMinCover, &v.minCover, 1000},    {kSectMaxCover, &v.maxCover, 1000},
                          {kSectStdVelocity, &v.stdVelocity, 1000}, {kSectMinVelocity, &v.minVelocity, 1000},
                          {kSectMaxVelocity, &v.maxVelocity, 1000}};
  // The first failing number ends the check. Both limits are allowed and the text is tested before
  // rounding, so a cover of 1000 passes while 1000.00001 is refused, although it would round to
  // 1000.0000.
  for (const Bound& b : bounds) {
    double value = 0;
    if (!SectParse(*b.text, value)) {
      message = LoadConduitString(IDS_ENTER_NUMBER);
      return b.id;
    }
    if (value < 0 || value > b.high) {
      message = FormatConduitString(IDS_ENTER_NUMBER_BETWEEN, L"0", SectNumber(b.high, 0));
      return b.id;
    }
  }
  for (const std::wstring* text : {&v.keyword, &v.name, &v.sheetMark, &v.drawMark, &v.sheetFile, &v.drawFile})
    if (text->size() > kSectTextLimit) {
      message = FormatConduitString(IDS_ENTER_FEWER_CHARACTERS, std::to_wstring(kSectTextLimit));
      // A result of 1 still means refused; of the texts measured here, the keyword alone reports
      // its own control.
      return text == &v.keyword ? kSectKeyword : 1;
    }
  return 0;
}

void SectFormToSection(const SectFormValues& v, CQcSection& s) {
  s.SetType(v.shape);
  s.SetSekeyword(v.keyword);
  s.SetSename(v.name);
  s.SetSeattib(v.attribute);
  s.SetSesheetmk(v.sheetMark);
  s.SetSedrawmk(v.drawMark);
  s.SetSesheetfile(v.sheetFile);
  s.SetSedrawfile(v.drawFile);
  // Parsed, rounded and parsed again: 0.80004 becomes the text 0.8000 and is stored as 0.8.
  s.SetSewdepth(SectShown(v.depthRatio, 4));
  s.SetSegap(SectShown(v.clearance, 4));
  s.SetSemincover(SectShown(v.minCover, 4));
  s.SetSemaxcover(SectShown(v.maxCover, 4));
  s.SetSewatercale(v.waterCalc ? 1 : 0);
  s.SetSeslantcale(v.slantCalc ? 1 : 0);
  s.SetSecvtype(v.kutter && v.manning ? 3 : v.kutter ? 1 : v.manning ? 2 : 0);
  s.SetSestdv(SectShown(v.stdVelocity, 9));
  s.SetSeminv(SectShown(v.minVelocity, 9));
  s.SetSemaxv(SectShown(v.maxVelocity, 9));
  s.SetSeplanemk(v.planeMark);
  s.SetSeplanefile(v.planeFile);
  s.SetSeplanetext(v.planeText);
}

bool IsKeywordTaken(const CDwconduitDoc& doc, const std::wstring& original, const std::wstring& keyword) {
  // An unchanged keyword passes before the search, so a class is not refused because of its own
  // entry.
  return keyword != original && doc.FindSectionKeyword(keyword);
}

std::wstring FolderOfFileText(const std::wstring& text) {
  const size_t at = text.find_last_of(L"/\\");
  return at == std::wstring::npos ? std::wstring() : text.substr(0, at + 1);
}

bool IsGroupNameTaken(const CQcGroupList& list, int32_t editedId, const std::wstring& name) {
  for (const auto& group : list.Groups())
    if (group->GetId() != 0 && group->GetId() != editedId && group->GetSgname() == name) return true;
  return false;
}

}  // namespace dw::conduit
