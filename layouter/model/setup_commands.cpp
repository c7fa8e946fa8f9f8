// The preview's setup commands without the toolkit: copies for each dialog, written back after OK.
#include "layouter/model/setup_commands.h"

#include <map>
#include <string>
#include <vector>

#include "base/text/format.h"
#include "keeper/store/store_types.h"
#include "layouter/model/format_document.h"
#include "layouter/model/layouter_strings.h"

namespace dw::layouter {

namespace {

// Keeps a process-wide map from command id to dialog factory and carries one command from that map
// to the store. RunSetupCommand looks up the factory, has MakeSetupCopies wrap the records the
// command edits, lets the dialog work on those wrappers, and calls WriteBackSetup once a change is
// reported. A list filled for a command in MakeSetupCopies must be handed over for the same
// command in WriteBackSetup, so the two switches change together. The map is a function-local
// static, built on first use, so a registration made during another unit's static initialisation
// finds it ready.
std::map<int32_t, SetupDialogFactory>& SetupDialogRegistry() {
  static std::map<int32_t, SetupDialogFactory> registry;
  return registry;
}

// Writes into the wrapper's record what the dialog changed: the pairs that differ from those of
// a wrapper read afresh from the record. A wrapper reads a value the record does not store as
// its own built-in one, which is not always the format's default that the drawing takes for
// it (a band's intermediate manholes, its value positions); writing every pair back put those
// into the record, so that a dialog's OK changed bands it never touched.
template <class Wrapper>
void FlushChanges(const Wrapper& wrapper) {
  // A wrapper without a record has nothing to be compared with or written into, so the call does
  // nothing.
  CPipeObject* record = wrapper.object();
  if (!record) return;
  Wrapper stored;
  stored.Copy(record);
  std::vector<CKeyValue> now, before;
  wrapper.GetSubAttrib(now);
  stored.GetSubAttrib(before);
  // The fresh reading by key; emplace keeps the first pair if a key comes twice.
  std::map<std::wstring, std::wstring> read;
  for (const CKeyValue& pair : before) read.emplace(pair.GetKeyRef(), pair.GetValueRef());
  std::vector<CKeyValue> changed;
  for (const CKeyValue& pair : now) {
    const auto it = read.find(pair.GetKeyRef());
    // If the record lacks a key and the wrapper's built-in value is 5, both readings give 5 and
    // the pair is left out; edited to 7, it differs and is stored. A key only the edited wrapper
    // gives counts as changed too. A key only the fresh reading gives is not looked at, so nothing
    // is removed here.
    if (it == read.end() || it->second != pair.GetValueRef()) changed.push_back(pair);
  }
  // An unedited wrapper ends with an empty list and its record is not touched.
  if (!changed.empty()) record->AddSubAttribute(changed);
}

// A list of wrappers of every stored record of a kind, in store order.
template <class Wrapper, class GetIds, class GetRecord>
void CopyRecordList(std::vector<std::unique_ptr<Wrapper>>& list, GetIds getIds, GetRecord getRecord) {
  list.clear();
  IdList ids;
  getIds(ids);
  for (int32_t id : ids) {
    // An id whose record cannot be fetched is skipped, so the list can be shorter than the ids.
    if (auto* record = getRecord(id)) list.push_back(std::make_unique<Wrapper>(record));
  }
}

// Two facts about a wrapper choose the action: a nonzero id stands for a stored record, and the
// logical-delete mark for a row removed in the copies. Creates and deletes go through callbacks
// because each record kind has its own store functions. The counts are added to what is already
// there, so several lists can share one WriteBackCounts, as the general command's two lists do.
template <class Wrapper, class Create, class Delete>
void WriteBackRecordList(std::vector<std::unique_ptr<Wrapper>>& list, Create create, Delete remove,
                         const wchar_t* kind, WriteBackCounts& counts,
                         const std::function<void(const std::wstring&)>& report) {
  for (const std::unique_ptr<Wrapper>& wrapper : list) {
    const bool deleted = wrapper->IsLogicalDelete();
    if (wrapper->id() != 0) {
      if (deleted) {
        if (remove(wrapper->id())) {
          ++counts.deleted;
        } else {
          ++counts.refused;
          if (report) report(FormatLayouterStrings(IDS_STORE_REFUSED_DELETE, {kind, FormatW(L"%d", wrapper->id())}));
        }
      } else {
        FlushChanges(*wrapper);
        // Counts the wrappers handed to FlushChanges, whether or not a pair differed.
        ++counts.flushed;
      }
    } else if (!deleted) {
      KeyValueArray pairs;
      // A new wrapper has no record to compare with, so all its pairs go to the store, unedited
      // ones included.
      wrapper->GetSubAttrib(pairs);
      int32_t newId = 0;
      if (create(pairs, &newId)) {
        ++counts.created;
      } else {
        ++counts.refused;
        if (report) report(FormatLayouterString(IDS_STORE_REFUSED_CREATE, std::wstring(kind)));
      }
    }
  }
}

// Asked by both MakeSetupCopies and WriteBackSetup, so that a format is written back only for a
// command that was given one. The pen and range-value commands work on their lists alone; any
// other number passes, so a new command gets the format copy unless it is excluded here.
bool GivesFormat(int32_t command) { return command != ID_VERTICAL_PEN && command != ID_VERTICAL_DLUPPERBAND; }

}  // namespace

// A second registration for the same command replaces the first.
void RegisterSetupDialog(int32_t command, SetupDialogFactory factory) {
  SetupDialogRegistry()[command] = std::move(factory);
}

void UnregisterSetupDialog(int32_t command) { SetupDialogRegistry().erase(command); }

// An entry holding an empty std::function counts as unavailable; RunSetupCommand makes the same
// test, since calling an empty one throws.
bool IsSetupCommandAvailable(int32_t command) {
  const auto it = SetupDialogRegistry().find(command);
  return it != SetupDialogRegistry().end() && it->second;
}

const std::vector<int32_t>& SetupCommands() {
  static const std::vector<int32_t> commands = {
      ID_VERTICAL_PAPER, ID_VERTICAL_FONT,        ID_VERTICAL_PEN, ID_VERTICAL_GENERAL, ID_VERTICAL_ALTITUDE,
      ID_VERTICAL_DLUPPERBAND, ID_VERTICAL_DL, ID_VERTICAL_BANDS, ID_VERTICAL_LEADER};
  return commands;
}

SetupCopies MakeSetupCopies(CFormatDocument& doc, int32_t command) {
  SetupCopies copies;
  copies.store = &doc;
  if (GivesFormat(command)) {
    IdList ids;
    doc.GetDrawformdatIdList(ids);
    // Only the first format record is edited. Without one, or when its lookup gives null,
    // hasFormat stays false and WriteBackSetup passes over the format.
    if (!ids.empty()) {
      if (CDrawformdat* record = doc.GetDrawformdatObjectOriginal(ids.front())) {
        copies.format = CHxDrawFormdat(record);
        copies.hasFormat = true;
      }
    }
  }
  switch (command) {
    case ID_VERTICAL_FONT:
      CopyRecordList(copies.fonts, [&](IdList& ids) { doc.GetDrawfontdatIdList(ids); },
                     [&](int32_t id) { return doc.GetDrawfontdatObjectOriginal(id); });
      break;
    case ID_VERTICAL_PEN:
      CopyRecordList(copies.pens, [&](IdList& ids) { doc.GetDrawpendatIdList(ids); },
                     [&](int32_t id) { return doc.GetDrawpendatObjectOriginal(id); });
      copies.penDefaults = doc.PenDefaults();
      break;
    case ID_VERTICAL_GENERAL:
      CopyRecordList(copies.insertedDxf, [&](IdList& ids) { doc.GetDrawindxfdatIdList(ids); },
                     [&](int32_t id) { return doc.GetDrawindxfdatObjectOriginal(id); });
      CopyRecordList(copies.insertedTexts, [&](IdList& ids) { doc.GetDrawintextdatIdList(ids); },
                     [&](int32_t id) { return doc.GetDrawintextdatObjectOriginal(id); });
      copies.insertedDxfDefaults = doc.InsertedDxfDefaults();
      copies.insertedTextDefaults = doc.InsertedTextDefaults();
      break;
    case ID_VERTICAL_DLUPPERBAND:
      CopyRecordList(copies.rangeValues, [&](IdList& ids) { doc.GetDrawsecinfodatIdList(ids, false); },
                     [&](int32_t id) { return doc.GetDrawsecinfodatObjectOriginal(id); });
      copies.rangeValueDefaults = doc.RangeValueDefaults();
      break;
    case ID_VERTICAL_BANDS:
      CopyRecordList(copies.bands, [&](IdList& ids) { doc.GetDrawbeltdatIdList(ids, false); },
                     [&](int32_t id) { return doc.GetDrawbeltdatObjectOriginal(id); });
      copies.formatDefaults = doc.FormatDefaults();
      copies.bandDefaults = doc.BandDefaults();
      break;
    case ID_VERTICAL_LEADER: {
      copies.formatDefaults = doc.FormatDefaults();
      // The defaults go in first, so the copy is initialised even when the document has no font of
      // kind 10.
      copies.leaderFont.Initialize(doc.FontDefaults());
      IdList ids;
      doc.GetDrawfontdatIdList(ids);
      // The first font of kind 10 in the id list wins; the break inside ends this loop, not the
      // switch.
      for (int32_t id : ids) {
        CDrawfontdat* font = doc.GetDrawfontdatObjectOriginal(id);
        if (font && font->GetDfttype() == 10) {
          copies.leaderFont = CHxDrawfontdat(font);
          break;
        }
      }
      break;
    }
    default:
      break;
  }
  return copies;
}

WriteBackCounts WriteBackSetup(CFormatDocument& doc, int32_t command, SetupCopies& copies,
                               const std::function<void(const std::wstring&)>& report) {
  WriteBackCounts counts;
  if (copies.hasFormat && GivesFormat(command)) {
    FlushChanges(copies.format);
    ++counts.flushed;
  }
  switch (command) {
    case ID_VERTICAL_FONT:
      WriteBackRecordList(
          copies.fonts, [&](const KeyValueArray& p, int32_t* id) { return doc.CreateDrawfontdat(p, id); },
          [&](int32_t id) { return doc.DeleteDrawfontdatObject(id); }, L"drawfontdat", counts, report);
      break;
    case ID_VERTICAL_PEN:
      WriteBackRecordList(
          copies.pens, [&](const KeyValueArray& p, int32_t* id) { return doc.CreateDrawpendat(p, id); },
          [&](int32_t id) { return doc.DeleteDrawpendatObject(id); }, L"drawpendat", counts, report);
      break;
    case ID_VERTICAL_GENERAL:
      WriteBackRecordList(
          copies.insertedDxf, [&](const KeyValueArray& p, int32_t* id) { return doc.CreateDrawindxfdat(p, id); },
          [&](int32_t id) { return doc.DeleteDrawindxfdatObject(id); }, L"drawindxfdat", counts, report);
      WriteBackRecordList(
          copies.insertedTexts, [&](const KeyValueArray& p, int32_t* id) { return doc.CreateDrawintextdat(p, id); },
          [&](int32_t id) { return doc.DeleteDrawintextdatObject(id); }, L"drawintextdat", counts, report);
      break;
    case ID_VERTICAL_DLUPPERBAND:
      WriteBackRecordList(
          copies.rangeValues, [&](const KeyValueArray& p, int32_t* id) { return doc.CreateDrawsecinfodat(p, id); },
          [&](int32_t id) { return doc.DeleteDrawsecinfodatObject(id); }, L"drawsecinfodat", counts, report);
      break;
    case ID_VERTICAL_BANDS:
      WriteBackRecordList(
          copies.bands, [&](const KeyValueArray& p, int32_t* id) { return doc.CreateDrawbeltdat(p, id); },
          [&](int32_t id) { return doc.DeleteDrawbeltdatObject(id); }, L"drawbeltdat", counts, report);
      break;
    // Commands without a list, such as paper, altitude and leader, end here: their format copy was
    // already flushed above.
    default:
      break;
  }
  // Set whatever the counts say, so the decision that there is nothing to write has to fall before
  // this call, as it does in RunSetupCommand.
  doc.SetModifiedFlag(true);
  return counts;
}

bool RunSetupCommand(CFormatDocument& doc, int32_t command, const std::function<void(const std::wstring&)>& report) {
  const auto it = SetupDialogRegistry().find(command);
  if (it == SetupDialogRegistry().end() || !it->second) return false;
  SetupCopies copies = MakeSetupCopies(doc, command);
  // The paper dialog reports no edited flag: its result is compared with the copy it was given.
  const CHxDrawFormdat given = copies.format;
  std::unique_ptr<ISetupDialog> dialog = it->second();
  // A factory that gives no dialog is treated like Cancel: the copies are dropped without a
  // write-back.
  if (!dialog || !dialog->Run(copies)) return false;
  const bool changed = command == ID_VERTICAL_PAPER ? copies.format != given : dialog->IsEdit();
  if (!changed) return false;
  // The counts are not used here, so refusals reach the caller only through the report sink, and
  // the result is true even when some occurred.
  WriteBackSetup(doc, command, copies, report);
  return true;
}

}  // namespace dw::layouter
