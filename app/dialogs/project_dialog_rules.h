#pragma once
// The rules of the project and web dialogs, without a window: which controls are enabled, and
// how the dialogs' values reach the wrapper copy they edit. Every dialog works on a copy of its
// wrapper and never touches the store; the caller writes the copy back after OK.
//
// Each Apply function sets the wrapper's values in the dialog's order and stops at the first
// one the wrapper refuses (an empty name, a treatment type out of range): the dialog then stays
// open without a message.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CHxProject;
class CHxWeb;

namespace dw::dialogs {

// The new-project dialog's values (template 876).
struct NewProjectValues {
  std::wstring name, city, company;
  bool interpolateGroundLevel = false;  // "autoglflg"
  bool splitSpan = false;               // "autodivspanflg"
  std::vector<std::wstring> sectionFiles, manholeFiles;
};
// OK: a name and at least one file in each list (paths count whether or not the files exist).
bool CanConfirmNewProject(const NewProjectValues& values);
// Ground-level interpolation is offered only together with span division.
inline bool IsInterpolationEnabled(const NewProjectValues& values) { return values.splitSpan; }
// "prjname", "cityname", "company", "autoglflg", "autodivspanflg".
bool ApplyNewProject(const NewProjectValues& values, CHxProject& project);
NewProjectValues NewProjectValuesOf(const CHxProject& project);

// The project-information dialog's values (template 877): the eight format paths in the order
// drawing sanitary, agricultural, storm, combined, then flow report in the same order.
struct ProjectInfoValues {
  std::wstring name, city, company;
  bool interpolateGroundLevel = false, splitSpan = false;
  std::wstring formats[8];
};
ProjectInfoValues ProjectInfoValuesOf(const CHxProject& project);
// The five values as the new project, then the eight paths (stored as given, even empty).
bool ApplyProjectInfo(const ProjectInfoValues& values, CHxProject& project);
// The record keys of the eight format paths, in the order of ProjectInfoValues::formats.
extern const wchar_t* const kProjectFormatKeys[8];

// Whether another web of the project bears the name: (name, id to skip) -> true when taken.
using WebNameTaken = std::function<bool(const std::wstring& name, int32_t excludedId)>;

enum class WebApply { Done, DuplicateName, Refused };

// The new-web dialog's values (template 875).
struct NewWebValues {
  std::wstring name, author;
  int32_t treatment = -1;          // the combo box's selection, -1 for none
  int32_t areaDistribution = 0;    // radio index: 0 by route, 1 by span
};
// The index of the entry equal to the agricultural text (exactly), or -1.
int32_t AgriculturalIndex(const std::vector<std::wstring>& entries, const std::wstring& agricultural);
// The area-distribution radios are disabled for the agricultural entry.
inline bool IsAreaDistributionEnabled(int32_t selection, int32_t agriculturalIndex) {
  return selection != agriculturalIndex;
}
NewWebValues NewWebValuesOf(const CHxWeb& web);
// The name test (case counts), then "webname", "personname", "disposaltype" and "wbareasetflg"
// (1 for the agricultural entry whatever the radios show).
WebApply ApplyNewWeb(const NewWebValues& values, int32_t agriculturalIndex, CHxWeb& web, const WebNameTaken& taken);

// The web-information dialog's seven texts (template 878) in the order web name, author,
// region 1 and 2, sub-region 1 and 2, end point.
struct WebInfoValues {
  std::wstring texts[7];
};
WebInfoValues WebInfoValuesOf(const CHxWeb& web);
WebApply ApplyWebInfo(const WebInfoValues& values, CHxWeb& web, const WebNameTaken& taken);

// The explorer settings (template 920): the span view mode as a combo index is held to 0..1.
struct ExplorerSettingsValues {
  bool linkExplorerAndView = false;
  bool showTooltips = false;
  int32_t spanViewMode = 0;
};
// False (values untouched) when the combo index lies outside 0..1.
bool ValidateExplorerSettings(int32_t comboIndex, ExplorerSettingsValues& values);

}  // namespace dw::dialogs
