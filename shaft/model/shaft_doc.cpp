// One open manhole catalogue: its store, a new catalogue, open and save.
#include "shaft/model/shaft_doc.h"

#include <algorithm>
#include <ctime>
#include <cwchar>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/id_object.h"
#include "keeper/store/object_manager.h"
#include "records/base/attribute_map.h"
#include "records/base/key_value.h"
#include "shaft/model/shaft_strings.h"

namespace dw::shaft {

namespace {

void ShowShaftError(const std::wstring& text) {
  GetUserInterface().MessageBox(text, std::wstring(), MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
}

// Local time in the given wcsftime format. The result is empty when wcsftime returns 0, as it does
// when the text doesn't fit the 64 characters.
std::wstring ShaftStamp(const wchar_t* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  wchar_t text[64] = {};
  return std::wcsftime(text, 64, format, &local) ? std::wstring(text) : std::wstring();
}

// Accepts both kinds of slash, so "dir/a.dat" gives "a.dat"; a path without any is returned whole.
std::wstring ShaftFileTitle(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"/\\");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace

CDwshaftDoc::CDwshaftDoc(ShaftAppInfo info, const CObDefManager* defaults)
    : m_info(std::move(info)), m_defaults(defaults) {
  // The defaults are read once and kept in m_default, which CreateManholeRecord copies for each
  // new record that isn't given its values. No store exists yet at this point.
  LoadManholeDefaults(m_default);
}

CDwshaftDoc::~CDwshaftDoc() = default;

// A null store means the document's own, which must exist then because m_store is dereferenced.
const CObjectManager& CDwshaftDoc::StoreOf(const CObjectManager* store) const { return store ? *store : *m_store; }

// Without a defaults source the map stays empty and the fields keep their present values, which
// are zeros and empty texts for a new CMhManhole.
bool CDwshaftDoc::LoadManholeDefaults(CMhManhole& manhole) const {
  CAttributeMap values;
  if (m_defaults) m_defaults->GetDefValue(L"manhole", values);
  manhole.LoadFromAttributeMap(values);
  return true;
}

// ---- the store and the file

void CDwshaftDoc::CreateStore() { m_store = std::make_unique<CObjectManager>(); }

void CDwshaftDoc::DeleteStore() { m_store.reset(); }

// Starts from a blank profile, so nothing of an earlier one remains. The intention set here is the
// mark by which IsManholeCatalogue later recognises the file.
bool CDwshaftDoc::ResetProfile() {
  CFileProfile profile;
  profile.SetAppName(m_info.appName.c_str());
  profile.SetVersion(m_info.versionText.c_str());
  profile.SetTarAppName(m_info.tarAppName.c_str());
  profile.SetTarAppVersion(m_info.tarAppVersion.c_str());
  profile.SetIntention(m_info.intention);
  m_store->SetProfileObject(profile);
  return true;
}

bool CDwshaftDoc::StampProfile() {
  // Works on a copy of the current profile and puts it back, so the application names and the
  // intention survive; only date, time and data version change.
  CFileProfile profile = m_store->GetProfileObject();
  profile.SetDate(ShaftStamp(L"%Y %m %d").c_str());
  profile.SetTime(ShaftStamp(L"%H %M %S").c_str());
  profile.SetDataver(kManholeDataVersion);
  m_store->SetProfileObject(profile);
  return true;
}

// Compares the intention alone; application name and version play no part, so catalogues written
// under other versions are accepted as well.
bool CDwshaftDoc::IsManholeCatalogue(const CObjectManager* store) const {
  return StoreOf(store).GetProfileObject().GetIntention() == m_info.intention;
}

bool CDwshaftDoc::OnNewDocument() {
  // The store must exist before the profile and the first record can be put into it.
  CreateStore();
  ResetProfile();
  m_path.clear();
  m_modified = false;
  CMhManhole manhole;
  // A new catalogue begins with one manhole of order 1 holding the default values. Creating it
  // doesn't set the modified flag, so the new document still counts as unchanged.
  if (!CreateManholeRecord(1, manhole, false)) {
    ShowShaftError(LoadShaftString(IDS_CREATE_MANHOLE_FAILED));
    return false;
  }
  m_title = LoadShaftString(IDS_NEW_TITLE);
  return true;
}

// Replaces the current store before reading. On failure no store is left at all, so the caller has
// to create one before using the document again.
bool CDwshaftDoc::LoadCatalogue(const std::wstring& path, std::wstring& message) {
  CreateStore();
  if (!dw::CreatePipeObjectFromFile(*m_store, path, message, false)) {
    DeleteStore();
    return false;
  }
  // Can be asked only after the read, since the intention comes from the profile in the file.
  if (!IsManholeCatalogue()) {
    DeleteStore();
    message = FormatShaftTexts(IDS_OTHER_KIND_OF_DATA, m_info.appName, m_info.versionText);
    return false;
  }
  return true;
}

bool CDwshaftDoc::OnOpenDocument(const std::wstring& path) {
  std::wstring message;
  // Taken before the read: a file swapped in while it is read is not the one a save expects.
  dw::OpenedFile opened = dw::OpenedFile::Of(dw::AbsolutePathFromText(path));
  if (!LoadCatalogue(path, message)) {
    ShowShaftError(message);
    // The failed load left the document without a store; a fresh catalogue gives the grid
    // something valid to work on.
    OnNewDocument();
    return false;
  }
  // Path, opened-file state and title change only after a successful load.
  m_path = path;
  m_opened = std::move(opened);
  m_title = ShaftFileTitle(path);
  m_modified = false;
  return true;
}

bool CDwshaftDoc::SaveCatalogue(const std::wstring& path, std::wstring& message) {
  // Stamped before writing, so that the file carries the date, time and data version of this save.
  StampProfile();
  // The writer goes through a temporary file beside the target and replaces the target only
  // once everything is written: a failed save never destroys the earlier catalogue.
  m_saveNotices.clear();
  dw::DocumentSave save;
  // The writer gets pointers into the document: it is handed the state recorded at opening and a
  // list for its notices, which OnSaveDocument shows afterwards.
  save.opened = &m_opened;
  save.notices = &m_saveNotices;
  // Another program's save of the catalogue since it was read is not lost without the person's word.
  save.confirm = dw::AskThePerson(std::wstring());
  return dw::SavePipeDataFile(*m_store, path, kManholeDataVersion, message, save);
}

bool CDwshaftDoc::OnSaveDocument(const std::wstring& path) {
  std::wstring message;
  if (!SaveCatalogue(path, message)) {
    // An empty message: the person chose not to save over another program's change.
    if (!message.empty()) ShowShaftError(message);
    return false;
  }
  // Notices can accompany a save that succeeded, so they are shown without turning the result into
  // a failure.
  for (const std::wstring& notice : m_saveNotices) ShowShaftError(notice);
  m_path = path;
  m_title = ShaftFileTitle(path);
  m_modified = false;
  return true;
}

// ---- records

CPipeObject* CDwshaftDoc::ManholeRecord(int32_t id, const CObjectManager* store) const {
  if (id <= 0) return nullptr;
  // StoreOf dereferences m_store when no store is given, so a document without one has to be
  // caught here.
  if (!store && !m_store) return nullptr;
  // The result is the store's own object, not a copy: WriteValue changes the catalogue by writing
  // through it.
  return const_cast<CObjectManager&>(StoreOf(store)).GetManHoleObjectOriginal(id);
}

// Without useGiven the caller's manhole is overwritten with the defaults first. On success it
// carries the new id, but its order field is not updated: the order argument goes only into the
// record.
bool CDwshaftDoc::CreateManholeRecord(int32_t order, CMhManhole& manhole, bool useGiven) {
  if (!useGiven) manhole = m_default;
  KeyValueArray kv;
  const MhField* fields = MhFields();
  for (int i = 0; i < kMhFieldCount; ++i) {
    const MhField& f = fields[i];
    std::wstring text;
    switch (f.kind) {
      // The order argument wins over the order held in manhole, so a pasted or imported copy
      // doesn't bring its old position along.
      case MhKind::Integer: text = MhIntText(f.integer == &CMhManhole::order ? order : manhole.*f.integer); break;
      case MhKind::Flag: text = MhIntText(manhole.*f.integer != 0 ? 1 : 0); break;
      case MhKind::Number: text = MhNumberText(manhole.*f.number); break;
      case MhKind::Text: text = manhole.*f.text; break;
    }
    kv.emplace_back(f.key, text);
  }
  int32_t id = 0;
  if (!m_store->CreateManHole(kv, &id)) return false;
  manhole.SetId(id);
  return true;
}

// Fills all fields, the order included, and overwrites them even where the record has no such
// value: numbers become 0 and texts empty. When the record isn't found, manhole is left untouched.
bool CDwshaftDoc::ReadManholeRecord(int32_t id, CMhManhole& manhole, const CObjectManager* store) const {
  CPipeObject* record = ManholeRecord(id, store);
  if (!record) return false;
  // A catalogue of an older version has no choice by pipe size yet: it selects by it.
  if (record->GetSubAttribute(L"mhfaiflg").empty()) record->WriteSubAttribute(L"mhfaiflg", L"1");
  manhole.SetId(id);
  const MhField* fields = MhFields();
  for (int i = 0; i < kMhFieldCount; ++i) {
    const MhField& f = fields[i];
    const std::wstring text = record->GetSubAttribute(f.key);
    switch (f.kind) {
      case MhKind::Integer: manhole.*f.integer = MhTextToInt(text); break;
      case MhKind::Flag: manhole.*f.integer = MhTextToInt(text) != 0 ? 1 : 0; break;
      case MhKind::Number: manhole.*f.number = MhTextToDouble(text); break;
      case MhKind::Text: manhole.*f.text = text; break;
    }
  }
  return true;
}

bool CDwshaftDoc::SortIdsByOrder(IdList& ids, const CObjectManager* store) const {
  std::vector<CIDObject> pairs;
  pairs.reserve(ids.size());
  for (int32_t id : ids) {
    CIDObject pair;
    pair.SetID(id);
    const CPipeObject* record = ManholeRecord(id, store);
    // An id without a record counts as order 0 and so sorts ahead of orders from 1 up.
    pair.SetOrder(record ? MhTextToInt(record->GetSubAttribute(L"order")) : 0);
    pairs.push_back(pair);
  }
  // Stable, so equal orders keep their incoming sequence: ids 7, 8, 9 with orders 2, 1, 2 come out
  // as 8, 7, 9.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const CIDObject& a, const CIDObject& b) { return a.GetOrder() < b.GetOrder(); });
  ids.clear();
  for (const CIDObject& pair : pairs) ids.push_back(pair.GetID());
  return true;
}

bool CDwshaftDoc::GetSortedManholeIds(IdList& ids, const CObjectManager* store) const {
  IdList found;
  if (!StoreOf(store).GetManHoleIdList(found) || found.empty()) return false;
  SortIdsByOrder(found, store);
  // Adds to the end of the caller's list instead of replacing it, so pass an empty list to get
  // these ids alone.
  ids.insert(ids.end(), found.begin(), found.end());
  return true;
}

// False means a bad id, a bad caption or no record. A caption without a field, or one of another
// kind, writes nothing and still returns true. The text is stored as given and the modified flag
// isn't set; both are the caller's part.
bool CDwshaftDoc::WriteValue(int32_t id, uint32_t caption, MhKind kind, const std::wstring& text) {
  if (id < 1 || caption < 1) return false;
  CPipeObject* record = ManholeRecord(id);
  if (!record) return false;
  const MhField* f = MhFieldOfCaption(caption);
  const bool integerKind = kind == MhKind::Integer;
  // An integer write may go to a flag as well, because WriteIntAttribute serves both. The value
  // isn't reduced to 0 or 1 here, which is why the grid does so first.
  if (!f || (integerKind ? (f->kind != MhKind::Integer && f->kind != MhKind::Flag) : f->kind != kind)) return true;
  record->WriteSubAttribute(f->key, text);
  return true;
}

bool CDwshaftDoc::WriteIntAttribute(int32_t id, uint32_t caption, int32_t value) {
  return WriteValue(id, caption, MhKind::Integer, MhIntText(value));
}

bool CDwshaftDoc::WriteTextAttribute(int32_t id, uint32_t caption, const std::wstring& value) {
  return WriteValue(id, caption, MhKind::Text, value);
}

bool CDwshaftDoc::WriteDoubleAttribute(int32_t id, uint32_t caption, double value) {
  return WriteValue(id, caption, MhKind::Number, MhNumberText(value));
}

bool CDwshaftDoc::DeleteManholeRecord(int32_t id) { return m_store->DeleteManHoleObject(id); }

// ---- the duplicate check and the import

bool CDwshaftDoc::CheckDuplicateCode(std::wstring& message) const {
  message.clear();
  int32_t id = 0;
  // A true answer from the store means a code occurs twice, and id then names a manhole having it.
  // Both outcomes return true with a message; false is left for a record that can't be read.
  if (!m_store->CheckManHoleCode(id)) {
    message = LoadShaftString(IDS_DUPLICATE_CHECK_DONE);
    return true;
  }
  CMhManhole manhole;
  if (!ReadManholeRecord(id, manhole)) return false;
  message = FormatShaftTexts(IDS_DUPLICATE_CODE, manhole.GetMhcode());
  return true;
}

bool CDwshaftDoc::ImportManholes(const CObjectManager& source, int32_t rows, IdList& created, std::wstring& message) {
  created.clear();
  message.clear();
  if (!IsManholeCatalogue(&source)) {
    message = FormatShaftTexts(IDS_OTHER_KIND_OF_DATA, m_info.appName, m_info.versionText);
    return false;
  }
  IdList ids;
  if (!source.GetManHoleIdList(ids) || ids.empty()) {
    message = LoadShaftString(IDS_IMPORT_FAILED);
    return false;
  }
  // Sorting by the source's orders first lets the imported manholes keep their relative sequence.
  SortIdsByOrder(ids, &source);
  // Numbering continues after the existing rows: with rows = 5, three imported manholes get orders
  // 6, 7 and 8.
  int32_t order = rows;
  for (int32_t id : ids) {
    CMhManhole manhole;
    // Reading puts the source's id into manhole and creating replaces it with the id in this
    // store, so the id added to created below is the new one. A failure ends the import, with
    // created listing the records made up to then.
    if (!ReadManholeRecord(id, manhole, &source) || !CreateManholeRecord(++order, manhole, true)) {
      message = LoadShaftString(IDS_IMPORT_FAILED);
      return false;
    }
    created.push_back(manhole.GetId());
  }
  return true;
}

}  // namespace dw::shaft
