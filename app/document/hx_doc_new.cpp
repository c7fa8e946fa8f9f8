// A new project is assembled, not empty: the chosen pipe-section and manhole catalogues are
// merged into a fresh store with their duplicates removed and their display order rewritten,
// the project defaults file is merged after them, and the project record is created from the
// New Project dialog's settings. A new web gets its default subsection and span-division rows
// from the defaults manager, or the built-in tables when the defaults give none.
#include <cmath>
#include <list>
#include <unordered_map>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_strings.h"
#include "app/document/doc_files.h"
#include "base/files/file_functions.h"
#include "base/text/format.h"
#include "entities/base/hx_object.h"
#include "entities/network/hx_project.h"
#include "entities/network/hx_web.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

constexpr int32_t kNewProjectDecimals = 13;

struct BuiltInRow {
  double first;
  double second;
};
constexpr BuiltInRow kSubsections[] = {{0.15, 0.1}, {0.2, 0.15}, {0.25, 0.2}, {0.3, 0.2},
                                       {0.35, 0.2}, {0.4, 0.2},  {0.45, 0.25}};
constexpr BuiltInRow kSpanDivisions[] = {{0.3, 50}, {0.6, 75}, {1.0, 100}, {1.5, 150}};

std::wstring Trimmed(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t\r\n");
  if (first == std::wstring::npos) return {};
  const auto last = text.find_last_not_of(L" \t\r\n");
  return text.substr(first, last - first + 1);
}

KeyValueArray Pair(const wchar_t* firstKey, double first, const wchar_t* secondKey, double second) {
  KeyValueArray pairs;
  pairs.emplace_back(firstKey, FormatFixedW(first, kNewProjectDecimals));
  pairs.emplace_back(secondKey, FormatFixedW(second, kNewProjectDecimals));
  return pairs;
}

// One row per default entry of the element whose tested value is not zero; the built-in rows
// when not one was made.
template <class Create>
void CreateDefaultRows(const wchar_t* element, const wchar_t* testedKey, const wchar_t* otherKey,
                       const BuiltInRow* builtIn, std::size_t builtInCount, Create create) {
  int32_t made = 0;
  std::list<CObDefault*> entries;
  if (gpObDefManager != nullptr && gpObDefManager->GetDefValueAll(element, entries)) {
    for (const CObDefault* entry : entries) {
      const auto tested = entry->GetSubattribute().Lookup(testedKey);
      const auto other = entry->GetSubattribute().Lookup(otherKey);
      if (!tested || !other) continue;
      const double value = HxReadDouble(Trimmed(tested->str()));
      if (std::fabs(value) < 1e-5) continue;
      if (create(Pair(testedKey, value, otherKey, HxReadDouble(Trimmed(other->str()))))) ++made;
    }
  }
  if (made > 0) return;
  for (std::size_t i = 0; i < builtInCount; ++i)
    create(Pair(testedKey, builtIn[i].first, otherKey, builtIn[i].second));
}

}  // namespace

std::wstring CDocFiles::ProposedFileName(const std::wstring& projectName) {
  // The whole name, blanks and all ("Talstraße Kanal.hxf"): only the characters a file name
  // cannot hold become their full-width forms, as the output files' base names do. (The name
  // was cut at its first blank, '#', '%', ';' or slash before, as the framework's own proposal
  // is: "Talstraße Kanal" gave "Talstraße.hxf".)
  std::wstring name;
  zun_CheckAndReplaceFilename(projectName, name);
  return name + L".hxf";
}

bool CDocFiles::CreateNewProject() {
  m_doc.DeleteContents();
  if (m_pNewDocument == nullptr) return false;
  const std::vector<std::wstring> sectionFiles = m_pNewDocument->GetKandanmenArray();
  const std::vector<std::wstring> manholeFiles = m_pNewDocument->GetManholeArray();
  CHxProject project;
  m_pNewDocument->TakeProject(project);

  m_pObjectManager = std::make_unique<CObjectManager>();
  m_curWebId = m_projectId = 0;
  m_pObjectManager->SetRegKey(m_settings.GetRegistryKey());
  CObjectManager& store = *m_pObjectManager;
  auto fail = [this](const std::wstring& text) {
    Fail(text);
    m_pObjectManager.reset();
    return false;
  };

  std::wstring error;
  for (const std::wstring& file : sectionFiles) {
    KeyValueArray before;
    for (const wchar_t* kind : {L"section", L"secgroup", L"secgrouprec"}) m_doc.Catalogues().GetMasterIdList(before, kind);
    if (!store.CreatePipeObjectFromFile(file, error, true)) return fail(error);
    if (!m_doc.Catalogues().RemoveDuplicateMasters(before)) return fail(LoadDocString(IDS_MERGE_SECTION_FAILED));
  }
  if (!store.MergePipData() || !store.MergeCboxData() || !store.MergeOboxData() || !store.MergeUboxData() ||
      !store.MergeEggData())
    return fail(LoadDocString(IDS_MERGE_SECTION_FAILED));
  m_doc.Catalogues().RenumberMasterOrder(L"section");
  m_doc.Catalogues().RenumberMasterOrder(L"secgroup");

  for (const std::wstring& file : manholeFiles) {
    IdList before;
    store.GetManHoleIdList(before);
    if (!store.CreatePipeObjectFromFile(file, error, true)) return fail(error);
    // The earlier manhole of a code stays: the index holds every manhole by code, store order.
    std::unordered_map<std::wstring, std::vector<int32_t>> byCode;
    IdList all;
    store.GetManHoleIdList(all);
    for (int32_t id : all)
      if (const CManHole* manhole = store.GetManHoleObjectOriginal(id))
        byCode[manhole->GetSubAttribute(L"mhcode")].push_back(id);
    for (int32_t id : before) {
      const CManHole* kept = store.GetManHoleObjectOriginal(id);
      if (kept == nullptr) continue;
      std::vector<int32_t>& same = byCode[kept->GetSubAttribute(L"mhcode")];
      for (int32_t other : same)
        if (other != id) store.DeleteManHoleObject(other);
      same.assign(1, id);
    }
  }
  m_doc.Catalogues().RenumberMasterOrder(L"manhole");

  if (!store.CreatePipeObjectFromFile(m_pNewDocument->GetProjectDefaultFile(), error, true)) return fail(error);

  std::wstring groupName;
  IdList groups;
  if (store.GetSectGroupIdList(groups) && !groups.empty()) {
    store.SortSectGroupIDList(groups);
    const CSectGroup* first = store.GetSectGroupObjectOriginal(groups.front());
    if (first == nullptr) return false;
    groupName = first->GetSubAttribute(L"sgname");
  }
  if (project.GetDefsecgroupnamemain().empty()) project.SetDefsecgroupnamemain(groupName);
  if (project.GetDefsecgroupnamesub().empty()) project.SetDefsecgroupnamesub(groupName);

  KeyValueArray attributes;
  project.GetSubAttrib(attributes);
  CProject* created = store.CreateProject(attributes);
  if (created == nullptr) {
    // A store without a project record is no project: it fails here with a message instead of
    // going on to the auto-save name and timer.
    m_pathName.clear();
    return fail(LoadDocString(IDS_PROJECT_NOT_CREATED));
  }
  m_projectId = static_cast<int32_t>(created->GetObjectId());
  if (m_pViews != nullptr) {
    CFrameMessage message;
    message.message = 0x500;
    message.record = created;
    message.lParam = m_projectId;
    m_pViews->SendToMainFrame(message);
  }
  m_title = created->GetSubAttribute(L"prjname");
  m_pathName = ProposedFileName(m_title);
  SetModifiedFlag();
  return true;
}

bool CDocFiles::CreateNewWeb() {
  if (m_pObjectManager == nullptr || m_pNewDocument == nullptr) return false;
  CHxWeb web;
  if (gpObDefManager != nullptr) {
    CAttributeMap defaults;
    gpObDefManager->GetDefValue(L"web", defaults);
    web.Initialize(defaults);
  }
  if (const CProject* record = m_pObjectManager->GetProjectObjectOriginal(m_projectId)) {
    CHxProject project;
    project.Initialize(record->GetSubAttribute());
    web.SetWbsecgroupnamemain(project.GetDefsecgroupnamemain());
    web.SetWbsecgroupnamesub(project.GetDefsecgroupnamesub());
  }
  CHxWeb edited(web);
  if (!m_pNewDocument->EditNewWeb(edited)) return false;
  if (CreateWebWithDefaults(edited) == nullptr) return false;
  if (m_pathName.empty()) {
    if (const CProject* record = m_pObjectManager->GetProjectObjectOriginal(m_projectId)) {
      m_title = record->GetSubAttribute(L"prjname");
      m_pathName = ProposedFileName(m_title);
    }
  }
  return true;
}

CWeb* CDocFiles::CreateWebWithDefaults(const CHxWeb& web) {
  if (m_pObjectManager == nullptr) return nullptr;
  CObjectManager& store = *m_pObjectManager;
  KeyValueArray attributes;
  web.GetSubAttrib(attributes);
  IdList webs;
  store.GetWebIdList(webs);
  attributes.emplace_back(L"order", std::to_wstring(webs.size() + 1));
  CWeb* created = store.CreateWeb(web.GetDisposaltype(), attributes);
  if (created == nullptr) return nullptr;
  const int32_t webId = static_cast<int32_t>(created->GetObjectId());
  m_curWebId = webId;
  SetModifiedFlag();
  if (m_pViews != nullptr) {
    CFrameMessage message;
    message.message = 0x501;
    message.record = created;
    message.lParam = webId;
    m_pViews->SendToMainFrame(message);
  }
  CreateDefaultRows(L"subsecrec", L"sbmainfai", L"sbsubfai", kSubsections, std::size(kSubsections),
                    [&](const KeyValueArray& pairs) { return store.CreateSubSecRec(webId, pairs) != nullptr; });
  CreateDefaultRows(L"divspanrec", L"dsbasefai", L"dsbaseleng", kSpanDivisions, std::size(kSpanDivisions),
                    [&](const KeyValueArray& pairs) { return store.CreateDivideSpanRec(webId, pairs) != nullptr; });
  // The created record may have moved while the rows were stored.
  if (CWeb* record = store.GetWebObjectOriginal(webId)) {
    record->WriteSubAttribute(L"divspanmaxleng", L"200.0");
    return record;
  }
  return nullptr;
}

}  // namespace dw::doc
