#pragma once
// The web dialogs without their windows: what each shows when it opens, how its controls
// enable one another, and what OK writes into the web record (doubles with 13 decimals). The
// windows bind their controls to these forms. A web id the store does not know leaves every
// form as it is built and makes Save write nothing (and still succeed).
#include <cstdint>
#include <string>
#include <vector>

class CObjectManager;

namespace dw {

// 883 "Web Allowable Settings": velocities and maximum coverings, stored as entered (a minimum
// above the maximum included).
struct CWebTolerateForm {
  double stdv = 0, minv = 0, maxv = 0, maxCoverMain = 0, maxCoverSub = 0;
  void Load(const CObjectManager& store, int32_t webId);
  void Save(CObjectManager& store, int32_t webId) const;
};

// 887 "Determine the Pipe Section Order": the project's section groups in both lists; the
// stored name selects the first entry that begins with it (case ignored), else the first.
struct CWebSectGroupForm {
  std::vector<std::wstring> groups;
  int main = -1, sub = -1;
  void Load(const CObjectManager& store, int32_t webId);
  void Save(CObjectManager& store, int32_t webId) const;
};

// 884 "Bottom Level Settings". A stored index outside its list selects the nearest entry, and
// the stored value is written back unchanged unless the person picks an entry of that list.
class CWebStepForm {
 public:
  static constexpr int kListSizes[4] = {2, 4, 4, 4};  // invpos, seinvway, esinvway, steppos
  void Load(const CObjectManager& store, int32_t webId);
  // The person's choice in list 0-3; the rules of 10044 and 10047 follow.
  void Select(int list, int index);
  void SetRoundUp(bool on);
  void SetDropPipeSteps(bool on);
  void Save(CObjectManager& store, int32_t webId) const;

  int Selection(int list) const { return m_selection[list]; }
  bool StepPositionEnabled() const { return m_selection[0] != 0; }
  bool StepChecksEnabled() const { return m_selection[3] != 0; }
  bool RoundUp() const { return m_roundUp; }
  bool DropPipeSteps() const { return m_dropPipeSteps; }

 private:
  void ApplyRules();
  int m_selection[4] = {0, 0, 0, 0};
  int m_stored[4] = {0, 0, 0, 0};
  bool m_touched[4] = {false, false, false, false};
  bool m_roundUp = false;
  bool m_dropPipeSteps = false;
};

// 885 "Main line Auto Settings": choice 0-4 (radio), the area check turning 1/2 into 5/6.
class CWebMainLineAutoForm {
 public:
  void Load(const CObjectManager& store, int32_t webId);
  void Choose(int radio);  // 0-4
  void SetIncludeRouteArea(bool on) { m_includeArea = on; }
  void SetValue(double value) { m_value = value; }
  void Save(CObjectManager& store, int32_t webId) const;

  int Radio() const { return m_radio; }
  bool IncludeRouteArea() const { return m_includeArea; }
  bool IncludeRouteAreaEnabled() const { return m_radio == 1 || m_radio == 2; }
  bool ValueEnabled() const { return m_radio != 0; }
  double Value() const { return m_value; }
  // The unit text's string id: 3307 ha, 3305 m3/s, 3308 houses, 0 none.
  uint32_t UnitString() const;

 private:
  int m_radio = 0;
  bool m_includeArea = false;
  double m_value = 0;
};

// 886 "Other Settings".
class CWebOtherSetForm {
 public:
  enum Flag { kAutoFullV, kRouteVRound, kRouteSec, kRouteSlant, kDivConvey, kPressureAvoid, kMholeType, kMholeDepth,
              kMholeDepTip, kPipeBase, kIncrQ2, kFlagCount };
  void Load(const CObjectManager& store, int32_t webId);
  void Set(Flag flag, bool on);
  // Junction (kind 0) and intermediate (kind 1) manholes: box 0 pipe diameter, box 1 depth. At
  // least one box of a kind stays checked once the person clicks one.
  void SetClassBox(int kind, int box, bool on);
  void SetRatio(double ratio) { m_ratio = ratio; }
  void Save(CObjectManager& store, int32_t webId) const;

  bool Get(Flag flag) const { return m_flags[flag]; }
  bool ClassBox(int kind, int box) const { return m_class[kind][box]; }
  bool ClassEnabled() const { return m_flags[kMholeType]; }
  bool DepTipEnabled() const { return m_flags[kMholeDepth]; }
  bool RatioEnabled() const { return m_flags[kIncrQ2]; }
  double Ratio() const { return m_ratio; }

 private:
  bool m_flags[kFlagCount] = {};
  bool m_class[2][2] = {{true, false}, {true, false}};
  double m_ratio = 1.0;
};

// 882 "Export web data": the names sorted as the list box shows them, the first selected.
struct CWebExportSelectForm {
  std::vector<std::wstring> names;  // sorted
  int selection = -1;
  bool sections = false, manholes = false;
  explicit CWebExportSelectForm(std::vector<std::wstring> webNames);
  bool OkEnabled() const { return selection >= 0; }
  // OK (or a double click): false, and nothing written, without a selection.
  bool Accept(std::wstring& chosen, int& outputSections, int& outputManholes) const;
};

}  // namespace dw
