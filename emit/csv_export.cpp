// The exporter's frame: settings, the export order over webs and kinds, the log and progress,
// the opening of the kinds' files, the value writers of the current layout and the lookups
// that the kinds share.
#include "emit/csv_export.h"

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "emit/export_internal.h"

using dw::emit::CCsvFileError;
using dw::emit::CCsvTextFile;
using dw::emit::FormatMessage1;
using dw::emit::LoadEmitString;
using namespace dw::emit;

namespace {

// Appends one column with its own leading comma, so a line must already hold its record code.
// Without an object the column still takes its place: type 0 gives empty quotes and the others a
// bare comma, which keeps later columns aligned.
void AppendValue(std::wstring& line, const tagSUBATTRIBTAG& column) {
  if (column.object == nullptr) {
    line += column.type == 0 ? L",\"\"" : L",";
    return;
  }
  switch (column.type) {
    case 1:
      line += dw::FormatW(L",%d", column.object->GetSubAttributeInt(column.key, 0));
      return;
    case 2:
      // With decimals 2, a value of 1.5 becomes ",1.50". Negative decimals copy the attribute's
      // own text instead, and a missing or empty one is written as 0.
      if (column.decimals >= 0) {
        line += dw::FormatW(L",%.*f", column.decimals, column.object->GetSubAttributeDouble(column.key, 0.0));
      } else {
        const std::optional<dw::CAttributeValue> value = column.object->FindSubAttribute(column.key);
        line += L',';
        if (value && !value->empty())
          value->AppendTo(line);
        else
          line += L'0';
      }
      return;
    default: {
      const std::optional<dw::CAttributeValue> value = column.object->FindSubAttribute(column.key);
      if (!value || value->empty()) {
        line += L",\"\"";
        return;
      }
      line += L",\"";
      for (std::size_t i = 0; i < value->size(); ++i) {
        const wchar_t c = (*value)[i];
        // A quote inside the text is doubled so that it does not end the field: a"b is written as
        // "a""b".
        if (c == L'"') line += L'"';
        line += c;
      }
      line += L'"';
    }
  }
}

}  // namespace

CCsvExport::CCsvExport() = default;

CCsvExport::~CCsvExport() = default;

// ---- log and progress ---------------------------------------------------------------------

void CCsvExport::SoundBeep() const {
  // The beep falls back to the general message output when the exporter has none of its own,
  // whereas SendMess drops its text in that case.
  if (m_pOutput != nullptr)
    m_pOutput->Beep();
  else
    dw::GetMessageOutput().Beep();
}

// Only beep values 1 and 2 sound, and they sound before the text is shown; 0 is silent.
void CCsvExport::SendMess(const std::wstring& text, int32_t beep) const {
  if (beep == 1 || beep == 2) SoundBeep();
  if (m_pOutput != nullptr) m_pOutput->ShowMessage(text);
}

void CCsvExport::SendMess(uint32_t id, int32_t beep) const {
  // The override must be in place while the string is loaded, so it is held for the whole call.
  CDwemitResourceOverride guard;
  SendMess(LoadEmitString(id), beep);
}

void CCsvExport::InitProgre() {
  CDwemitResourceOverride guard;
  // Releases an earlier progress display before the next is created, so the two do not exist
  // together.
  m_pProgress.reset();
  m_pProgress = dw::GetUserInterface().CreateProgress(LoadEmitString(IDS_PROGRESS_TITLE));
  m_pProgress->SetRange(0, m_nProgreMax);
  // StepProgre shows the position before raising it, so the first step displays 1.
  m_nProgrePos = 1;
}

// Returns false once the display reports that the user no longer wants to continue; ExportOrder
// then treats the export as stopped. Without a display it returns true, so the export runs on.
bool CCsvExport::StepProgre() {
  if (!m_pProgress) return true;
  m_pProgress->SetPos(m_nProgrePos);
  ++m_nProgrePos;
  m_pProgress->PeekAndPump();
  return m_pProgress->IsContinue();
}

// ---- the export order ---------------------------------------------------------------------

int32_t CCsvExport::ExportOrder(CObjectManager& store, bool legacy) {
  CDwemitResourceOverride guard;
  // The passes and lookups below read the store through this pointer. The span index holds bare
  // pointers into a store, so entries left from an earlier export are dropped before anything can
  // look them up.
  m_pStore = &store;
  ClearIndexes();
  SendMess(IDS_EXPORT_START, 0);

  // The range is a fixed share for each web plus one for each of its routes. Two webs of three
  // routes each with m_nCallApp 1 give 2 * 10 + 6 = 26.
  m_nProgreMax = 0;
  for (int32_t webId : m_listWebId) {
    m_nProgreMax += m_nCallApp == 1 ? 10 : 9;
    dw::IdList routes;
    if (store.GetRouteIdList(webId, routes)) m_nProgreMax += static_cast<int32_t>(routes.size());
  }
  InitProgre();
  if (!m_strHxfName.empty()) SendMess(FormatMessage1(LoadEmitString(IDS_PROJECT_FILE), m_strHxfName), 0);
  m_bBatchCreated = false;

  bool stopped = false;
  for (int32_t webId : m_listWebId) {
    if (const CWeb* web = store.GetWebObjectOriginal(webId)) {
      SendMess(L"", 0);
      SendMess(FormatMessage1(LoadEmitString(IDS_WEB_START), web->GetSubAttribute(L"webname")), 0);
    }
    // In write mode 1 all kinds share the web slot's file. It is created empty once per export,
    // before the first pass, because OpenKindFile only appends in this mode.
    if (m_nWriteMode == 1 && !m_bBatchCreated) {
      KindSlot& web = m_slots[kWeb];
      if (web.file.IsOpen() && !CloseKindFile(kWeb)) {
        stopped = true;
        break;
      }
      // A batch file that cannot be made fails the export: reporting success here would
      // leave the caller believing the project was written.
      CCsvTextFile batch;
      bool created = batch.Open(dw::PathFromText(web.fileName), CCsvTextFile::OpenMode::Create, m_staging);
      if (!created) SendMess(batch.OpenFailure(), 0);
      if (created) {
        try {
          // Closed at once, since the passes reopen the file through their own slots. A failed
          // close counts as a failed creation.
          batch.Close();
        } catch (const CCsvFileError& error) {
          SendMess(error.What(), 0);
          created = false;
        }
      }
      if (!created) {
        SendMess(IDS_FILE_OPEN_FAILED, 1);
        stopped = true;
        break;
      }
      m_bBatchCreated = true;
    }
    for (int32_t slot = 0; slot < kSlotCount && !stopped; ++slot) {
      // Leaving the loop here also skips any slot after kVjoint, so a kind needed by other callers
      // has to come before it in the slot order.
      if (slot == kVjoint && m_nCallApp != 1) break;
      if (m_slots[slot].selected && !RunPass(slot, webId, legacy)) stopped = true;
      // An unselected kind advances the progress too, so the bar does not depend on the selection.
      // Slots below kAreaInq take no step here.
      if (!stopped && slot >= kAreaInq && !StepProgre()) stopped = true;
    }
    if (stopped) break;
  }
  // The index is not needed after the passes, and its pointers must not outlive this use of the
  // store.
  ClearIndexes();
  // A pass that stopped left its file closed; a pass that ran to its end closed its own.
  for (int32_t slot = 0; slot < kSlotCount; ++slot) {
    // Closing comes before the commit because a failed close must still turn the export into a
    // stopped one.
    if (m_slots[slot].file.IsOpen() && !CloseKindFile(slot)) stopped = true;
  }
  // The written files take their names only now, all of an export that ended well; a failed or
  // cancelled one leaves every earlier file as it was.
  if (stopped) {
    // Failure of a pass, a close or the progress step all arrive here through the one flag, so
    // nothing staged is committed after any of them.
    m_staging.Discard();
  } else if (std::wstring failure; !m_staging.CommitAll(failure)) {
    SendMess(failure, 0);
    stopped = true;
  }
  if (stopped) {
    SendMess(L"", 0);
    SoundBeep();
    SendMess(IDS_EXPORT_ABORTED, 0);
    return -1;
  }
  SendMess(L"", 0);
  SendMess(IDS_EXPORT_DONE, 0);
  return 0;
}

// Runs one kind for one web. False ends the whole export, not just this kind; a slot without a
// pass counts as done.
bool CCsvExport::RunPass(int32_t slot, int32_t webId, bool legacy) {
  switch (slot) {
    case kWeb: return WebExportWeb(webId, legacy);
    case kAreaInq: return AreaInqExportWeb(webId, legacy);
    case kAreaOutq: return AreaOutqExportWeb(webId, legacy);
    case kFixInq: return FixInqExportWeb(webId, legacy);
    case kMountInq: return MountInqExportWeb(webId, legacy);
    case kOutq: return OutqExportWeb(webId, legacy);
    case kInters: return IntersExportWeb(webId, legacy);
    case kGlchange: return GlchangeExportWeb(webId, legacy);
    case kLateral: return LateralExportWeb(webId, legacy);
    case kBelttx: return BelttxExportWeb(webId, legacy);
    case kSpdxfin: return SpdxfinExportWeb(webId, legacy);
    case kVjoint: return VjointExportWeb(webId, legacy);
    default: return true;
  }
}

// ---- the value writers --------------------------------------------------------------------

std::wstring CCsvExport::CreateCSVStr(const tagSUBATTRIBTAG& column) const {
  std::wstring text;
  AppendValue(text, column);
  return text;
}

std::wstring CCsvExport::GetZeroAttribute(std::wstring text) const { return text.empty() ? std::wstring(L"0") : text; }

// Builds the record without its line end; WriteCSV adds that. Code 12 with an integer 5 and a text
// A gives 12,5,"A". The extra columns are written for callApp 1 only.
std::wstring CCsvExport::CreateCSVRecord(int32_t callApp, uint32_t code, const tagSUBATTRIBTAG* columns, int32_t count,
                                         const tagSUBATTRIBTAG* extra, int32_t extraCount) const {
  std::wstring line;
  line.reserve(dw::emit::detail::kLineRoom);
  line += dw::FormatW(L"%u", code);
  for (int32_t i = 0; i < count; ++i) AppendValue(line, columns[i]);
  if (callApp == 1) {
    for (int32_t i = 0; i < extraCount; ++i) {
      // The angle is stored in radians but exported in degrees, so it cannot go through
      // AppendValue. A missing object gives 0 here rather than an empty column.
      if (extra[i].key == L"ang") {
        const double radians = extra[i].object != nullptr ? extra[i].object->GetSubAttributeDouble(L"ang", 0.0) : 0.0;
        line += dw::FormatW(L",%.f", radians * kRadToDeg);
      } else {
        AppendValue(line, extra[i]);
      }
    }
  }
  return line;
}

bool CCsvExport::WriteCSV(CCsvTextFile& file, int32_t callApp, uint32_t code, const tagSUBATTRIBTAG* columns,
                          int32_t count, const tagSUBATTRIBTAG* extra, int32_t extraCount) const {
  std::wstring line = CreateCSVRecord(callApp, code, columns, count, extra, extraCount);
  line += m_strReturn;
  return Guarded([&] { file.Write(line); });
}

// ---- the kinds' files ---------------------------------------------------------------------

bool CCsvExport::CloseKindFile(int32_t slot) {
  return Guarded([&] { m_slots[slot].file.Close(); });
}

// Readies a slot's file for a pass and announces it. The caller must not write to the slot when
// this returns false, as the failure has already been reported and no file is open.
bool CCsvExport::OpenKindFile(int32_t slot, uint32_t startMessage) {
  KindSlot& kind = m_slots[slot];
  // A slot still open from before is closed first, and a failed close prevents the reopening.
  if (kind.file.IsOpen() && !CloseKindFile(slot)) return false;
  std::wstring name;
  bool opened = false;
  if (m_nWriteMode == 1) {
    name = m_slots[kWeb].fileName;
    opened = kind.file.Open(dw::PathFromText(name), CCsvTextFile::OpenMode::Append, m_staging);
  } else {
    name = kind.fileName;
    // With a file per kind, the first successful open creates it and later webs append to it. A
    // failed open leaves the count alone, so the next attempt would create again.
    opened = kind.file.Open(dw::PathFromText(name),
                            kind.openCount == 0 ? CCsvTextFile::OpenMode::Create : CCsvTextFile::OpenMode::Append,
                            m_staging);
    if (opened) ++kind.openCount;
  }
  if (!opened) {
    SendMess(kind.file.OpenFailure(), 0);
    SendMess(IDS_FILE_OPEN_FAILED, 1);
    return false;
  }
  SendMess(L"", 0);
  SendMess(startMessage, 0);
  SendMess(FormatMessage1(LoadEmitString(IDS_OUTPUT_FILE), name), 0);
  return true;
}

// Lets a pass report its failure and return in one statement. The result of the close is ignored
// because the pass has failed either way.
bool CCsvExport::FailPass(int32_t slot, uint32_t failMessage) {
  CloseKindFile(slot);
  SendMess(failMessage, 1);
  return false;
}

// Writes two lines whose columns must match: captions under code 0, then attribute keys under
// keyCode. It does not use Guarded, so an exception from a write reaches the caller.
void CCsvExport::WriteHeader(CCsvTextFile& file, uint32_t captionId, std::initializer_list<uint32_t> moreCaptions,
                             int32_t areaGroups, uint32_t keyCode, const std::vector<std::wstring_view>& keys,
                             const wchar_t* const* groupKeys, int32_t userAttributes) const {
  std::wstring caption = L"0," + LoadEmitString(captionId);
  // These captions are joined without a comma, so any separator has to be part of the strings
  // themselves.
  for (uint32_t id : moreCaptions) caption += LoadEmitString(id);
  for (int32_t i = 0; i < areaGroups; ++i)
    for (uint32_t id : {IDS_CAP_GROUP_RATIOSET, IDS_CAP_GROUP_AREA, IDS_CAP_GROUP_HOUSER, IDS_CAP_GROUP_HOUSEL})
      caption += L"," + LoadEmitString(id);
  for (int32_t i = 0; i < userAttributes; ++i) caption += L"," + LoadEmitString(IDS_CAP_ATTUSER);
  file.Write(caption + m_strReturn);

  std::wstring keyLine = dw::FormatW(L"%u", keyCode);
  for (std::wstring_view key : keys) {
    keyLine += L',';
    keyLine += key;
  }
  // Key names carry the group number from 1, while the captions above repeat unnumbered. Two
  // groups add eight columns: the four keys ending in 1, then the four ending in 2. groupKeys must
  // therefore hold four entries whenever areaGroups is above zero.
  for (int32_t i = 1; i <= areaGroups; ++i)
    for (int32_t k = 0; k < 4; ++k) keyLine += dw::FormatW(L",%ls%d", groupKeys[k], i);
  for (int32_t i = 1; i <= userAttributes; ++i) keyLine += dw::FormatW(L",auname%d", i);
  file.Write(keyLine + m_strReturn);
}

namespace {
// One empty group: four columns, as many as a real group writes, so padded records stay aligned
// with the header.
constexpr const wchar_t* kGroupFiller = L",0,0.0,0.0,0.0";
}

// Writes exactly m_nAreaNum groups whatever the list holds. With m_nAreaNum 3 and two sets, two
// real groups are followed by one filler; a fourth set would be dropped. A null list gives fillers
// only.
void CCsvExport::AppendGroups(std::wstring& line, const std::vector<const CPipeObject*>* sets,
                              const wchar_t* const* keys) const {
  int32_t written = 0;
  if (sets != nullptr) {
    for (const CPipeObject* set : *sets) {
      if (written >= m_nAreaNum) break;
      // A null entry uses up no group, so the next set moves into its place.
      if (set == nullptr) continue;
      // The first key is written as an integer and the other three as their stored text, with 0
      // for an empty one.
      AppendValue(line, {keys[0], set, 1, -1});
      for (int32_t k = 1; k < 4; ++k) AppendValue(line, {keys[k], set, 2, -1});
      ++written;
    }
  }
  for (; written < m_nAreaNum; ++written) line += kGroupFiller;
}

// The counterpart of AppendGroups for the legacy layout, with the same limit, skipping and
// padding, but writing through a CLegacyLine on the file instead of into a string.
void CCsvExport::WriteLegacyGroups(CCsvTextFile& file, const std::vector<const CPipeObject*>* sets,
                                   const wchar_t* const* keys) const {
  dw::emit::detail::CLegacyLine out(file);
  int32_t written = 0;
  if (sets != nullptr) {
    for (const CPipeObject* set : *sets) {
      if (written >= m_nAreaNum) break;
      if (set == nullptr) continue;
      out.Text(set, keys[0]);
      for (int32_t k = 1; k < 4; ++k) out.Zero(set, keys[k]);
      ++written;
    }
  }
  for (; written < m_nAreaNum; ++written) out.Raw(kGroupFiller);
}

// ---- shared lookups -----------------------------------------------------------------------

void CCsvExport::ClearIndexes() { m_spansByNumber.clear(); }

namespace {

// Collects the records that refer to ownerId as their owner, in the order the reference index
// gives them. The vector holds pointers to the database's records, so it must not be used after
// they are gone.
template <class Kind>
std::vector<const CPipeObject*> OwnedBy(const CObjectDataBase<Kind>& db, int32_t ownerId) {
  std::vector<const CPipeObject*> records;
  for (const dw::CReferenceIndex::Entry& entry : db.RecordsReferencing(dw::kOwner, ownerId)) records.push_back(entry.record);
  return records;
}

}  // namespace

std::vector<const CPipeObject*> CCsvExport::AreaSetsOfSpan(int32_t spanId) const {
  // The store is held as non-const; as_const makes sure the const accessor is chosen, as this
  // lookup only reads. The three lookups below do the same.
  return OwnedBy(std::as_const(*m_pStore).GetAreaSetDb(), spanId);
}

std::vector<const CPipeObject*> CCsvExport::InareasetsOf(int32_t areaInqId) const {
  return OwnedBy(std::as_const(*m_pStore).GetInareasetDb(), areaInqId);
}

std::vector<const CPipeObject*> CCsvExport::OutareasetsOf(int32_t areaOutqId) const {
  return OwnedBy(std::as_const(*m_pStore).GetOutareasetDb(), areaOutqId);
}

std::vector<const CPipeObject*> CCsvExport::AttusersOf(int32_t unitId) const {
  return OwnedBy(std::as_const(*m_pStore).GetAttuserDb(), unitId);
}

// Finds a span by its number within a route. The first request for a route indexes all its spans,
// and later ones answer from that index until ClearIndexes; null means the route has no such
// number.
const CSpan* CCsvExport::GetSpanDat(int32_t routeId, int32_t spanNo) {
  auto [it, inserted] = m_spansByNumber.try_emplace(routeId);
  if (inserted) {
    dw::IdList spanIds;
    // If the list cannot be read, the route keeps an empty index, so later requests return null
    // without trying again.
    if (m_pStore->GetSpanIdList(routeId, spanIds)) {
      for (int32_t id : spanIds) {
        const CSpan* span = m_pStore->GetSpanObjectOriginal(id);
        // The first span of a number in store order answers, as a walk of the list would.
        if (span != nullptr) it->second.try_emplace(span->GetSubAttributeInt(L"spno", 0), span);
      }
    }
  }
  auto found = it->second.find(spanNo);
  return found != it->second.end() ? found->second : nullptr;
}

// Null when the route has no span of that number.
const CNode* CCsvExport::GetUpNodeDat(int32_t routeId, int32_t spanNo) {
  const CSpan* span = GetSpanDat(routeId, spanNo);
  return span != nullptr ? m_pStore->GetNodeObjectOriginal(dw::emit::detail::Id(span->GetUpperNodeId())) : nullptr;
}

// A nonzero spanNo decides and spanId is then ignored; spanId is used only when spanNo is 0. A
// number that is not found gives null and does not fall back to spanId.
const CNode* CCsvExport::UpperNodeBySpan(int32_t routeId, int32_t spanNo, int32_t spanId) {
  const CSpan* span = spanNo != 0 ? GetSpanDat(routeId, spanNo) : m_pStore->GetSpanObjectOriginal(spanId);
  return span != nullptr ? m_pStore->GetNodeObjectOriginal(dw::emit::detail::Id(span->GetUpperNodeId())) : nullptr;
}

// Accepts a null route and passes the null on, so a caller can hand over a lookup result unchecked
// but must test what it gets back.
const CWeb* CCsvExport::WebOfRoute(const CRoute* route) const {
  return route != nullptr ? m_pStore->GetWebObjectOriginal(dw::emit::detail::Id(route->GetWebId())) : nullptr;
}
