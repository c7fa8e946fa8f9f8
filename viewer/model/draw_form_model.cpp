// The format file dialog's work: a project's six drawing-format paths, picked and written back on
// OK.
#include "viewer/model/draw_form_model.h"

#include "base/files/path_chooser.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/ravid_strings.h"

namespace dw::viewer {

// The position in this array is the kind number used by paths, Load, Browse and Save, so the order
// has to agree with the dialog.
const std::array<const wchar_t*, kFormatKinds>& CDrawFormModel::Attributes() {
  static const std::array<const wchar_t*, kFormatKinds> names = {L"drawforms", L"drawformr", L"drawformc",
                                                                  L"drawformv", L"drawformvs", L"drawformvv"};
  return names;
}

// Without a project the paths keep their earlier values.
bool CDrawFormModel::Load(const CObjectManager& store) {
  const CProject* project = store.GetProjectObjectOriginal();
  if (!project) return false;
  for (int i = 0; i < kFormatKinds; ++i) paths[static_cast<size_t>(i)] = project->GetSubAttribute(Attributes()[static_cast<size_t>(i)]);
  return true;
}

// The kind is an index from 0 to 5; others are refused before the chooser opens. The choice
// changes only this model until Save runs.
bool CDrawFormModel::Browse(int kind) {
  if (kind < 0 || kind >= kFormatKinds) return false;
  std::wstring chosen;
  if (!GetPathChooser().ChooseFile(LoadRavidString(IDS_FORMAT_FILE_TITLE), LoadRavidString(IDS_FORMAT_FILE_FILTER),
                                   std::wstring(), true, chosen))
    return false;
  paths[static_cast<size_t>(kind)] = chosen;
  return true;
}

bool CDrawFormModel::Save(CObjectManager& store) const {
  CProject* project = store.GetProjectObjectOriginal();
  if (!project) return false;
  // All six paths are written, unchanged and empty ones too, and the project is then marked as
  // modified whether or not a path differs.
  for (int i = 0; i < kFormatKinds; ++i)
    project->WriteSubAttribute(Attributes()[static_cast<size_t>(i)], paths[static_cast<size_t>(i)]);
  store.SetModifiedFlag(true);
  return true;
}

}  // namespace dw::viewer
