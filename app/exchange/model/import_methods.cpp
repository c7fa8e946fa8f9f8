// The ten flow-calculation method steps of the import. A method is matched by its name (exact
// text) among the destination's methods of its kind as they were before the step; the storm
// methods bring their dependent rows (assumed velocities, per-area combinations, concentration
// times), found by the method name they carry.
#include <functional>
#include <unordered_map>
#include <vector>

#include "app/exchange/model/exchange_strings.h"
#include "app/exchange/model/import_manipulate.h"
#include "keeper/store/object_manager.h"

namespace dw::exchange {

namespace {

template <class Db>
std::vector<CPipeObject*> MethodRecordsOf(const Db& db) {
  std::vector<CPipeObject*> records;
  records.reserve(db.GetCount());
  for (auto* record : db) records.push_back(record);
  return records;
}

// One kind of dependent row: the attribute naming its method, and how to list, make and delete.
struct DependentKind {
  const wchar_t* owner;
  std::function<std::vector<CPipeObject*>(const CObjectManager&)> list;
  std::function<CPipeObject*(CObjectManager&)> create;
  std::function<bool(CObjectManager&, int32_t)> remove;
};

const DependentKind& AssumedVelocities() {
  static const DependentKind kind{
      L"avqrname", [](const CObjectManager& s) { return MethodRecordsOf(s.GetAreasupveDb()); },
      [](CObjectManager& s) -> CPipeObject* { return s.CreateAreasupve(KeyValueArray{}); },
      [](CObjectManager& s, int32_t id) { return s.DeleteAreasupveObject(id); }};
  return kind;
}

const DependentKind& AreaCombinations() {
  static const DependentKind kind{
      L"qmdqrmultiname", [](const CObjectManager& s) { return MethodRecordsOf(s.GetQrmultidatDb()); },
      [](CObjectManager& s) -> CPipeObject* { return s.CreateQrmultidat(KeyValueArray{}); },
      [](CObjectManager& s, int32_t id) { return s.DeleteQrmultidatObject(id); }};
  return kind;
}

const DependentKind& ConcentrationTimes() {
  static const DependentKind kind{
      L"qtqrname", [](const CObjectManager& s) { return MethodRecordsOf(s.GetQrrivertimeDb()); },
      [](CObjectManager& s) -> CPipeObject* { return s.CreateQrrivertime(KeyValueArray{}); },
      [](CObjectManager& s, int32_t id) { return s.DeleteQrrivertimeObject(id); }};
  return kind;
}

// The rows of one dependent kind by method name: the source's to copy, the destination's to
// replace, each built in one pass and the destination's kept current.
struct DependentRows {
  const DependentKind* kind;
  std::unordered_map<std::wstring, std::vector<const CPipeObject*>> source;
  std::unordered_map<std::wstring, std::vector<int32_t>> dest;

  DependentRows(const DependentKind& k, const CObjectManager& from, const CObjectManager& to) : kind(&k) {
    for (const CPipeObject* row : k.list(from)) source[row->GetSubAttribute(k.owner)].push_back(row);
    for (const CPipeObject* row : k.list(to))
      dest[row->GetSubAttribute(k.owner)].push_back(static_cast<int32_t>(row->GetObjectId()));
  }
  bool Copy(CObjectManager& store, const std::wstring& name) {
    const auto rows = source.find(name);
    if (rows == source.end()) return true;
    for (const CPipeObject* row : rows->second) {
      CPipeObject* made = kind->create(store);
      if (made == nullptr) return false;
      made->SetSubAttribute(row->GetSubAttribute());
      dest[name].push_back(static_cast<int32_t>(made->GetObjectId()));
    }
    return true;
  }
  // The destination's rows of the name replaced by the source's, when the source has any.
  bool Replace(CObjectManager& store, const std::wstring& name) {
    if (!source.contains(name)) return true;
    std::vector<int32_t>& old = dest[name];
    for (const int32_t id : old)
      if (!kind->remove(store, id)) return false;
    old.clear();
    return Copy(store, name);
  }
};

}  // namespace

struct CImportWebManipulate::MethodKind {
  const char* step;
  const wchar_t* name;
  const wchar_t* setNumber;  // the coefficient set the method names, or null
  std::function<std::vector<CPipeObject*>(const CObjectManager&)> list;
  std::function<CPipeObject*(CObjectManager&)> create;
  std::vector<const DependentKind*> dependents;
};

bool CImportWebManipulate::ImportMethods(const MethodKind& kind) {
  Step(kind.step);
  // Taken once: the methods this step makes are not matched again.
  std::unordered_map<std::wstring, CPipeObject*> byName;
  for (CPipeObject* method : kind.list(*m_pDestManager)) byName.emplace(method->GetSubAttribute(kind.name), method);
  std::vector<DependentRows> dependents;
  for (const DependentKind* dependent : kind.dependents)
    dependents.emplace_back(*dependent, *m_pSrcManager, *m_pDestManager);
  // A method names its coefficient set by number: a set that this import renumbered is named by
  // its new number.
  const auto renumberSet = [this, &kind](CPipeObject& method) {
    if (kind.setNumber == nullptr || m_mapRaitoSetNum.empty() || !method.IsSubAttribute(kind.setNumber)) return;
    const auto moved = m_mapRaitoSetNum.find(method.GetSubAttributeInt(kind.setNumber, 0));
    if (moved != m_mapRaitoSetNum.end()) method.WriteSubAttributeInt(kind.setNumber, moved->second);
  };
  const auto fail = [] {
    ShowExchangeTextInOutputPane(IDS_METHOD_CREATE_FAILED);
    return false;
  };

  for (CPipeObject* source : kind.list(*m_pSrcManager)) {
    const std::wstring name = source->GetSubAttribute(kind.name);
    const auto found = byName.find(name);
    if (found == byName.end()) {
      CPipeObject* made = kind.create(*m_pDestManager);
      if (made == nullptr) return fail();
      made->SetSubAttribute(source->GetSubAttribute());
      renumberSet(*made);
      for (DependentRows& rows : dependents)
        if (!rows.Copy(*m_pDestManager, name)) return fail();
      continue;
    }
    if (!m_bOverwriteCalc) continue;
    found->second->SetSubAttribute(source->GetSubAttribute());
    renumberSet(*found->second);
    for (DependentRows& rows : dependents)
      if (!rows.Replace(*m_pDestManager, name)) return fail();
  }
  return true;
}

#define DW_EXCHANGE_METHOD_ACCESS(Kind)                                                  \
  [](const CObjectManager& s) { return MethodRecordsOf(s.Get##Kind##Db()); },            \
      [](CObjectManager& s) -> CPipeObject* { return s.Create##Kind(KeyValueArray{}); }

bool CImportWebManipulate::ImportSvperareas() {
  return ImportMethods({"ImportSvperareas", L"saname", L"saratiosetnum", DW_EXCHANGE_METHOD_ACCESS(Svperarea), {}});
}

bool CImportWebManipulate::ImportSvperpopulas() {
  return ImportMethods(
      {"ImportSvperpopulas", L"spname", L"spratiosetnum", DW_EXCHANGE_METHOD_ACCESS(Svperpopula), {}});
}

bool CImportWebManipulate::ImportSvyokohamas() {
  return ImportMethods({"ImportSvyokohamas", L"syname", L"syratiosetnum", DW_EXCHANGE_METHOD_ACCESS(Svyokohama), {}});
}

bool CImportWebManipulate::ImportQrrationals() {
  return ImportMethods({"ImportQrrationals", L"qrname", L"qrratiosetnum", DW_EXCHANGE_METHOD_ACCESS(Qrrational),
                        {&AssumedVelocities()}});
}

bool CImportWebManipulate::ImportQrexperiments() {
  return ImportMethods({"ImportQrexperiments", L"qename", L"qeratiosetnum", DW_EXCHANGE_METHOD_ACCESS(Qrexperiment),
                        {&AssumedVelocities()}});
}

bool CImportWebManipulate::ImportQrmultis() {
  return ImportMethods({"ImportQrmultis", L"qmname", nullptr, DW_EXCHANGE_METHOD_ACCESS(Qrmulti), {&AreaCombinations()}});
}

bool CImportWebManipulate::ImportQrlines() {
  return ImportMethods({"ImportQrlines", L"qlname", L"qlratiosetnum", DW_EXCHANGE_METHOD_ACCESS(Qrline),
                        {&AssumedVelocities()}});
}

bool CImportWebManipulate::ImportQrrivers() {
  return ImportMethods({"ImportQrrivers", L"qvname", L"qvratiosetnum", DW_EXCHANGE_METHOD_ACCESS(Qrriver),
                        {&AssumedVelocities(), &ConcentrationTimes()}});
}

bool CImportWebManipulate::ImportCombis() {
  return ImportMethods({"ImportCombis", L"csname", nullptr, DW_EXCHANGE_METHOD_ACCESS(Combi), {}});
}

bool CImportWebManipulate::ImportRurals() {
  return ImportMethods({"ImportRurals", L"rrname", L"rrratiosetnum", DW_EXCHANGE_METHOD_ACCESS(Rural), {}});
}

#undef DW_EXCHANGE_METHOD_ACCESS

}  // namespace dw::exchange
