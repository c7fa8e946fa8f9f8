// The flow-calculation method list without a window: every method as a row, where it is used,
// renames, deletes, OK.
#include "app/methods/calc_list_model.h"

#include <algorithm>

#include "app/methods/add_common_forms.h"
#include "app/methods/method_strings.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "entities/method/hx_rainfall.h"
#include "entities/method/hx_sewage.h"
#include "keeper/store/object_manager.h"

namespace dw::methods {

namespace {

// One value per concrete wrapper class, so that CloneMethod, DeleteRemoved and WriteMethod can
// switch on it. A further kind needs a case in these three, a test in KindOf and a place in
// EditorTitle's kOrder.
enum class Kind { Svperarea, Svperpopula, Svyokohama, Rural, Combi, Qrrational, Qrexperiment, Qrline, Qrriver, Qrmulti, None };

// Finds the kind from the object's runtime class, not from its type or define ids, so it works
// before those are set. None is the fallback for a class not tested here: such a method gets no
// clone, no editor title and no editor.
Kind KindOf(const CHxCalc& m) {
  if (dynamic_cast<const CHxSvperarea*>(&m)) return Kind::Svperarea;
  if (dynamic_cast<const CHxSvperpopula*>(&m)) return Kind::Svperpopula;
  if (dynamic_cast<const CHxSvyokohama*>(&m)) return Kind::Svyokohama;
  if (dynamic_cast<const CHxRural*>(&m)) return Kind::Rural;
  if (dynamic_cast<const CHxCombi*>(&m)) return Kind::Combi;
  if (dynamic_cast<const CHxQrrational*>(&m)) return Kind::Qrrational;
  if (dynamic_cast<const CHxQrexperiment*>(&m)) return Kind::Qrexperiment;
  if (dynamic_cast<const CHxQrline*>(&m)) return Kind::Qrline;
  if (dynamic_cast<const CHxQrriver*>(&m)) return Kind::Qrriver;
  if (dynamic_cast<const CHxQrmulti*>(&m)) return Kind::Qrmulti;
  return Kind::None;
}

// Method ids are string ids; the comparisons below are of ids of the same table.
constexpr int32_t Id(uint32_t id) { return static_cast<int32_t>(id); }
// Takes the sanitary ids as one run with both ends included. If the string table is renumbered so
// that another id falls inside the run, renames of that other kind start to move the sanitary
// default too.
bool IsSanitaryDefine(int32_t d) { return d >= Id(IDS_SUFFIX_UNIT_SEWAGE) && d <= Id(IDS_SUFFIX_YOKOHAMA); }
// Three consecutive ids, one for each qrrtype 0 to 2; the constructor and MakeNewMethod build them
// by adding the type to the first id.
bool IsRationalDefine(int32_t d) { return d >= Id(IDS_SUFFIX_RATIONAL_1) && d <= Id(IDS_SUFFIX_RATIONAL_1 + 2); }
bool IsStormDefine(int32_t d) {
  return (d >= Id(IDS_SUFFIX_EXPERIMENTAL) && d <= Id(IDS_SUFFIX_RIVER)) || IsRationalDefine(d);
}
// The methods a combined method may use, and those a combined flow method may use.
bool CombinedMayUse(int32_t d) {
  // Linear and river methods are left out, which agrees with the lists that
  // GetStormNamesForCombined joins. Change the two together, or a rename misses references that
  // the editor lets the user choose.
  return IsSanitaryDefine(d) || d == IDS_SUFFIX_EXPERIMENTAL || d == IDS_SUFFIX_COMBINED_FLOW || IsRationalDefine(d);
}
// A combined flow method is not accepted here, so these methods do not nest. The accepted ids
// agree with the lists joined by GetStormNamesForCombinedFlow.
bool CombinedFlowMayUse(int32_t d) {
  return d == IDS_SUFFIX_EXPERIMENTAL || d == IDS_SUFFIX_LINEAR || d == IDS_SUFFIX_RIVER || IsRationalDefine(d);
}

// Wraps store records as the sub-rows of a method. Since the edit mark is set on loading,
// WriteSubRows rewrites loaded rows whenever their method is written, and so carries a new owner
// name to rows that nobody touched.
template <class Wrapper, class Record>
std::vector<Wrapper> StoredRows(const RecordPtrList<Record>& records) {
  std::vector<Wrapper> rows;
  for (Record* record : records) {
    rows.emplace_back(record);
    rows.back().SetEditFlg(true);  // for loaded rows the mark means "in the store"
  }
  return rows;
}

// Takes out one occurrence at most and does nothing when the name is absent. If two methods share
// a name, the other one's entry stays, so the name still counts as taken.
void RemoveFirst(std::vector<std::wstring>& list, const std::wstring& name) {
  auto it = std::find(list.begin(), list.end(), name);
  if (it != list.end()) list.erase(it);
}

KeyValueArray AttributesOf(const CHxObject& wrapper) {
  KeyValueArray attributes;
  wrapper.GetSubAttrib(attributes);
  return attributes;
}

}  // namespace

// Chooses the list by treatment first; the define matters only for storm methods. Rural and
// combined methods share one list, and a storm define that no test matches belongs to none.
NameList NameListOf(int32_t treatment, int32_t define) {
  if (treatment == IDS_SANITARY) return NameList::Sanitary;
  if (treatment != IDS_STORM) return NameList::RuralCombined;
  if (define == IDS_SUFFIX_EXPERIMENTAL || IsRationalDefine(define)) return NameList::StormFormula;
  if (define == IDS_SUFFIX_COMBINED_FLOW) return NameList::CombinedFlow;
  if (define == IDS_SUFFIX_LINEAR || define == IDS_SUFFIX_RIVER) return NameList::StormCurve;
  return NameList::None;
}

// Copies through the concrete class, because copying through CHxCalc would lose the kind's own
// fields. The static casts hold because KindOf has just tested the class. Returns null for
// Kind::None, which AddMethod checks.
std::unique_ptr<CHxCalc> CloneMethod(const CHxCalc& m) {
  switch (KindOf(m)) {
    case Kind::Svperarea: return std::make_unique<CHxSvperarea>(static_cast<const CHxSvperarea&>(m));
    case Kind::Svperpopula: return std::make_unique<CHxSvperpopula>(static_cast<const CHxSvperpopula&>(m));
    case Kind::Svyokohama: return std::make_unique<CHxSvyokohama>(static_cast<const CHxSvyokohama&>(m));
    case Kind::Rural: return std::make_unique<CHxRural>(static_cast<const CHxRural&>(m));
    case Kind::Combi: return std::make_unique<CHxCombi>(static_cast<const CHxCombi&>(m));
    case Kind::Qrrational: return std::make_unique<CHxQrrational>(static_cast<const CHxQrrational&>(m));
    case Kind::Qrexperiment: return std::make_unique<CHxQrexperiment>(static_cast<const CHxQrexperiment&>(m));
    case Kind::Qrline: return std::make_unique<CHxQrline>(static_cast<const CHxQrline&>(m));
    case Kind::Qrriver: return std::make_unique<CHxQrriver>(static_cast<const CHxQrriver&>(m));
    case Kind::Qrmulti: return std::make_unique<CHxQrmulti>(static_cast<const CHxQrmulti&>(m));
    case Kind::None: break;
  }
  return nullptr;
}

std::wstring EditorTitle(const CHxCalc& method, bool adding) {
  // The title formats follow the kinds' order from the sanitary unit quantity on.
  static const Kind kOrder[] = {Kind::Svperarea, Kind::Svperpopula, Kind::Svyokohama, Kind::Rural, Kind::Combi,
                                Kind::Qrrational, Kind::Qrexperiment, Kind::Qrline, Kind::Qrriver, Kind::Qrmulti};
  const Kind kind = KindOf(method);
  // The offset is both the index into kOrder and the distance from the first title id. A CHxRural
  // stops at 3 and gets IDS_TITLE_SVPERAREA + 3. The bound 10 is the length of kOrder and is
  // tested before the array is read; reaching it means no kind matched, and the title is empty.
  uint32_t offset = 0;
  while (offset < 10 && kOrder[offset] != kind) ++offset;
  if (offset == 10) return {};
  return FormatMethodString(IDS_TITLE_SVPERAREA + offset, LoadMethodString(adding ? IDS_TOOL_ADD : IDS_TOOL_EDIT));
}

// Compares addresses, not names. A method's address survives sorting and inserting, because the
// rows hold their methods by pointer. Returns the row count when nothing matches, so the caller
// must compare the result with the size before using it as an index.
std::size_t CalcListModel::FindRow(const void* method) const {
  for (std::size_t i = 0; i < m_rows.size(); ++i)
    if (m_rows[i].method.get() == method) return i;
  return m_rows.size();
}

std::vector<CHxRatioset> CalcListModel::GetRatiosets() const {
  std::vector<CHxRatioset> sets;
  IdList ids;
  m_store.GetRaitoSetIdList(ids);
  // An id whose record cannot be fetched is skipped, so the result can be shorter than the id
  // list.
  for (int32_t id : ids)
    if (CRaitoSet* record = m_store.GetRaitoSetObjectOriginal(id)) sets.emplace_back(record);
  return sets;
}

CalcListModel::CalcListModel(CObjectManager& store) : m_store(store) {
  // The project's default method names are then read and renamed in m_project; Apply compares it
  // with the stored project and writes the differences.
  if (CProject* project = store.GetProjectObjectOriginal()) m_project = CHxProject(project);

  IdList webs;
  store.GetWebIdList(webs);
  for (int32_t web : webs) {
    IdList spans;
    store.GetSpanFromWeb(web, spans);
    for (int32_t id : spans)
      if (const CSpan* span = store.GetSpanObjectOriginal(id)) {
        const std::wstring name = span->GetSubAttribute(L"calcstylename");
        // The key stays the name stored in the spans, while the value follows renames. After A is
        // renamed to B the entry reads A to B, so GetUsage finds the span use under B. Spans that
        // share a name share one entry.
        m_usedNames[name] = name;
      }
  }

  {
    RecordPtrList<CRural> list;
    store.GetRuralObjectList(list);
    for (CRural* r : list) LoadRow(std::make_unique<CHxRural>(r), r, IDS_AGRICULTURAL, IDS_AGRICULTURAL);
  }
  {
    RecordPtrList<CCombi> list;
    store.GetCombiObjectList(list);
    for (CCombi* r : list) LoadRow(std::make_unique<CHxCombi>(r), r, IDS_COMBINED, IDS_COMBINED);
  }
  {
    RecordPtrList<CQrmulti> list;
    store.GetQrmultiObjectList(list);
    for (CQrmulti* r : list) {
      auto m = std::make_unique<CHxQrmulti>(r);
      RecordPtrList<CQrmultidat> rows;
      // Sub-rows are linked to their method by its name, here and for the areas and times below.
      // That is why WriteMethod must put the new name into them after a rename.
      store.GetQrmultidatObjectList(m->GetName(), rows);
      m->SetQrmultidat(StoredRows<CHxQrmultidat>(rows));
      LoadRow(std::move(m), r, IDS_STORM, IDS_SUFFIX_COMBINED_FLOW);
    }
  }
  auto withAreas = [&](CHxQr& m) {
    RecordPtrList<CAreasupve> rows;
    m_store.GetAreasupveObjectList(m.GetName(), rows);
    m.SetAreasupve(StoredRows<CHxQrAreasupve>(rows));
  };
  {
    RecordPtrList<CQrexperiment> list;
    store.GetQrexperimentObjectList(list);
    for (CQrexperiment* r : list) {
      auto m = std::make_unique<CHxQrexperiment>(r);
      withAreas(*m);
      LoadRow(std::move(m), r, IDS_STORM, IDS_SUFFIX_EXPERIMENTAL);
    }
  }
  {
    RecordPtrList<CQrrational> list;
    store.GetQrrationalObjectList(list);
    for (CQrrational* r : list) {
      auto m = std::make_unique<CHxQrrational>(r);
      withAreas(*m);
      const int32_t type = r->GetSubAttributeInt(L"qrrtype", 0);
      // A type other than 1 or 2 is listed under the first rational id: type 2 gives
      // IDS_SUFFIX_RATIONAL_1 + 2, type 7 gives IDS_SUFFIX_RATIONAL_1. CanEdit reads the stored
      // type again and so refuses the method with type 7.
      LoadRow(std::move(m), r, IDS_STORM, IDS_SUFFIX_RATIONAL_1 + (type == 1 || type == 2 ? type : 0));
    }
  }
  {
    RecordPtrList<CQrline> list;
    store.GetQrlineObjectList(list);
    for (CQrline* r : list) {
      auto m = std::make_unique<CHxQrline>(r);
      withAreas(*m);
      LoadRow(std::move(m), r, IDS_STORM, IDS_SUFFIX_LINEAR);
    }
  }
  {
    RecordPtrList<CQrriver> list;
    store.GetQrriverObjectList(list);
    for (CQrriver* r : list) {
      auto m = std::make_unique<CHxQrriver>(r);
      RecordPtrList<CQrrivertime> times;
      store.GetQrrivertimeObjectList(m->GetName(), times);
      m->SetQrrivertime(StoredRows<CHxQrrivertime>(times));
      withAreas(*m);
      LoadRow(std::move(m), r, IDS_STORM, IDS_SUFFIX_RIVER);
    }
  }
  {
    RecordPtrList<CSvyokohama> list;
    store.GetSvyokohamaObjectList(list);
    for (CSvyokohama* r : list) LoadRow(std::make_unique<CHxSvyokohama>(r), r, IDS_SANITARY, IDS_SUFFIX_YOKOHAMA);
  }
  {
    RecordPtrList<CSvperpopula> list;
    store.GetSvperpopulaObjectList(list);
    for (CSvperpopula* r : list)
      LoadRow(std::make_unique<CHxSvperpopula>(r), r, IDS_SANITARY, IDS_SUFFIX_POPULATION);
  }
  {
    RecordPtrList<CSvperarea> list;
    store.GetSvperareaObjectList(list);
    for (CSvperarea* r : list) LoadRow(std::make_unique<CHxSvperarea>(r), r, IDS_SANITARY, IDS_SUFFIX_UNIT_SEWAGE);
  }
  // Sorted by name once; adds and renames keep their places.
  std::stable_sort(m_rows.begin(), m_rows.end(),
                   [](const Row& a, const Row& b) { return a.method->GetName() < b.method->GetName(); });
}

// The treatment and define must be set before ListOf is called, since they decide which name list
// the method enters. loadedName keeps the name as stored; WriteMethod and Apply compare it with
// the current name to detect a rename.
void CalcListModel::LoadRow(std::unique_ptr<CHxCalc> method, CPipeObject* record, int32_t treatment,
                            int32_t define) {
  method->SetData(record);
  method->SetType(treatment);
  method->SetDefine(define);
  Row row;
  row.loadedName = method->GetName();
  row.method = std::move(method);
  ListOf(*row.method).push_back(row.loadedName);
  m_rows.push_back(std::move(row));
}

std::vector<std::wstring>& CalcListModel::ListOf(const CHxCalc& method) {
  const NameList list = NameListOf(method.GetType(), method.GetDefine());
  // A scratch list for methods that belong to no list: callers can append, replace or remove
  // without testing for that case. It is cleared on each call, so nothing put into it is kept.
  static std::vector<std::wstring> none;
  none.clear();
  return list == NameList::None ? none : m_lists[static_cast<int>(list)];
}

const std::vector<std::wstring>& CalcListModel::GetNameList(NameList list) const {
  static const std::vector<std::wstring> none;
  return list == NameList::None ? none : m_lists[static_cast<int>(list)];
}

// Joins the names of all lists. With a valid exceptRow, one occurrence of that row's own name is
// dropped, so that a method does not collide with itself; a negative or too large index leaves the
// names complete.
std::vector<std::wstring> CalcListModel::GetAllNames(int exceptRow) const {
  std::vector<std::wstring> all;
  for (const auto& list : m_lists) all.insert(all.end(), list.begin(), list.end());
  if (exceptRow >= 0 && static_cast<std::size_t>(exceptRow) < m_rows.size())
    RemoveFirst(all, m_rows[static_cast<std::size_t>(exceptRow)].method->GetName());
  return all;
}

// Collects one bit per sort of user; 0 means unused and is what CanDeleteRow requires. It works on
// the current, unsaved state: renamed references count under their new name, and sub-rows marked
// as deleted do not count.
uint32_t CalcListModel::GetUsage(const std::wstring& name) const {
  uint32_t usage = 0;
  if (m_project.GetDefsv() == name) usage |= kUsedSanitaryDefault;
  if (m_project.GetDefqr() == name) usage |= kUsedStormDefault;
  if (m_project.GetDefcombi() == name) usage |= kUsedCombinedDefault;
  if (m_project.GetDefrural() == name) usage |= kUsedRuralDefault;
  for (const auto& [stored, current] : m_usedNames)
    if (current == name) usage |= kUsedBySpan;
  for (const Row& row : m_rows) {
    if (const auto* combi = dynamic_cast<const CHxCombi*>(row.method.get())) {
      if (combi->GetCssvname() == name || combi->GetCsqrname() == name) usage |= kUsedByCombined;
    } else if (const auto* multi = dynamic_cast<const CHxQrmulti*>(row.method.get())) {
      // Either match sets the same bit, so the sub-rows need not be fetched once the maximum
      // method's name has matched.
      if (multi->GetQmmaxqrname() == name) {
        usage |= kUsedByCombinedFlow;
      } else {
        std::vector<CHxQrmultidat> rows;
        multi->GetQrmultidat(rows);
        for (const CHxQrmultidat& dat : rows)
          if (!dat.IsLogicalDelete() && dat.GetQmdqrname() == name) usage |= kUsedByCombinedFlow;
      }
    }
  }
  return usage;
}

std::wstring CalcListModel::GetReferenceText(const std::wstring& name) const {
  const uint32_t usage = GetUsage(name);
  // The index is the bit number in the usage value, so this order must agree with the values of
  // the kUsed flags. Usage 0x12 has bits 1 and 4 set and gives IDS_DEFAULT_SANITARY + 1 and
  // IDS_SPAN, joined by one separator and put into the IDS_USED_AT format.
  static const uint32_t kLabels[] = {IDS_DEFAULT_SANITARY,     IDS_DEFAULT_SANITARY + 1, IDS_DEFAULT_SANITARY + 2,
                                     IDS_DEFAULT_SANITARY + 3, IDS_SPAN,                 IDS_COMBINED,
                                     IDS_SUFFIX_COMBINED_FLOW};
  std::wstring joined;
  for (int bit = 0; bit < 7; ++bit) {
    if ((usage & (1u << bit)) == 0) continue;
    if (!joined.empty()) joined += LoadMethodString(IDS_USAGE_SEPARATOR);
    joined += LoadMethodString(kLabels[bit]);
  }
  return joined.empty() ? std::wstring() : FormatMethodString(IDS_USED_AT, joined);
}

std::wstring CalcListModel::GetCellText(int column, std::size_t row) const {
  const CHxCalc& m = GetMethod(row);
  switch (column) {
    case 0: return m.GetName();
    case 1: return LoadMethodString(static_cast<uint32_t>(m.GetType()));
    case 2: return LoadMethodString(static_cast<uint32_t>(m.GetDefine()));
    case 3: return GetReferenceText(m.GetName());
    default: return {};
  }
}

void CalcListModel::RenameReferences(const std::wstring& newName, CHxCalc& method) {
  // The old name is read from the method itself, so this must run before the method takes its new
  // name; Rename and TakeEdited both keep that order. The method's own name is left for the caller
  // to change.
  const std::wstring oldName = method.GetName();
  const int32_t d = method.GetDefine();
  auto& list = ListOf(method);
  std::replace(list.begin(), list.end(), oldName, newName);
  for (auto& [stored, current] : m_usedNames)
    if (current == oldName) current = newName;
  // References hold bare names, so the define decides which ones can mean this method. A sanitary
  // method's rename moves the sanitary default but leaves a storm default with the same text
  // alone.
  if (IsSanitaryDefine(d) && m_project.GetDefsv() == oldName) m_project.SetDefsv(newName);
  if (IsStormDefine(d) && m_project.GetDefqr() == oldName) m_project.SetDefqr(newName);
  if (d == IDS_COMBINED && m_project.GetDefcombi() == oldName) m_project.SetDefcombi(newName);
  if (d == IDS_AGRICULTURAL && m_project.GetDefrural() == oldName) m_project.SetDefrural(newName);
  for (Row& row : m_rows) {
    if (auto* combi = dynamic_cast<CHxCombi*>(row.method.get()); combi && CombinedMayUse(d)) {
      // The edit mark is needed as well as the new name: WriteMethod skips a stored method without
      // it, and the combined method would keep the old reference in the store.
      if (combi->GetCssvname() == oldName) combi->SetCssvname(newName), combi->SetEditFlg(true);
      if (combi->GetCsqrname() == oldName) combi->SetCsqrname(newName), combi->SetEditFlg(true);
    } else if (auto* multi = dynamic_cast<CHxQrmulti*>(row.method.get()); multi && CombinedFlowMayUse(d)) {
      if (multi->GetQmmaxqrname() == oldName) multi->SetQmmaxqrname(newName), multi->SetEditFlg(true);
      // The rows are changed in a local vector and reach the method through SetQrmultidat. That
      // call and the edit mark come only after a real change, so combined flow methods that do not
      // refer to the name are not rewritten.
      std::vector<CHxQrmultidat> rows;
      multi->GetQrmultidat(rows);
      bool changed = false;
      for (CHxQrmultidat& dat : rows) {
        if (dat.GetName() == oldName) dat.SetName(newName), changed = true;
        if (dat.GetQmdqrname() == oldName) dat.SetQmdqrname(newName), changed = true;
      }
      if (changed) multi->SetQrmultidat(rows), multi->SetEditFlg(true);
    }
  }
}

bool CalcListModel::Rename(std::size_t row, const std::wstring& name, bool showMessage) {
  CHxCalc& method = *m_rows.at(row).method;
  // An unchanged name succeeds without setting the edit mark, so leaving a cell as it was causes
  // no write.
  if (method.GetName() == name) return true;
  // The name must be unique across all lists, not just within the method's own kind, because spans
  // refer to a method by name alone.
  const auto others = GetAllNames(static_cast<int>(row));
  if (std::find(others.begin(), others.end(), name) != others.end()) {
    if (showMessage)
      ShowMessage(FormatMethodString(IDS_DUPLICATE, LoadMethodString(IDS_PROCESS_NAME)), {}, MB_OK | MB_ICONERROR);
    return false;
  }
  RenameReferences(name, method);
  method.SetName(name);
  method.SetEditFlg(true);
  return true;
}

bool CalcListModel::CanEdit(std::size_t row) const {
  const CHxCalc& m = GetMethod(row);
  if (const auto* rational = dynamic_cast<const CHxQrrational*>(&m)) {
    // The stored type decides: a wrapper keeps only the types it knows.
    const int32_t type = m.GetData() != nullptr ? m.GetData()->GetSubAttributeInt(L"qrrtype", 0) : rational->GetQrrtype();
    return type >= 0 && type <= 2;
  }
  return KindOf(m) != Kind::None;
}

void CalcListModel::TakeEdited(std::size_t row, const CHxCalc& copy) {
  CHxCalc& method = *m_rows.at(row).method;
  // A nonzero result means equal: OK without a change leaves the edit mark as it is.
  if (method.IsEqual(&copy) != 0) return;
  // References are moved while the method still has its old name, before Copy overwrites it.
  // Uniqueness is not tested here; the editor gets the taken names in its request.
  if (copy.GetName() != method.GetName()) RenameReferences(copy.GetName(), method);
  // Whether the method exists in the store is a property of the row, not of the edited copy. The
  // flag is put back after Copy, since WriteMethod chooses between creating and rewriting by it.
  const bool isNew = method.IsNew();
  method.Copy(static_cast<const CHxObject*>(&copy));
  method.SetNewFlg(isNew);
  method.SetEditFlg(true);
}

// Besides answering, it shows a warning when the method is in use, so it suits an actual delete
// and not a query for a command's state. An index past the end is refused without a message.
bool CalcListModel::CanDeleteRow(std::size_t row) const {
  if (row >= m_rows.size()) return false;
  if (GetUsage(GetMethod(row).GetName()) != 0) {
    ShowMessage(LoadMethodString(IDS_REFERENCED_METHOD), {}, MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

int CalcListModel::DeleteRows(std::vector<std::size_t> rows) {
  // Duplicates are dropped and the rows are taken from the bottom up, so that erasing one does not
  // shift those still to come: {4, 1, 4} becomes {1, 4} and is deleted as 4, then 1. Usage is
  // tested again at each step. With a combined method in row 5 and its otherwise unused sanitary
  // method in row 2, row 5 goes first and row 2 is then free.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  int deleted = 0;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (!CanDeleteRow(*it)) continue;
    Row& row = m_rows[*it];
    // The name must leave its list before the next line, which may move the method out of the row.
    // Methods already in the store are kept in m_removed until Apply; new ones disappear with
    // their row.
    RemoveFirst(ListOf(*row.method), row.method->GetName());
    if (!row.method->IsNew()) m_removed.push_back(std::move(row.method));
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(*it));
    ++deleted;
  }
  return deleted;
}

// Stores a clone, so the caller keeps its own object. The position is clamped: 99 in a list of
// four rows inserts at 4. If the clone fails, nothing is inserted and the result equals the row
// count, which is not a valid index.
std::size_t CalcListModel::AddMethod(std::size_t at, const CHxCalc& method) {
  Row row;
  row.method = CloneMethod(method);
  if (!row.method) return m_rows.size();
  // The clone must not keep a link to a record of its source. Together with the new mark this
  // makes WriteMethod create a record, and makes a deletion before Apply leave the store alone.
  row.method->SetData(nullptr);
  row.method->SetNewFlg(true);
  ListOf(*row.method).push_back(row.method->GetName());
  at = std::min(at, m_rows.size());
  m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
  return at;
}

// Only builds the method; it enters the rows and name lists through AddMethod. Choices outside the
// tested values fall to the last branch of their group: Yokohama for sanitary, river for storm,
// combined for treatment. Treatment 2 with storm 2 gives a CHxQrrational with define
// IDS_SUFFIX_RATIONAL_1 + 2 and qrrtype 2.
std::unique_ptr<CHxCalc> CalcListModel::MakeNewMethod(const CalcAddChoices& choices, const std::wstring& name) const {
  std::unique_ptr<CHxCalc> method;
  const wchar_t* element = nullptr;
  int32_t treatment = 0, define = 0;
  switch (choices.treatment) {
    case 0:
      treatment = IDS_SANITARY;
      if (choices.sanitary == 0) {
        method = std::make_unique<CHxSvperarea>(), element = L"svperarea", define = IDS_SUFFIX_UNIT_SEWAGE;
      } else if (choices.sanitary == 1) {
        method = std::make_unique<CHxSvperpopula>(), element = L"svperpopula", define = IDS_SUFFIX_POPULATION;
      } else {
        method = std::make_unique<CHxSvyokohama>(), element = L"svyokohama", define = IDS_SUFFIX_YOKOHAMA;
      }
      break;
    case 1:
      method = std::make_unique<CHxRural>(), element = L"rural", treatment = define = IDS_AGRICULTURAL;
      break;
    case 2:
      treatment = IDS_STORM;
      if (choices.storm >= 0 && choices.storm <= 2) {
        method = std::make_unique<CHxQrrational>(), element = L"qrrational";
        define = IDS_SUFFIX_RATIONAL_1 + static_cast<uint32_t>(choices.storm);
      } else if (choices.storm == 3) {
        method = std::make_unique<CHxQrexperiment>(), element = L"qrexperiment", define = IDS_SUFFIX_EXPERIMENTAL;
      } else if (choices.storm == 4) {
        method = std::make_unique<CHxQrmulti>(), element = L"qrmulti", define = IDS_SUFFIX_COMBINED_FLOW;
      } else if (choices.storm == 5) {
        method = std::make_unique<CHxQrline>(), element = L"qrline", define = IDS_SUFFIX_LINEAR;
      } else {
        method = std::make_unique<CHxQrriver>(), element = L"qrriver", define = IDS_SUFFIX_RIVER;
      }
      break;
    default:
      method = std::make_unique<CHxCombi>(), element = L"combi", treatment = define = IDS_COMBINED;
      break;
  }
  CAttributeMap defaults;
  // The defaults go in first, so that the chosen rational type, the ids and the name set below win
  // over them. Without defaults for the element, the method keeps what its constructor set.
  if (m_store.GetDefValue(element, defaults)) method->Initialize(defaults);
  if (auto* rational = dynamic_cast<CHxQrrational*>(method.get())) rational->SetQrrtype(choices.storm);
  method->SetType(treatment);
  method->SetDefine(define);
  method->SetName(name);
  return method;
}

std::vector<std::wstring> CalcListModel::GetStormNamesForCombinedFlow() const {
  std::vector<std::wstring> names = m_lists[static_cast<int>(NameList::StormFormula)];
  const auto& curve = m_lists[static_cast<int>(NameList::StormCurve)];
  names.insert(names.end(), curve.begin(), curve.end());
  return names;
}

std::vector<std::wstring> CalcListModel::GetStormNamesForCombined() const {
  std::vector<std::wstring> names = m_lists[static_cast<int>(NameList::StormFormula)];
  const auto& multi = m_lists[static_cast<int>(NameList::CombinedFlow)];
  names.insert(names.end(), multi.begin(), multi.end());
  return names;
}

bool CalcListModel::CanOpenCombinedEditor() const {
  // One list with names is not enough: a combined method needs a sanitary and a storm method.
  // Otherwise a warning appears, so calling this is not a silent test.
  if (!m_lists[static_cast<int>(NameList::Sanitary)].empty() && !GetStormNamesForCombined().empty()) return true;
  ShowMessage(LoadMethodString(IDS_NO_SANITARY_OR_STORM), {}, MB_OK | MB_ICONWARNING);
  return false;
}

void CalcListModel::Report(uint32_t id, const std::wstring& name) {
  GetMessageOutput().ShowMessage(FormatMethodString(id, name));
}

bool CalcListModel::DeleteRemoved() {
  bool changed = false;
  for (const auto& m : m_removed) {
    // The store deletes by object id, which comes from the record when the method has one and from
    // the wrapper otherwise.
    const int32_t id = m->GetData() != nullptr ? m->GetData()->GetObjectId() : m->id();
    bool done = false;
    switch (KindOf(*m)) {
      case Kind::Svperarea: done = m_store.DeleteSvperareaObject(id); break;
      case Kind::Svperpopula: done = m_store.DeleteSvperpopulaObject(id); break;
      case Kind::Svyokohama: done = m_store.DeleteSvyokohamaObject(id); break;
      case Kind::Rural: done = m_store.DeleteRuralObject(id); break;
      case Kind::Combi: done = m_store.DeleteCombiObject(id); break;
      case Kind::Qrexperiment: done = m_store.DeleteQrexperimentObject(id); break;
      case Kind::Qrrational: done = m_store.DeleteQrrationalObject(id); break;
      case Kind::Qrline: done = m_store.DeleteQrlineObject(id); break;
      case Kind::Qrriver: done = m_store.DeleteQrriverObject(id); break;
      case Kind::Qrmulti: done = m_store.DeleteQrmultiObject(id); break;
      case Kind::None: break;
    }
    if (done) changed = true;
    else Report(IDS_METHOD_NOT_DELETED, m->GetName());
  }
  // Cleared whether or not the deletions succeeded: a failed one is reported once and not tried
  // again by a later Apply. The result is true if at least one deletion succeeded.
  m_removed.clear();
  return changed;
}

namespace {

// A method's rows of one area kind brought into the store: deleted, created or rewritten.
template <class Wrapper, class Create, class Delete>
void WriteSubRows(std::vector<Wrapper>& rows, const std::wstring& owner, bool nameChanged, Create create,
                  Delete erase) {
  for (Wrapper& row : rows) {
    // Deletion is tested first, so that a row added and deleted again before OK, which has no
    // record, is neither created nor erased.
    if (row.IsLogicalDelete()) {
      if (row.object() != nullptr) erase(row.object()->GetObjectId());
    } else if (row.IsNew() || row.object() == nullptr) {
      // The owner's name must be set before the attributes are collected, because it is what ties
      // the created record to its method.
      row.SetName(owner);
      create(AttributesOf(row));
    } else if (row.IsEdit()) {
      if (nameChanged) row.SetName(owner);
      row.Flush(row.object());
    }
  }
}

}  // namespace

// Writes one method and then its sub-rows; the result tells Apply whether the method was written.
// A stored method without the edit mark returns early and its sub-rows are not looked at, so a
// change to a sub-row must also mark the method.
bool CalcListModel::WriteMethod(Row& row) {
  CHxCalc& m = *row.method;
  const std::wstring name = m.GetName();
  // A new method has no stored name to differ from, so this stays false for it and loadedName is
  // not consulted.
  const bool nameChanged = !m.IsNew() && name != row.loadedName;
  CObjectManager& s = m_store;
  auto areas = [&](CHxQr& qr) {
    std::vector<CHxQrAreasupve> rows;
    qr.GetAreasupve(rows);
    WriteSubRows(rows, name, nameChanged, [&](const KeyValueArray& a) { s.CreateAreasupve(a); },
                 [&](int32_t id) { s.DeleteAreasupveObject(id); });
  };
  auto times = [&](CHxQrriver& river) {
    std::vector<CHxQrrivertime> rows;
    river.GetQrrivertime(rows);
    WriteSubRows(rows, name, nameChanged, [&](const KeyValueArray& a) { s.CreateQrrivertime(a); },
                 [&](int32_t id) { s.DeleteQrrivertimeObject(id); });
  };
  auto dats = [&](CHxQrmulti& multi) {
    std::vector<CHxQrmultidat> rows;
    multi.GetQrmultidat(rows);
    WriteSubRows(rows, name, nameChanged, [&](const KeyValueArray& a) { s.CreateQrmultidat(a); },
                 [&](int32_t id) { s.DeleteQrmultidatObject(id); });
  };
  const Kind kind = KindOf(m);
  if (m.IsNew()) {
    bool made = false;
    switch (kind) {
      case Kind::Svperarea: made = s.CreateSvperarea(AttributesOf(m)) != nullptr; break;
      case Kind::Svperpopula: made = s.CreateSvperpopula(AttributesOf(m)) != nullptr; break;
      case Kind::Svyokohama: made = s.CreateSvyokohama(AttributesOf(m)) != nullptr; break;
      case Kind::Rural: made = s.CreateRural(AttributesOf(m)) != nullptr; break;
      case Kind::Combi: made = s.CreateCombi(AttributesOf(m)) != nullptr; break;
      case Kind::Qrexperiment: made = s.CreateQrexperiment(AttributesOf(m)) != nullptr; break;
      case Kind::Qrrational: made = s.CreateQrrational(AttributesOf(m)) != nullptr; break;
      case Kind::Qrline: made = s.CreateQrline(AttributesOf(m)) != nullptr; break;
      case Kind::Qrriver: made = s.CreateQrriver(AttributesOf(m)) != nullptr; break;
      case Kind::Qrmulti: made = s.CreateQrmulti(AttributesOf(m)) != nullptr; break;
      case Kind::None: break;
    }
    // Returning here keeps the sub-rows from being created for a method that the store does not
    // have.
    if (!made) {
      Report(IDS_METHOD_NOT_CREATED, name);
      return false;
    }
  } else if (m.IsEdit() && m.GetData() != nullptr) {
    m.Flush(m.GetData());
  } else {
    return false;
  }
  // A river method passes through two of these tests, since it is also a CHxQr: its times are
  // written first, then its areas.
  if (auto* river = dynamic_cast<CHxQrriver*>(&m)) times(*river);
  if (auto* qr = dynamic_cast<CHxQr*>(&m)) areas(*qr);
  if (auto* multi = dynamic_cast<CHxQrmulti*>(&m)) dats(*multi);
  return true;
}

bool CalcListModel::Apply() {
  // Removed methods go first, so that a new method can take the name of a deleted one without both
  // being in the store together.
  bool changed = DeleteRemoved();

  // Each span is rewritten at most once, from its stored value, so that names swapped among
  // methods in one run land on the right spans.
  std::map<std::wstring, std::wstring> renames;
  // New methods are left out: AddMethod sets no loadedName, and the spans' stored names can only
  // refer to methods that were loaded.
  for (const Row& row : m_rows)
    if (!row.method->IsNew() && row.method->IsEdit() && row.loadedName != row.method->GetName())
      renames[row.loadedName] = row.method->GetName();
  if (!renames.empty()) {
    IdList webs;
    m_store.GetWebIdList(webs);
    for (int32_t web : webs) {
      RecordPtrList<CSpan> spans;
      m_store.GetSpanFromWeb(web, spans);
      for (CSpan* span : spans) {
        auto it = renames.find(span->GetSubAttribute(L"calcstylename"));
        if (it != renames.end()) span->AddSubAttribute({CKeyValue(L"calcstylename", it->second)});
      }
    }
  }

  // WriteMethod stands on the left of the operator on purpose. With changed first, short-circuit
  // evaluation would skip the remaining methods as soon as one had been written.
  for (Row& row : m_rows) changed = WriteMethod(row) || changed;

  if (CProject* project = m_store.GetProjectObjectOriginal()) {
    const CHxProject stored(project);
    // A result of 0 means different, for example after RenameReferences moved a default method. An
    // unchanged project is not flushed and does not count as a change.
    if (m_project.IsEqual(&stored) == 0) {
      m_project.Flush(project);
      changed = true;
    }
  }
  return changed;
}

}  // namespace dw::methods
