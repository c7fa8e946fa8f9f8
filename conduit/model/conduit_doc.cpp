// One open pipe-section catalogue: its store, a new catalogue's contents, open and save.
#include "conduit/model/conduit_doc.h"

#include <algorithm>
#include <ctime>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "conduit/model/conduit_strings.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/id_object.h"
#include "keeper/store/object_manager.h"
#include "records/base/attribute_map.h"
#include "records/base/key_value.h"

namespace dw::conduit {

namespace {

void ShowDocError(const std::wstring& text) {
  GetUserInterface().MessageBox(text, std::wstring(), MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
}

// The record keys of a row in creation order: section key, name, the shape's dimensions,
// base, its roughness coefficients, rate, the fourteen Manning and Kutter values, vacminq,
// pene, comment.
KeyValueArray RowKeyValues(int32_t order, const CQcPipeParent& row) {
  const std::wstring prefix = row.Prefix();
  KeyValueArray kv;
  // order is the one key without the shape's prefix; SortByOrder and ReadRow look it up under this
  // bare name for every shape.
  kv.emplace_back(L"order", QcIntText(order));
  kv.emplace_back(prefix + L"sectionkey", row.GetSectionkey());
  kv.emplace_back(prefix + L"name", row.GetName());
  const std::vector<QcNumberField> shape = row.ShapeFields();
  // The shape's own fields are written in two passes: first those without nv in their suffix,
  // then, after base, those with it. Together the passes cover each field once.
  for (const QcNumberField& f : shape)
    if (std::wstring_view(f.suffix).find(L"nv") == std::wstring_view::npos)
      kv.emplace_back(prefix + f.suffix, QcNumberText(*f.value));
  kv.emplace_back(prefix + L"base", QcNumberText(row.GetBase()));
  for (const QcNumberField& f : shape)
    if (std::wstring_view(f.suffix).find(L"nv") != std::wstring_view::npos)
      kv.emplace_back(prefix + f.suffix, QcNumberText(*f.value));
  kv.emplace_back(prefix + L"rate", QcNumberText(row.GetRate()));
  const std::vector<QcNumberField> common = const_cast<CQcPipeParent&>(row).CommonFields();
  for (const QcNumberField& f : common) {
    const std::wstring_view s = f.suffix;
    // These four have places of their own before and after the loop; without the skip they would
    // be in the array twice.
    if (s == L"rate" || s == L"vacminq" || s == L"base" || s == L"pene") continue;
    kv.emplace_back(prefix + f.suffix, QcNumberText(*f.value));
  }
  kv.emplace_back(prefix + L"vacminq", QcNumberText(row.GetVacminq()));
  kv.emplace_back(prefix + L"pene", QcNumberText(row.GetPene()));
  kv.emplace_back(prefix + L"comment", row.GetComment());
  return kv;
}

// wcsftime returns 0 when the text does not fit into the 64 characters, and the result is then an
// empty string. With %H %M %S, seven seconds past 9:05 gives 09 05 07.
std::wstring LocalStamp(const wchar_t* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  wchar_t text[64] = {};
  return std::wcsftime(text, 64, format, &local) ? std::wstring(text) : std::wstring();
}

// The values WriteRowResults stores. Each key serves twice, as the name FindNumber looks up in the
// row and, behind the shape's prefix, as the record's key, so it must match both.
constexpr const wchar_t* kQcRowResultKeys[] = {L"wamng",       L"wpmng", L"stdslantmng", L"minslantmng",
                                               L"maxslantmng", L"waktr", L"wpktr",       L"stdslantktr",
                                               L"minslantktr", L"maxslantktr"};

}  // namespace

// The list owns its groups, but the ranges and the record copies hang on them as raw pointers, put
// there by BuildGroupList, and have to be deleted by hand. A null record does no harm to delete.
// The pointers are cleared before the groups themselves go, so no group is left with one to freed
// memory.
void CQcGroupList::Free() {
  for (std::unique_ptr<CQcSectGroup>& group : m_groups) {
    for (CQcSectGroupRec* range : group->Ranges()) {
      delete range->GetRecord();
      delete range;
    }
    group->Ranges().clear();
    delete group->GetRecord();
    group->SetRecord(nullptr);
  }
  m_groups.clear();
}

// defaults may be null: LoadDefaults then returns false and the two default objects are
// initialised from an empty map. There is no store yet, so OnNewDocument or OnOpenDocument has to
// run before records are read or written.
CDwconduitDoc::CDwconduitDoc(CatalogueAppInfo info, const CObDefManager* defaults)
    : m_info(std::move(info)), m_defaults(defaults) {
  LoadSectionDefaults(m_defaultSection);
  LoadPipeDefaults(m_defaultRow);
}

CDwconduitDoc::~CDwconduitDoc() = default;

// Null stands for this document's own store, which must then exist. Methods with a store argument
// can so read another catalogue through the same code.
const CObjectManager& CDwconduitDoc::StoreOf(const CObjectManager* store) const {
  return store ? *store : *m_store;
}

// ---- defaults

bool CDwconduitDoc::LoadDefaults(const wchar_t* element, CAttributeMap& values) const {
  return m_defaults && m_defaults->GetDefValue(element, values);
}

// The shape, keyword and name are set after Initialize, so they win over whatever the defaults
// hold.
void CDwconduitDoc::LoadSectionDefaults(CQcSection& section) const {
  CAttributeMap values;
  LoadDefaults(L"section", values);
  section.Initialize(values);
  section.SetType(kQcShapePipe);
  section.SetSekeyword(LoadConduitString(IDS_DEFAULT_KEYWORD));
  section.SetSename(LoadConduitString(IDS_DEFAULT_CLASS_NAME));
}

void CDwconduitDoc::LoadPipeDefaults(CQcPipeParent& row) const {
  CAttributeMap values;
  LoadDefaults(L"pipe", values);
  row.Initialize(values);
  // The same keyword as in LoadSectionDefaults: it ties the first row of a new catalogue to its
  // first class.
  row.SetSectionkey(LoadConduitString(IDS_DEFAULT_KEYWORD));
}

void CDwconduitDoc::LoadCboxDefaults(CQcPipeParent& row) const {
  CAttributeMap values;
  LoadDefaults(L"cbox", values);
  row.Initialize(values);
}

void CDwconduitDoc::LoadOboxDefaults(CQcPipeParent& row) const {
  CAttributeMap values;
  LoadDefaults(L"obox", values);
  row.Initialize(values);
}

void CDwconduitDoc::LoadUboxDefaults(CQcPipeParent& row) const {
  CAttributeMap values;
  LoadDefaults(L"ubox", values);
  row.Initialize(values);
}

void CDwconduitDoc::LoadEggDefaults(CQcPipeParent& row) const {
  CAttributeMap values;
  LoadDefaults(L"egg", values);
  row.Initialize(values);
}

void CDwconduitDoc::LoadRowDefaults(CQcPipeParent& row) const {
  switch (row.GetType()) {
    case kQcShapePipe: LoadPipeDefaults(row); break;
    case kQcShapeCBox: LoadCboxDefaults(row); break;
    case kQcShapeOBox: LoadOboxDefaults(row); break;
    case kQcShapeUBox: LoadUboxDefaults(row); break;
    case kQcShapeEgg: LoadEggDefaults(row); break;
    default: break;
  }
}

// ---- the store and the file

void CDwconduitDoc::CreateStore() { m_store = std::make_unique<CObjectManager>(); }

void CDwconduitDoc::DeleteStore() { m_store.reset(); }

// The intention written here is the mark IsCatalogue compares after a file is read; without it
// LoadCatalogue would turn the saved catalogue away as another kind of data.
void CDwconduitDoc::ResetProfile() {
  CFileProfile profile;
  profile.SetAppName(m_info.appName.c_str());
  profile.SetVersion(m_info.versionText.c_str());
  profile.SetTarAppName(m_info.tarAppName.c_str());
  profile.SetTarAppVersion(m_info.tarAppVersion.c_str());
  profile.SetIntention(m_info.intention);
  m_store->SetProfileObject(profile);
}

// Starts from the present profile, so the application names, versions and intention stay; the
// date, the time and the data version are renewed.
void CDwconduitDoc::StampProfile() {
  CFileProfile profile = m_store->GetProfileObject();
  profile.SetDate(LocalStamp(L"%Y %m %d").c_str());
  profile.SetTime(LocalStamp(L"%H %M %S").c_str());
  profile.SetDataver(kCatalogueDataVersion);
  m_store->SetProfileObject(profile);
}

bool CDwconduitDoc::IsCatalogue(const CObjectManager* store) const {
  return StoreOf(store).GetProfileObject().GetIntention() == m_info.intention;
}

// Has to run while the refused store still exists, since the kind is read from its profile;
// LoadCatalogue deletes the store afterwards. Intentions not listed are reported as other data.
// From /work/site.hxs the message takes site.hxs, and either kind of slash ends the folder.
std::wstring CDwconduitDoc::OtherKindMessage(const CObjectManager* store, const std::wstring& path) const {
  uint32_t kind = IDS_KIND_OTHER_DATA;
  switch (StoreOf(store).GetProfileObject().GetIntention()) {
    case 11:  // a project
    case 51:  // a project of the slave mode
      kind = IDS_KIND_PROJECT;
      break;
    case 13: kind = IDS_KIND_MANHOLE_CATALOGUE; break;
    case 17: kind = IDS_KIND_DRAWING_FORMAT; break;
    default: break;
  }
  const std::size_t slash = path.find_last_of(L"/\\");
  const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  return FormatConduitTexts(IDS_FILE_HOLDS_OTHER_KIND, name, LoadConduitString(kind)) + L"\n" +
         FormatConduitTexts(IDS_OTHER_KIND_OF_DATA, m_info.appName, m_info.versionText);
}

// Fills a new store with one class, one pipe row in it, one group and one range that joins the
// group to the class. The old store is gone from the first line on, so unsaved changes have to be
// dealt with before the call. A failing step shows its message and returns false, with the records
// made before it still in the store.
bool CDwconduitDoc::OnNewDocument() {
  CreateStore();
  ResetProfile();
  m_path.clear();
  m_modified = false;
  // A copy, because CreateSectionRecord writes the new order and id into the section it is given.
  CQcSection section = m_defaultSection;
  if (!CreateSectionRecord(1, section, true)) {
    ShowDocError(LoadConduitString(IDS_CREATE_CLASS_FAILED));
    return false;
  }
  CQcPipe row;
  // Assigning through the base class copies just what all shapes share. The pipe's own dimensions
  // follow one by one, and a dimension added to the pipe needs its line here too.
  static_cast<CQcPipeParent&>(row) = static_cast<const CQcPipeParent&>(m_defaultRow);
  row.SetDia(m_defaultRow.GetDia());
  row.SetDia2(m_defaultRow.GetDia2());
  row.SetThick(m_defaultRow.GetThick());
  row.SetNv(m_defaultRow.GetNv());
  row.SetName(LoadConduitString(IDS_DEFAULT_ROW_NAME));
  if (!CreatePipeRecord(1, row)) {
    ShowDocError(LoadConduitString(IDS_CREATE_PIPE_FAILED));
    return false;
  }
  CQcSectGroup group;
  group.SetOrder(1);
  group.SetSgname(LoadConduitString(IDS_DEFAULT_GROUP_NAME));
  if (!CreateGroupRecord(group)) {
    ShowDocError(LoadConduitString(IDS_CREATE_GROUP_FAILED));
    return false;
  }
  // The range refers to its group by name and to the class by keyword, so both texts must equal
  // those stored above. Its start and end names are not set here.
  CQcSectGroupRec range;
  range.SetOrder(1);
  range.SetSrsecgroupname(LoadConduitString(IDS_DEFAULT_GROUP_NAME));
  range.SetSrsectionkey(section.GetSekeyword());
  if (!CreateRangeRecord(range)) {
    ShowDocError(LoadConduitString(IDS_CREATE_RANGE_FAILED));
    return false;
  }
  m_title = LoadConduitString(IDS_NEW_TITLE);
  return true;
}

// The current store is replaced before the file is read, so a failure leaves the document with no
// store at all, and the caller has to make a new one.
bool CDwconduitDoc::LoadCatalogue(const std::wstring& path, std::wstring& message) {
  CreateStore();
  if (!dw::CreatePipeObjectFromFile(*m_store, path, message, false)) {
    DeleteStore();
    return false;
  }
  if (!IsCatalogue()) {
    message = OtherKindMessage(nullptr, path);
    DeleteStore();
    return false;
  }
  return true;
}

// The path, title and file state are taken over only once the catalogue has loaded. When it has
// not, OnNewDocument fills the place of the deleted store, so that the grid still has records to
// show; the result is false all the same.
bool CDwconduitDoc::OnOpenDocument(const std::wstring& path) {
  std::wstring message;
  // Taken before the read: a file swapped in while it is read is not the one a save expects.
  dw::OpenedFile opened = dw::OpenedFile::Of(dw::AbsolutePathFromText(path));
  if (!LoadCatalogue(path, message)) {
    ShowDocError(message);
    OnNewDocument();
    return false;
  }
  m_path = path;
  m_opened = std::move(opened);
  m_title = path.substr(path.find_last_of(L"/\\") == std::wstring::npos ? 0 : path.find_last_of(L"/\\") + 1);
  m_modified = false;
  return true;
}

// The stamp goes into the store before the writing, so a save that fails or is declined still
// leaves the new date and time there. The writer gets pointers to m_opened and m_saveNotices; both
// are members, so what it puts there outlasts the call.
bool CDwconduitDoc::SaveCatalogue(const std::wstring& path, std::wstring& message) {
  StampProfile();
  m_saveNotices.clear();
  dw::DocumentSave save;
  save.opened = &m_opened;
  save.notices = &m_saveNotices;
  // Another program's save of the catalogue since it was read is not lost without the person's word.
  save.confirm = dw::AskThePerson(std::wstring());
  return dw::SavePipeDataFile(*m_store, path, kCatalogueDataVersion, message, save);
}

// The path, title and modified mark change only after a successful save, so after a failure the
// next save still starts from the old path and the changes still count as unsaved.
bool CDwconduitDoc::OnSaveDocument(const std::wstring& path) {
  std::wstring message;
  if (!SaveCatalogue(path, message)) {
    // An empty message: the person chose not to save over another program's change.
    if (!message.empty()) ShowDocError(message);
    return false;
  }
  for (const std::wstring& notice : m_saveNotices) ShowDocError(notice);
  m_path = path;
  m_title = path.substr(path.find_last_of(L"/\\") == std::wstring::npos ? 0 : path.find_last_of(L"/\\") + 1);
  m_modified = false;
  return true;
}

// ---- lists and sorting

const CPipeObject* CDwconduitDoc::FindRecord(const wchar_t* element, int32_t id, const CObjectManager* store) const {
  // 0 and negative numbers mean no record here, so a caller can pass an unset id and get null.
  if (id <= 0) return nullptr;
  const CObjectManager& s = StoreOf(store);
  // The string view makes == compare the characters; on the bare pointers it would compare
  // addresses.
  const std::wstring_view e = element;
  if (e == L"section") return s.GetSectionObjectOriginal(id);
  if (e == L"pipe") return s.GetPipeObjectOriginal(id);
  if (e == L"cbox") return s.GetCboxObjectOriginal(id);
  if (e == L"obox") return s.GetOboxObjectOriginal(id);
  if (e == L"ubox") return s.GetUboxObjectOriginal(id);
  if (e == L"egg") return s.GetEggObjectOriginal(id);
  if (e == L"secgroup") return s.GetSectGroupObjectOriginal(id);
  if (e == L"secgrouprec") return s.GetSectGroupRecObjectOriginal(id);
  return nullptr;
}

// FindRecord gives a const pointer for readers. This one drops the const for the writers, and what
// they change is the stored record itself, not a copy.
CPipeObject* CDwconduitDoc::RowRecordOriginal(int32_t shape, int32_t id, const CObjectManager* store) const {
  return const_cast<CPipeObject*>(FindRecord(QcShapeElement(shape), id, store));
}

// The ids are paired with their order, sorted by it and written back. The sort is stable: ids 7,
// 3, 5 with orders 2, 1, 2 become 3, 7, 5, the equal ones keeping their turn. An id without a
// record counts as order 0; it stays in the list, ahead of positive orders.
void CDwconduitDoc::SortByOrder(const wchar_t* element, IdList& ids, const CObjectManager* store) const {
  std::vector<CIDObject> pairs;
  pairs.reserve(ids.size());
  for (int32_t id : ids) {
    CIDObject pair;
    pair.SetID(id);
    const CPipeObject* record = FindRecord(element, id, store);
    pair.SetOrder(record ? QcTextToInt(record->GetSubAttribute(L"order")) : 0);
    pairs.push_back(pair);
  }
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const CIDObject& a, const CIDObject& b) { return a.GetOrder() < b.GetOrder(); });
  ids.clear();
  for (const CIDObject& pair : pairs) ids.push_back(pair.GetID());
}

void CDwconduitDoc::SortSectionIds(IdList& ids, const CObjectManager* s) const { SortByOrder(L"section", ids, s); }
void CDwconduitDoc::SortPipeIds(IdList& ids, const CObjectManager* s) const { SortByOrder(L"pipe", ids, s); }
void CDwconduitDoc::SortCboxIds(IdList& ids, const CObjectManager* s) const { SortByOrder(L"cbox", ids, s); }
void CDwconduitDoc::SortOboxIds(IdList& ids, const CObjectManager* s) const { SortByOrder(L"obox", ids, s); }
void CDwconduitDoc::SortUboxIds(IdList& ids, const CObjectManager* s) const { SortByOrder(L"ubox", ids, s); }
void CDwconduitDoc::SortEggIds(IdList& ids, const CObjectManager* s) const { SortByOrder(L"egg", ids, s); }
void CDwconduitDoc::SortGroupIds(IdList& ids, const CObjectManager* s) const { SortByOrder(L"secgroup", ids, s); }
void CDwconduitDoc::SortRangeIds(IdList& ids, const CObjectManager* s) const { SortByOrder(L"secgrouprec", ids, s); }
void CDwconduitDoc::SortRowIds(int32_t shape, IdList& ids, const CObjectManager* s) const {
  if (shape >= 0 && shape < kQcShapeCount) SortByOrder(QcShapeElement(shape), ids, s);
}

bool CDwconduitDoc::GetSortedSectionIds(IdList& ids, const CObjectManager* store) const {
  ids.clear();
  if (!StoreOf(store).GetSectionIdList(ids)) return false;
  SortSectionIds(ids, store);
  return !ids.empty();
}

// The store reports the shape along with the ids, and the sort needs it to read the order from the
// right kind of record. A class without rows gives false, like an unknown one.
bool CDwconduitDoc::GetSortedRowIds(int32_t sectionId, IdList& ids, const CObjectManager* store) const {
  ids.clear();
  if (sectionId <= 0) return false;
  int32_t shape = 0;
  if (!StoreOf(store).GetPipeIdListOfSection(sectionId, ids, shape) || ids.empty()) return false;
  SortRowIds(shape, ids, store);
  return true;
}

// ---- reading

bool CDwconduitDoc::ReadSection(int32_t id, CQcSection& section, const CObjectManager* store) const {
  const CPipeObject* record = FindRecord(L"section", id, store);
  if (!record) return false;
  section.SetId(id);
  section.SetType(static_cast<const CSection*>(record)->GetSeType());
  section.ReadKeys(*record);
  return true;
}

// The row must already be of the right shape: its type picks both the kind of record and the
// prefix of the keys. With the wrong shape the id would be looked up among other records.
bool CDwconduitDoc::ReadRow(int32_t id, CQcPipeParent& row, const CObjectManager* store) const {
  const CPipeObject* record = FindRecord(QcShapeElement(row.GetType()), id, store);
  if (!record) return false;
  const std::wstring prefix = row.Prefix();
  row.SetId(id);
  row.SetOrder(QcTextToInt(record->GetSubAttribute(L"order")));
  row.SetSectionkey(record->GetSubAttribute(prefix + L"sectionkey"));
  row.SetName(record->GetSubAttribute(prefix + L"name"));
  row.SetComment(record->GetSubAttribute(prefix + L"comment"));
  for (const QcNumberField& f : row.ShapeFields()) *f.value = QcTextToDouble(record->GetSubAttribute(prefix + f.suffix));
  // The shared fields include rate, which this loop fills with its decimals, so the whole number
  // has to be set after it: a stored 2.5 ends as 2.
  for (const QcNumberField& f : row.CommonFields()) *f.value = QcTextToDouble(record->GetSubAttribute(prefix + f.suffix));
  // The number of barrels is a whole number: its decimals are dropped.
  row.SetRate(QcTextToInt(record->GetSubAttribute(prefix + L"rate")));
  return true;
}

bool CDwconduitDoc::ReadPipeRow(int32_t id, CQcPipe& row, const CObjectManager* s) const { return ReadRow(id, row, s); }
bool CDwconduitDoc::ReadCboxRow(int32_t id, CQcCBox& row, const CObjectManager* s) const { return ReadRow(id, row, s); }
bool CDwconduitDoc::ReadOboxRow(int32_t id, CQcOBox& row, const CObjectManager* s) const { return ReadRow(id, row, s); }
bool CDwconduitDoc::ReadUboxRow(int32_t id, CQcUBox& row, const CObjectManager* s) const { return ReadRow(id, row, s); }
bool CDwconduitDoc::ReadEggRow(int32_t id, CQcEgg& row, const CObjectManager* s) const { return ReadRow(id, row, s); }

// Null for an unknown shape, an id below 1 or a missing record; otherwise the caller owns the row.
std::unique_ptr<CQcPipeParent> CDwconduitDoc::ReadRowByShape(int32_t shape, int32_t id,
                                                             const CObjectManager* store) const {
  std::unique_ptr<CQcPipeParent> row = QcNewShapeObject(shape);
  if (!row || id <= 0 || !ReadRow(id, *row, store)) return nullptr;
  return row;
}

// ---- creating and changing

bool CDwconduitDoc::CreateSectionRecord(int32_t order, CQcSection& section, bool useGiven) {
  // Without useGiven the caller's section is overwritten by the defaults, so on return it shows
  // what was stored.
  if (!useGiven) section = m_defaultSection;
  section.SetOrder(order);
  KeyValueArray kv;
  for (auto& [key, value] : section.KeyValues()) kv.emplace_back(key, value);
  int32_t id = 0;
  if (!m_store->CreateSection(section.GetType(), kv, &id)) return false;
  section.SetId(id);
  return true;
}

// The shape asked for and the row's own type must agree, or the keys would carry one shape's
// prefix into another's record. The order argument is what gets stored, not the row's own order;
// the row receives its new id and order only when the store has accepted it.
bool CDwconduitDoc::CreateRowByShape(int32_t shape, int32_t order, CQcPipeParent& row) {
  if (shape < 0 || shape >= kQcShapeCount || row.GetType() != shape) return false;
  const KeyValueArray kv = RowKeyValues(order, row);
  int32_t id = 0;
  bool ok = false;
  switch (shape) {
    case kQcShapePipe: ok = m_store->CreatePipe(kv, &id); break;
    case kQcShapeCBox: ok = m_store->CreateCbox(kv, &id); break;
    case kQcShapeOBox: ok = m_store->CreateObox(kv, &id); break;
    case kQcShapeUBox: ok = m_store->CreateUbox(kv, &id); break;
    case kQcShapeEgg: ok = m_store->CreateEgg(kv, &id); break;
    default: break;
  }
  if (!ok) return false;
  row.SetId(id);
  row.SetOrder(order);
  return true;
}

bool CDwconduitDoc::CreatePipeRecord(int32_t order, CQcPipe& row) { return CreateRowByShape(kQcShapePipe, order, row); }
bool CDwconduitDoc::CreateCboxRecord(int32_t order, CQcCBox& row) { return CreateRowByShape(kQcShapeCBox, order, row); }
bool CDwconduitDoc::CreateOboxRecord(int32_t order, CQcOBox& row) { return CreateRowByShape(kQcShapeOBox, order, row); }
bool CDwconduitDoc::CreateUboxRecord(int32_t order, CQcUBox& row) { return CreateRowByShape(kQcShapeUBox, order, row); }
bool CDwconduitDoc::CreateEggRecord(int32_t order, CQcEgg& row) { return CreateRowByShape(kQcShapeEgg, order, row); }

// Writes straight into the stored record, with no copy to go back to. The section needs the id
// that ReadSection or CreateSectionRecord gave it. m_modified is not touched here.
bool CDwconduitDoc::UpdateSectionRecord(const CQcSection& section) {
  if (section.GetId() <= 0) return false;
  CSection* record = m_store->GetSectionObjectOriginal(section.GetId());
  if (!record) return false;
  for (auto& [key, value] : section.KeyValues()) record->WriteSubAttribute(key, value);
  return true;
}

bool CDwconduitDoc::WriteRowText(int32_t shape, int32_t id, const std::wstring& key, const std::wstring& value) {
  if (key.empty()) return false;
  CPipeObject* record = RowRecordOriginal(shape, id);
  if (!record) return false;
  record->WriteSubAttribute(key, value);
  return true;
}

bool CDwconduitDoc::WriteRowNumber(int32_t shape, int32_t id, const std::wstring& key, double value) {
  return WriteRowText(shape, id, key, QcNumberText(value));
}

bool CDwconduitDoc::WriteRowInt(int32_t shape, int32_t id, const std::wstring& key, int32_t value) {
  return WriteRowText(shape, id, key, QcIntText(value));
}

// Stores the computed values of a row that already has a record. It stops at the first key that
// fails, and the values before that one are already written.
bool CDwconduitDoc::WriteRowResults(const CQcPipeParent& row) {
  if (row.GetId() < 0) return false;
  const std::wstring prefix = row.Prefix();
  CQcPipeParent& values = const_cast<CQcPipeParent&>(row);
  for (const wchar_t* key : kQcRowResultKeys) {
    const double* value = values.FindNumber(key);
    if (!value || !WriteRowNumber(row.GetType(), row.GetId(), prefix + key, *value)) return false;
  }
  return true;
}

bool CDwconduitDoc::DeleteSectionRecord(int32_t id) { return m_store->DeleteSectionObject(id); }

bool CDwconduitDoc::DeleteRowByShape(int32_t shape, int32_t id) {
  switch (shape) {
    case kQcShapePipe: return m_store->DeletePipeObject(id);
    case kQcShapeCBox: return m_store->DeleteCboxObject(id);
    case kQcShapeOBox: return m_store->DeleteOboxObject(id);
    case kQcShapeUBox: return m_store->DeleteUboxObject(id);
    case kQcShapeEgg: return m_store->DeleteEggObject(id);
    default: return false;
  }
}

// ---- groups and ranges

bool CDwconduitDoc::GetSortedGroupIds(IdList& ids, const CObjectManager* store) const {
  ids.clear();
  if (!StoreOf(store).GetSectGroupIdList(ids)) return false;
  SortGroupIds(ids, store);
  return !ids.empty();
}

bool CDwconduitDoc::GetSortedRangeIds(int32_t groupId, IdList& ids, const CObjectManager* store) const {
  ids.clear();
  if (!StoreOf(store).GetSectGroupRecIdListOfSectGroup(groupId, ids) || ids.empty()) return false;
  SortRangeIds(ids, store);
  return true;
}

bool CDwconduitDoc::ReadGroup(int32_t id, CQcSectGroup& group, const CObjectManager* store) const {
  const CPipeObject* record = FindRecord(L"secgroup", id, store);
  if (!record) return false;
  group.SetId(id);
  group.SetOrder(QcTextToInt(record->GetSubAttribute(L"order")));
  group.SetSgname(record->GetSubAttribute(L"sgname"));
  return true;
}

bool CDwconduitDoc::ReadRange(int32_t id, CQcSectGroupRec& range, const CObjectManager* store) const {
  const CPipeObject* record = FindRecord(L"secgrouprec", id, store);
  if (!record) return false;
  range.SetId(id);
  range.SetOrder(QcTextToInt(record->GetSubAttribute(L"order")));
  range.SetSrsecgroupname(record->GetSubAttribute(L"srsecgroupname"));
  range.SetSrsectionkey(record->GetSubAttribute(L"srsectionkey"));
  range.SetSrstsecname(record->GetSubAttribute(L"srstsecname"));
  range.SetSrendsecname(record->GetSubAttribute(L"srendsecname"));
  return true;
}

bool CDwconduitDoc::CreateGroupRecord(const CQcSectGroup& group) {
  KeyValueArray kv;
  kv.emplace_back(L"order", QcIntText(group.GetOrder()));
  kv.emplace_back(L"sgname", group.GetSgname());
  return m_store->CreateSectGroup(kv, nullptr);
}

bool CDwconduitDoc::CreateRangeRecord(const CQcSectGroupRec& range) {
  KeyValueArray kv;
  kv.emplace_back(L"order", QcIntText(range.GetOrder()));
  kv.emplace_back(L"srsecgroupname", range.GetSrsecgroupname());
  kv.emplace_back(L"srsectionkey", range.GetSrsectionkey());
  kv.emplace_back(L"srstsecname", range.GetSrstsecname());
  kv.emplace_back(L"srendsecname", range.GetSrendsecname());
  return m_store->CreateSectGroupRec(kv, nullptr);
}

// Takes over the copy that BuildGroupList fetched, writes the edited values into it and hands it
// to the store. The type is checked before anything is written: a null or another kind of record
// gives false, and the copy is freed on return.
bool CDwconduitDoc::UpdateGroupRecord(std::unique_ptr<CPipeObject> copy, const CQcSectGroup& group) {
  auto* record = dynamic_cast<CSectGroup*>(copy.get());
  if (!record) return false;
  record->WriteSubAttribute(L"order", QcIntText(group.GetOrder()));
  record->WriteSubAttribute(L"sgname", group.GetSgname());
  std::unique_ptr<CSectGroup> owned(static_cast<CSectGroup*>(copy.release()));
  m_store->SetSectGroupObjectData(owned);
  return true;
}

bool CDwconduitDoc::UpdateRangeRecord(std::unique_ptr<CPipeObject> copy, const CQcSectGroupRec& range) {
  auto* record = dynamic_cast<CSectGroupRec*>(copy.get());
  if (!record) return false;
  record->WriteSubAttribute(L"order", QcIntText(range.GetOrder()));
  record->WriteSubAttribute(L"srsecgroupname", range.GetSrsecgroupname());
  record->WriteSubAttribute(L"srsectionkey", range.GetSrsectionkey());
  record->WriteSubAttribute(L"srstsecname", range.GetSrstsecname());
  record->WriteSubAttribute(L"srendsecname", range.GetSrendsecname());
  std::unique_ptr<CSectGroupRec> owned(static_cast<CSectGroupRec*>(copy.release()));
  m_store->SetSectGroupRecObjectData(owned);
  return true;
}

// Makes a detached tree for editing: each entry holds the values and a copy of its record, so the
// store stays unchanged until ApplyGroupList. A store without groups gives an empty list and still
// true.
bool CDwconduitDoc::BuildGroupList(CQcGroupList& list) const {
  list.Free();
  IdList groupIds;
  if (!GetSortedGroupIds(groupIds)) return true;
  for (int32_t groupId : groupIds) {
    std::unique_ptr<CSectGroup> copy = m_store->GetSectGroupObject(groupId);
    if (!copy) continue;
    auto group = std::make_unique<CQcSectGroup>();
    ReadGroup(groupId, *group);
    // release gives the raw pointer away; from here on Free or ApplyGroupList has to see to its
    // deletion.
    group->SetRecord(copy.release());
    IdList rangeIds;
    GetSortedRangeIds(groupId, rangeIds);
    for (int32_t rangeId : rangeIds) {
      std::unique_ptr<CSectGroupRec> rangeCopy = m_store->GetSectGroupRecObject(rangeId);
      if (!rangeCopy) continue;
      auto range = std::make_unique<CQcSectGroupRec>();
      ReadRange(rangeId, *range);
      range->SetRecord(rangeCopy.release());
      group->Ranges().push_back(range.release());
    }
    list.Groups().push_back(std::move(group));
  }
  return true;
}

// The id of each entry says what to do: 1 or more updates the record, 0 deletes it, below 0
// creates a new one. Finished entries leave the list, so it is empty on success. On failure the
// failed entry and those after it stay, while the changes before it are already in the store.
bool CDwconduitDoc::ApplyGroupList(CQcGroupList& list) {
  auto& groups = list.Groups();
  while (!groups.empty()) {
    CQcSectGroup& group = *groups.front();
    std::vector<CQcSectGroupRec*>& ranges = group.Ranges();
    // The ranges go first, so a group is updated, deleted or created after its ranges have been
    // dealt with, each by its own id.
    while (!ranges.empty()) {
      // For this pass range and copy own the raw pointers, and the entry's record is cleared so
      // that it is not deleted twice.
      std::unique_ptr<CQcSectGroupRec> range(ranges.front());
      std::unique_ptr<CPipeObject> copy(range->GetRecord());
      range->SetRecord(nullptr);
      bool ok = true;
      if (range->GetId() >= 1) {
        ok = UpdateRangeRecord(std::move(copy), *range);
      } else if (range->GetId() == 0) {
        // An entry with id 0 and no copy has no record to delete and counts as done.
        ok = !copy || m_store->DeleteSectGroupRecObject(static_cast<int32_t>(copy->GetObjectId()));
      } else {
        ok = CreateRangeRecord(*range);
      }
      if (!ok) {
        // The entry stays in the list for Free, with its copy when the store did not take it.
        if (copy) range->SetRecord(copy.release());
        // Without release the range would be deleted here while the list still points at it.
        range.release();
        return false;
      }
      ranges.erase(ranges.begin());
    }
    std::unique_ptr<CPipeObject> copy(group.GetRecord());
    group.SetRecord(nullptr);
    bool ok = true;
    if (group.GetId() >= 1) {
      ok = UpdateGroupRecord(std::move(copy), group);
    } else if (group.GetId() == 0) {
      ok = !copy || m_store->DeleteSectGroupObject(static_cast<int32_t>(copy->GetObjectId()));
    } else {
      ok = CreateGroupRecord(group);
    }
    if (!ok) {
      if (copy) group.SetRecord(copy.release());
      return false;
    }
    groups.pop_front();
  }
  return true;
}

// name becomes the first group name, in the other catalogue's order, that this one has too; it is
// left alone when there is none. Names are compared exactly, capitals included.
bool CDwconduitDoc::FindDuplicateGroupName(const CObjectManager& other, std::wstring& name) const {
  IdList theirs, ours;
  GetSortedGroupIds(theirs, &other);
  GetSortedGroupIds(ours);
  for (int32_t theirId : theirs) {
    const CPipeObject* their = FindRecord(L"secgroup", theirId, &other);
    if (!their) continue;
    const std::wstring theirName = their->GetSubAttribute(L"sgname");
    for (int32_t ourId : ours) {
      const CPipeObject* our = FindRecord(L"secgroup", ourId, nullptr);
      if (our && our->GetSubAttribute(L"sgname") == theirName) {
        name = theirName;
        return true;
      }
    }
  }
  return false;
}

bool CDwconduitDoc::FindSectionKeyword(const std::wstring& keyword) const {
  IdList ids;
  m_store->GetSectionIdList(ids);
  for (int32_t id : ids) {
    const CPipeObject* record = FindRecord(L"section", id, nullptr);
    if (record && record->GetSubAttribute(L"sekeyword") == keyword) return true;
  }
  return false;
}

// Our keywords go into a set first, so each of theirs takes one lookup instead of a pass over our
// classes. The first match in the other store's own id order is returned, as these lists are not
// sorted.
bool CDwconduitDoc::FindDuplicateSectionKeyword(const CObjectManager& other, std::wstring& keyword) const {
  IdList theirs, ours;
  other.GetSectionIdList(theirs);
  m_store->GetSectionIdList(ours);
  std::unordered_set<std::wstring> keywords;
  for (int32_t ourId : ours)
    if (const CPipeObject* our = FindRecord(L"section", ourId, nullptr)) keywords.insert(our->GetSubAttribute(L"sekeyword"));
  for (int32_t theirId : theirs) {
    const CPipeObject* their = FindRecord(L"section", theirId, &other);
    if (their && keywords.count(their->GetSubAttribute(L"sekeyword"))) {
      keyword = their->GetSubAttribute(L"sekeyword");
      return true;
    }
  }
  return false;
}

}  // namespace dw::conduit
