// The importer's frame: log, progress, the record lists, the entry and the loop of a kind.
#include "intake/csv_import.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"

using namespace dw::intake;

CCsvImport::CCsvImport() = default;

CCsvImport::~CCsvImport() = default;

// ---- log and progress ---------------------------------------------------------------------

void CCsvImport::SoundBeep() const {
  // Without an output of its own the importer still beeps through the shared one, whereas SendMess
  // drops its text.
  if (m_pOutput != nullptr)
    m_pOutput->Beep();
  else
    dw::GetMessageOutput().Beep();
}

void CCsvImport::SendMess(const std::wstring& text, int32_t beep) const {
  // Values 1 and 2 sound the same beep; any other value is silent.
  if (beep == 1 || beep == 2) SoundBeep();
  if (m_pOutput != nullptr) m_pOutput->ShowMessage(text);
}

void CCsvImport::SendMess(uint32_t id, int32_t beep) const {
  CDwintakeResourceOverride guard;
  SendMess(LoadIntakeString(id), beep);
}

void CCsvImport::SendImportDone() const {
  CDwintakeResourceOverride guard;
  // Short lines are counted among the taken ones as well: 10 taken, 0 not taken and 3 short means
  // that 3 of the 10 were short, and the last message is chosen.
  if (m_linesNotTaken == 0 && m_linesShort == 0)
    SendMess(IDS_IMPORT_DONE, 0);
  else if (m_linesShort == 0)
    SendMess(FormatMessage2(LoadIntakeString(IDS_IMPORT_DONE_NOT_ALL), IntText(m_linesNotTaken)), 1);
  else
    SendMess(FormatMarkers(LoadIntakeString(IDS_IMPORT_DONE_PART),
                           {IntText(m_linesTaken), IntText(m_linesNotTaken), IntText(m_linesShort)}),
             1);
}

// ---- what a run took ----------------------------------------------------------------------

void CCsvImport::NoteFileFault(const std::wstring& fileName, int32_t code, bool keyFound) {
  // Kinds that read the same file share one note, so a file is reported once with the codes of all
  // of them.
  FileFaultNote& note = m_fileFaults[fileName];
  FileFault fault = keyFound ? FileFault::NoDataLine : FileFault::NoKeyLine;
  std::size_t nulLine = 0;
  // A cause that lies in the whole file outranks a missing key or data line. The file must still
  // be open here, which is why RunKind calls this before Close.
  if (m_file.IsOpen() && m_file.ByteCount() == 0) {
    fault = FileFault::Empty;
  } else if (m_file.IsOpen() && (nulLine = m_file.FirstLineWithNul()) != 0) {
    fault = FileFault::NulBytes;
  }
  // The order of the FileFault values decides: a higher fault replaces the noted one and starts
  // the code list afresh, an equal one adds its code once, and a lower one adds no code.
  if (fault > note.fault) {
    note.fault = fault;
    note.line = nulLine;
    note.codes.clear();
  }
  note.lines = m_file.LineCount();
  if (fault == note.fault && std::find(note.codes.begin(), note.codes.end(), code) == note.codes.end())
    note.codes.push_back(code);
}

bool CCsvImport::RefusedAsEmpty() {
  // One taken line or one record in any list is enough to let the run go on to its commit.
  if (m_linesTaken != 0 || !m_newObjs.Empty() || !m_delObjs.Empty() || !m_chObjs.Empty()) return false;
  CDwintakeResourceOverride guard;
  SendMess(L"", 0);
  if (m_bUpdateOnly && !m_websNotFound.empty()) {
    // An update-only import of webs the project lacks: said before anything is written.
    std::wstring names;
    // At most five names are listed: with seven webs, five names are followed by ", ... (7 in
    // all)".
    for (std::size_t i = 0; i < m_websNotFound.size() && i < 5; ++i) names += (i ? L", " : L"") + m_websNotFound[i];
    if (m_websNotFound.size() > 5) names += dw::FormatW(L", ... (%zu in all)", m_websNotFound.size());
    SendMess(FormatMessage2(LoadIntakeString(IDS_UPDATE_ONLY_NO_WEB), names), 1);
    return true;
  }
  bool said = false;
  for (const auto& [file, note] : m_fileFaults) {
    std::wstring codes;
    for (int32_t code : note.codes) codes += (codes.empty() ? L"" : L" / ") + IntText(code);
    switch (note.fault) {
      case FileFault::Empty:
        SendMess(FormatMarkers(LoadIntakeString(IDS_FILE_EMPTY), {file}), 1);
        break;
      case FileFault::NulBytes:
        SendMess(FormatMarkers(LoadIntakeString(IDS_FILE_NUL), {file, IntText(static_cast<int32_t>(note.line))}), 1);
        break;
      case FileFault::NoDataLine:
        SendMess(FormatMarkers(LoadIntakeString(IDS_FILE_NO_DATA), {file, codes}), 1);
        break;
      case FileFault::NoKeyLine:
        SendMess(FormatMarkers(LoadIntakeString(IDS_FILE_NO_KEY),
                               {file, codes, IntText(static_cast<int32_t>(note.lines))}),
                 1);
        break;
      case FileFault::None:
        continue;
    }
    said = true;
  }
  // The general message also follows the file reasons when lines were refused, since those reasons
  // do not account for such lines.
  if (!said || m_linesNotTaken != 0) SendMess(FormatMessage2(LoadIntakeString(IDS_NOTHING_TAKEN), IntText(m_linesNotTaken)), 1);
  return true;
}

void CCsvImport::LineNotTaken() {
  CDwintakeResourceOverride guard;
  // RunKind compares this count before and after a line's handler, so a call in between keeps the
  // line out of the taken ones.
  ++m_linesNotTaken;
  SendMess(FormatMessage2(LoadIntakeString(IDS_LINE_NOT_TAKEN), m_kindFileName,
                          IntText(static_cast<int32_t>(m_recordLine))),
           0);
}

// The bar counts the import's steps in hundredths, so that the lines of the web kind, most of a
// large import's time, move it between the steps.
constexpr int32_t kProgressParts = 100;

void CCsvImport::InitProgre() {
  CDwintakeResourceOverride guard;
  // The old progress is released first; the assignment alone would create the new one while the
  // old still existed.
  m_pProgress.reset();
  m_pProgress = dw::GetUserInterface().CreateProgress(LoadIntakeString(IDS_PROGRESS_TITLE));
  // With 14 steps the range is 0 to 1400, and the bar starts at 100.
  m_pProgress->SetRange(0, m_nProgreMax * kProgressParts);
  m_nProgrePos = 1;
  m_pProgress->SetPos(m_nProgrePos * kProgressParts);
}

bool CCsvImport::StepProgre() {
  // A run without a progress cannot be cancelled here and simply goes on. Otherwise false means
  // that the user has stopped it, which ImportCSV turns into a rollback.
  if (!m_pProgress) return true;
  ++m_nProgrePos;
  m_pProgress->SetPos(std::min(m_nProgrePos, m_nProgreMax) * kProgressParts);
  m_pProgress->PeekAndPump();
  return m_pProgress->IsContinue();
}

void CCsvImport::ShowLineProgress(std::size_t done, std::size_t lines) {
  if (!m_pProgress || lines == 0) return;
  // About a hundred times over the kind's lines: the bar within the step it is at; and at least
  // every twentieth of a second, so that a slow stretch of lines never keeps the window from
  // answering.
  const std::size_t every = std::max<std::size_t>(lines / kProgressParts, 1);
  constexpr auto kPumpTime = std::chrono::milliseconds(50);
  const auto now = std::chrono::steady_clock::now();
  // Either condition lets the call through. With 5000 lines every 50th is shown, and a line
  // between them is shown once 50 ms have passed.
  if (done % every != 0 && now - m_lastPump < kPumpTime) return;
  m_lastPump = now;
  const auto part = static_cast<int32_t>(std::min<std::size_t>(done * kProgressParts / lines, kProgressParts - 1));
  m_pProgress->SetPos(std::min(m_nProgrePos, m_nProgreMax) * kProgressParts + part);
  m_pProgress->PeekAndPump();
}

void CCsvImport::KeepAnswering() {
  if (!m_pProgress) return;
  const auto now = std::chrono::steady_clock::now();
  // The time is shared with ShowLineProgress, so calls that alternate between the two do not pump
  // twice as often. The bar stays where it is.
  if (now - m_lastPump < std::chrono::milliseconds(50)) return;
  m_lastPump = now;
  m_pProgress->PeekAndPump();
}

void CCsvImport::EndProgress() {
  if (m_pProgress) m_pProgress->SetPos(m_nProgreMax * kProgressParts);
}

// ---- the run's transaction ------------------------------------------------------------------

void CCsvImport::BeginRun() {
  // The lists are emptied before the transaction opens, so they describe this run alone.
  m_newObjs = {};
  m_delObjs = {};
  m_chObjs = {};
  m_pStore->BeginTransaction();
  m_runOpen = true;
}

void CCsvImport::CommitRun() {
  if (!m_runOpen) return;
  // The flag drops before the store is called, so a second commit or an abort of the same run does
  // nothing.
  m_runOpen = false;
  m_pStore->CommitTransaction();
}

void CCsvImport::AbortRun() {
  if (!m_runOpen) return;
  m_runOpen = false;
  m_pStore->AbortTransaction();
  // The records they name are gone again, or back as they were.
  m_newObjs = {};
  m_delObjs = {};
  m_chObjs = {};
  // What was gathered while the aborted run was open is dropped as well, so that none of it
  // carries over into a later import.
  m_handledIds.clear();
  m_network.Reset();
  m_routeCounts.clear();
  m_ratioSets.clear();
  SendMess(IDS_IMPORT_ROLLED_BACK, 0);
}

// ---- the range check of a data line -------------------------------------------------------

bool CCsvImport::LineValuesInRange(const std::wstring& fileName) {
  // The list of numeric columns is worked out once per key line and reused for the data lines
  // under it. Columns that none of the three tests knows are left out and so go unchecked.
  if (m_rangedKeyLine != m_keyLine) {
    m_rangedColumns.clear();
    for (std::size_t i = 0; i < m_arrayKey.size(); ++i) {
      // The columns keep a pointer to this range after the call returns, so it has to be static.
      static constexpr dw::ValueRange kAnyNumber{-HUGE_VAL, HUGE_VAL};
      if (const dw::ValueRange* range = dw::StoredNumberRange(m_arrayKey[i]))
        m_rangedColumns.push_back({i, range});
      else if (IsUnrangedRealColumn(m_arrayKey[i]))
        m_rangedColumns.push_back({i, &kAnyNumber});
      else if (IsWholeNumberColumn(m_arrayKey[i]))
        m_rangedColumns.push_back({i, nullptr});
    }
    m_rangedKeyLine = m_keyLine;
  }
  for (const RangedColumn& column : m_rangedColumns) {
    // Columns are stored in ascending position, so the first one beyond the data ends the check;
    // the missing fields of a short line are not faulted here.
    if (column.position >= m_arrayData.size()) break;
    std::wstring& text = m_arrayData[column.position];
    // An empty field counts as no value and passes in a column of any kind.
    if (text.empty()) continue;
    PlainDecimal plain;
    double value = 0.0;
    // The common case is settled without the stricter reader. In a whole-number column "12" passes
    // here, while "12.5" has decimals and is left to ReadFileNumber.
    if (ReadPlainDecimal(text, plain) && (column.range != nullptr || plain.decimals == 0)) {
      value = PlainDecimalValue(plain);
    } else {
      // The whole field is the number or the line is refused: "4x5.0" is no 4, "1e3" no 1. A
      // full-width number is read as what it is, and the line goes on with its plain form.
      std::wstring typed;
      if (!ReadFileNumber(text, column.range == nullptr, typed)) {
        CDwintakeResourceOverride guard;
        SendMess(FormatMarkers(LoadIntakeString(IDS_NOT_A_NUMBER),
                               {fileName, IntText(static_cast<int32_t>(m_recordLine)),
                                IntText(static_cast<int32_t>(column.position + 1)), m_arrayKey[column.position], text}),
                 1);
        return false;
      }
      // `text` refers to the field in m_arrayData, so the handler that runs after this check reads
      // the rewritten value.
      text = std::move(typed);
      value = dw::WcstodC(text.c_str(), nullptr);
    }
    if (column.range == nullptr || column.range->Holds(value)) continue;
    CDwintakeResourceOverride guard;
    // Columns are told to the user counted from 1: position 0 is reported as column 1.
    SendMess(FormatMarkers(LoadIntakeString(IDS_OUT_OF_RANGE),
                           {fileName, IntText(static_cast<int32_t>(m_recordLine)),
                            IntText(static_cast<int32_t>(column.position + 1)), m_arrayKey[column.position], text,
                            dw::RangeBoundText(column.range->least), dw::RangeBoundText(column.range->most)}),
             1);
    return false;
  }
  return true;
}

bool CCsvImport::NoteShortLine(const std::wstring& fileName) const {
  // This reports and changes no count. The line still goes to its handler, and RunKind counts it
  // as short once it has been taken.
  if (m_recordFields >= m_arrayKey.size()) return false;
  CDwintakeResourceOverride guard;
  SendMess(FormatMarkers(LoadIntakeString(IDS_SHORT_LINE),
                         {fileName, IntText(static_cast<int32_t>(m_recordLine)), IntText(static_cast<int32_t>(m_recordFields)),
                          IntText(static_cast<int32_t>(m_arrayKey.size()))}),
           1);
  return true;
}

bool CCsvImport::CutAtTheEnd(const std::wstring& fileName, std::size_t fields) {
  // All three conditions must hold: too few fields, a file that ends inside a line, and no line
  // left to read. In a file of 10 lines with the position at 7, a short line is therefore left to
  // NoteShortLine, and a complete last line is not cut either.
  if (m_recordFields >= fields || !m_file.EndsInsideLine() || m_file.Position() < m_file.LineCount()) return false;
  CDwintakeResourceOverride guard;
  ++m_linesNotTaken;
  SendMess(FormatMarkers(LoadIntakeString(IDS_CUT_LINE),
                         {fileName, IntText(static_cast<int32_t>(m_recordLine)), IntText(static_cast<int32_t>(m_recordFields)),
                          IntText(static_cast<int32_t>(fields))}),
           1);
  return true;
}

// ---- the record lists ---------------------------------------------------------------------

void CCsvImport::AddNewObj(int32_t id) { m_newObjs.Add(id); }

void CCsvImport::AddChObj(int32_t id) {
  // A record made in this run stays in the new list alone, however often it is changed afterwards.
  if (m_newObjs.Contains(id)) return;
  m_chObjs.Add(id);
}

void CCsvImport::AddDelObj(int32_t id) {
  // A record made and deleted in the same run ends up in no list. One that existed before moves
  // from the changed list to the deleted one, so an id is not reported as both.
  if (m_newObjs.Remove(id)) return;
  m_chObjs.Remove(id);
  m_delObjs.Add(id);
}

namespace {
void CopyIds(const CIdOrderList& from, dw::IdList& to) {
  // The caller's list is replaced, not added to.
  to.clear();
  from.AppendTo(to);
}
}  // namespace

void CCsvImport::GetNewObj(dw::IdList& ids) const { CopyIds(m_newObjs, ids); }
void CCsvImport::GetDelObj(dw::IdList& ids) const { CopyIds(m_delObjs, ids); }
void CCsvImport::GetChObj(dw::IdList& ids) const { CopyIds(m_chObjs, ids); }

// ---- the entry ----------------------------------------------------------------------------

int32_t CCsvImport::ImportCSV(CObjectManager& store, bool legacy) {
  CDwintakeResourceOverride guard;
  m_pStore = &store;
  // This refusal comes before BeginRun, so there is no transaction to roll back and the record
  // lists of the last run stay as they were.
  if (store.GetProfileObject().GetIntention() >= kIntentionRefused) {
    SendMess(IDS_IMPORT_ABORTED, 1);
    return -1;
  }
  BeginRun();
  SendMess(IDS_IMPORT_START, 0);
  // The kinds are often read from one file: it is read and decoded once for the whole run.
  struct KeptLines {
    dw::intake::CCsvLineFile& file;
    // The destructor switches the keeping of lines off again on each way out of the import, early
    // returns and exceptions included.
    explicit KeptLines(dw::intake::CCsvLineFile& f) : file(f) { file.KeepLines(true); }
    ~KeptLines() { file.KeepLines(false); }
  } keptLines(m_file);
  m_network.Reset();
  m_ratioSets.clear();
  m_linesNotTaken = 0;
  m_linesTaken = 0;
  m_linesShort = 0;
  m_fileFaults.clear();
  m_websNotFound.clear();
  m_bLegacyLayout = legacy;
  // The fifteenth step belongs to kVjoint, which runs when m_nCallApp is 1.
  m_nProgreMax = m_nCallApp == 1 ? 15 : 14;
  InitProgre();
  if (!m_strHxfName.empty()) SendMess(FormatMessage2(LoadIntakeString(IDS_PROJECT_FILE), m_strHxfName), 0);

  bool ok = true;
  bool cancelled = false;
  for (int32_t slot = kWeb; slot < kSlotCount && ok; ++slot) {
    // This ends the loop instead of skipping one slot, so a kind placed after kVjoint would depend
    // on m_nCallApp too.
    if (slot == kVjoint && m_nCallApp != 1) break;
    if (m_slots[slot].import) ok = RunSlot(slot, legacy);
    // The web kind advances the progress itself; every later kind advances it once, run or not.
    if (ok && slot >= kAreaInq && !StepProgre()) ok = false, cancelled = true;
  }
  // A run that took nothing is refused with the reason of each file, before anything is written.
  if (ok && RefusedAsEmpty()) ok = false;
  if (!ok) {
    m_file.Close();
    SendMess(L"", 0);
    // A Cancel is no error: the log says which of the two stopped the import.
    SendMess(cancelled ? IDS_IMPORT_CANCELLED : IDS_IMPORT_ABORTED, 1);
    // The rollback logs its own message, so it comes after the line that names the cause.
    AbortRun();
    return -1;
  }
  // Runs before the commit, so that the area sets it deletes belong to the same transaction and
  // appear in the deleted list.
  areaInspection();
  CommitRun();
  EndProgress();
  SendMess(L"", 0);
  SendImportDone();
  return 0;
}

bool CCsvImport::RunSlot(int32_t slot, bool legacy) {
  switch (slot) {
    case kWeb:
      return WebImport(legacy);
    case kAreaInq:
      return AreaInqImport(legacy);
    case kAreaOutq:
      return AreaOutqImport(legacy);
    case kFixInq:
      return FixInqImport(legacy);
    case kMountInq:
      return MountInqImport(legacy);
    case kOutq:
      return OutqImport(legacy);
    case kInters:
      return IntersImport(legacy);
    case kGlchange:
      return GlchangeImport(legacy);
    case kLateral:
      return LateralImport(legacy);
    case kBelttx:
      return BelttxImport(legacy);
    case kSpdxfin:
      return SpdxfinImport(legacy);
    case kVjoint:
      return VjointImport(legacy);
    default:
      // A slot without a case here fails, which aborts the whole import and rolls it back.
      return false;
  }
}

// ---- the loop of a kind -------------------------------------------------------------------

bool CCsvImport::RunKind(int32_t slot, int32_t keyCode, int32_t dataCode, uint32_t startMessage, bool legacy,
                         const LineHandler& handle, const DeleteStep& deleteStep) {
  // The result says whether the import may go on, not whether the kind found data: false rolls
  // back every kind of the run, while a missing key or a wrong field count ends just this kind
  // with true.
  CDwintakeResourceOverride guard;
  m_file.Close();
  const std::wstring& name = m_slots[slot].fileName;
  // Kept in a member because LineNotTaken names the file without being handed it.
  m_kindFileName = name;
  std::wstring error;
  if (!m_file.Open(dw::PathFromText(name), error)) {
    SendMess(error, 0);
    return false;
  }
  SendMess(L"", 0);
  SendMess(startMessage, 0);
  SendMess(FormatMessage2(LoadIntakeString(IDS_LOADING_FILE), name), 0);

  if (GetKeyData(keyCode) <= 0) {
    // A file without the key is no error by itself. The note is used by RefusedAsEmpty if the
    // whole run takes nothing.
    NoteFileFault(name, keyCode, false);
    m_file.Close();
    SendMess(IDS_NO_KEY, 0);
    return true;
  }
  try {
    // The key search has moved the reader, so the data loop starts from the top of the file again.
    m_file.Rewind();
  } catch (const CCsvReadError& failure) {
    ReportReadError(failure);
    m_file.Close();
    return false;
  }
  // Handled ids count per kind: a record met by an earlier kind is new to this one.
  m_handledIds.clear();
  m_network.Reset();  // an earlier kind may have reshaped the network

  for (std::size_t lines = 0;; ++lines) {
    const int32_t read = legacy ? ReadCsvData(dataCode) : ReadCsvData2(dataCode);
    switch (read) {
      case -1:
        m_file.Close();
        return false;
      case 0:
        // The line is not taken, nor the rest of the file.
        ++m_linesNotTaken;
        m_file.Close();
        SendMess(IDS_KEY_COUNT, 1);
        return true;
      case 2:
        // The end on the very first read means that the key was there but no data line followed
        // it.
        if (lines == 0) NoteFileFault(name, dataCode, true);
        m_file.Close();
        // Deleting waits until the file has been read to its end. A file given up in case 0
        // returns earlier and deletes nothing through this step.
        if (m_slots[slot].remove && deleteStep) return deleteStep();
        return true;
      default: {
        // A cut line has been counted as not taken by the call itself, so it skips both the
        // handler and the counts below. The break leaves the switch, and the loop reads on.
        if (CutAtTheEnd(name, m_arrayKey.size())) break;
        const bool isShort = NoteShortLine(name);
        // Taken after the cut check, so that what changes from here on comes from this line's own
        // handling.
        const int32_t notTaken = m_linesNotTaken;
        // The range check goes first because it may rewrite fields that the handler reads. A false
        // from either one ends the import.
        if (!LineValuesInRange(name) || !handle()) {
          m_file.Close();
          return false;
        }
        if (m_linesNotTaken == notTaken) {
          ++m_linesTaken;
          if (isShort) ++m_linesShort;
        }
        break;
      }
    }
  }
}

void CCsvImport::areaInspection() {
  if (m_pStore == nullptr) return;
  // The store's own walk of its area sets: a list of them made first cost a node for each of
  // the two hundred thousand sets of a large web.
  std::vector<int32_t> orphans;
  // The ids are collected first and deleted afterwards, since deleting during the walk would
  // change the container being walked.
  for (const CAreaSet* set : m_pStore->GetAreaSetDb())
    if (m_pStore->GetSpanObjectOriginal(set->GetSpanId()) == nullptr) orphans.push_back(ObjectIdOf(*set));
  for (int32_t id : orphans)
    if (m_pStore->DeleteAreaSetObject(id)) AddDelObj(id);
}
