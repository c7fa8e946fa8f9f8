// CCsvOut: the catalogue records (pipe-class size rows of the five section shapes, manhole,
// inlet-box and vacuum inlet-box types, coefficient sets).
#include "flowtable/csvout/csv_out.h"
#include "keeper/store/object_manager.h"

using dw::flowtable::csv::CCsvLine;

namespace {

// Fields 5 to 37 of a size-row line by shape; null stands for the constant "0.0" of a column
// the shape does not have.
constexpr int kRowFields = 33;
// The entry at index i fills field i + 5 of the line, because the record code, the section type,
// sename and seattib take fields 1 to 4. Index 11, the thickness, is therefore field 16 in all
// five tables. A column can only be added, moved or dropped in every table at once, together with
// kRowFields. A table with too few names still compiles: the language fills its end with null, and
// those columns would read 0.0.
const wchar_t* const kPipeFields[kRowFields] = {
    L"pesectionkey", L"pename", L"pedia", L"pedia2", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    L"pethick", nullptr, L"pebase", L"penv", nullptr, nullptr, L"perate", L"pevacminq", L"pewamng", L"pewpmng",
    L"penewmarginmng", L"peoldmarginmng", L"pestdslantmng", L"peminslantmng", L"pemaxslantmng", L"pewaktr",
    L"pewpktr", L"penewmarginktr", L"peoldmarginktr", L"pestdslantktr", L"peminslantktr", L"pemaxslantktr"};
// This shape fills every column except index 2. Its single width stands at index 3, the second of
// the two columns that the other shapes use for a pair of widths or diameters.
const wchar_t* const kCboxFields[kRowFields] = {
    L"cbsectionkey", L"cbname", nullptr, L"cbwidth", L"cbheight", L"cbbrad", L"cbtrad", L"cbthunch", L"cbbhunch",
    L"cbthunchr", L"cbbhunchr", L"cbbthick", L"cbtthick", L"cbbase", L"cbbnv", L"cbsnv", L"cbtnv", L"cbrate",
    L"cbvacminq", L"cbwamng", L"cbwpmng", L"cbnewmarginmng", L"cboldmarginmng", L"cbstdslantmng", L"cbminslantmng",
    L"cbmaxslantmng", L"cbwaktr", L"cbwpktr", L"cbnewmarginktr", L"cboldmarginktr", L"cbstdslantktr",
    L"cbminslantktr", L"cbmaxslantktr"};
// The nulls keep each name under the matching name of the other tables: obbhunch has to stay at
// index 8, the column of cbbhunch, and obrate at index 17.
const wchar_t* const kOboxFields[kRowFields] = {
    L"obsectionkey", L"obname", L"obtwidth", L"obbwidth", L"obheight", L"obbrad", nullptr, nullptr, L"obbhunch",
    nullptr, nullptr, L"obbthick", L"obtthick", L"obbase", L"obbnv", L"obsnv", nullptr, L"obrate", L"obvacminq",
    L"obwamng", L"obwpmng", L"obnewmarginmng", L"oboldmarginmng", L"obstdslantmng", L"obminslantmng",
    L"obmaxslantmng", L"obwaktr", L"obwpktr", L"obnewmarginktr", L"oboldmarginktr", L"obstdslantktr",
    L"obminslantktr", L"obmaxslantktr"};
// The five nulls after ubheight put ubbhunchr at index 10, the column of cbbhunchr, and not at
// index 8 where the table above has its obbhunch.
const wchar_t* const kUboxFields[kRowFields] = {
    L"ubsectionkey", L"ubname", L"ubtwidth", L"ubbwidth", L"ubheight", nullptr, nullptr, nullptr, nullptr, nullptr,
    L"ubbhunchr", L"ubbthick", L"ubtthick", L"ubbase", L"ubbnv", L"ubsnv", nullptr, L"ubrate", L"ubvacminq",
    L"ubwamng", L"ubwpmng", L"ubnewmarginmng", L"uboldmarginmng", L"ubstdslantmng", L"ubminslantmng",
    L"ubmaxslantmng", L"ubwaktr", L"ubwpktr", L"ubnewmarginktr", L"uboldmarginktr", L"ubstdslantktr",
    L"ubminslantktr", L"ubmaxslantktr"};
// The nulls stand at the same indexes as in kPipeFields, so a column change made there applies
// here as well.
const wchar_t* const kEggFields[kRowFields] = {
    L"egsectionkey", L"egname", L"egdia", L"egdia2", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    L"egthick", nullptr, L"egbase", L"egnv", nullptr, nullptr, L"egrate", L"egvacminq", L"egwamng", L"egwpmng",
    L"egnewmarginmng", L"egoldmarginmng", L"egstdslantmng", L"egminslantmng", L"egmaxslantmng", L"egwaktr",
    L"egwpktr", L"egnewmarginktr", L"egoldmarginktr", L"egstdslantktr", L"egminslantktr", L"egmaxslantktr"};

}  // namespace

// Builds the whole line for any of the five shapes; the table passed as names must be the one for
// the row's class, since the attributes are asked for by name and the compiler cannot check the
// pairing.
int CCsvOut::SectionRow(const CSection* section, const CPipeObject* row, const wchar_t* const* names) {
  if (section == nullptr || row == nullptr) return 0;
  CCsvLine line(L"24");
  line.AddInt(section->GetSeType());
  AddAttributes(line, *section, {L"sename", L"seattib"});
  // A column the shape lacks gets the constant, while a column it has but the row leaves unset
  // stays an empty field, so a reader can tell the two apart.
  for (int i = 0; i < kRowFields; ++i) line.Add(names[i] != nullptr ? row->GetSubAttribute(names[i]) : L"0.0");
  return Put(line);
}

// Walks the rows of one shape, finds the section each belongs to and hands both to the shape's
// writer. A row that cannot be resolved is passed over, but a line that cannot be written ends the
// walk with 0. An empty list writes nothing and counts as success.
template <class Row>
int CCsvOut::SectionRows(bool (CObjectManager::*list)(dw::IdList&) const, Row* (CObjectManager::*get)(int32_t),
                         const wchar_t* keyName, int (CCsvOut::*write)(const CSection*, const Row*)) {
  if (m_store == nullptr) return 0;
  dw::IdList ids;
  (m_store->*list)(ids);
  for (const int32_t id : ids) {
    const Row* row = (m_store->*get)(id);
    if (row == nullptr) continue;
    // The row holds its section as a key text, not as an id, so the key is first turned into an
    // id; 0 means that no section has that key.
    const int32_t sectionId = m_store->GetSectionId(row->GetSubAttribute(keyName));
    const CSection* section = sectionId != 0 ? m_store->GetSectionObjectOriginal(sectionId) : nullptr;
    // A size row without its section is left out without failing the group, because fields 2 to 4
    // of the line come from the section.
    if (section == nullptr) continue;
    if ((this->*write)(section, row) == 0) return 0;
  }
  return 1;
}

int CCsvOut::PipeRecordControl() {
  // Naming the row class explicitly fixes the types of the getter and of the writer, so a getter
  // of another shape does not compile here. The key name is a plain text and has no such check.
  return SectionRows<CPipe>(&CObjectManager::GetPipeIdList, &CObjectManager::GetPipeObjectOriginal, L"pesectionkey",
                            &CCsvOut::OnPipeRecordOutput);
}
int CCsvOut::CBoxRecordControl() {
  return SectionRows<CCbox>(&CObjectManager::GetCboxIdList, &CObjectManager::GetCboxObjectOriginal, L"cbsectionkey",
                            &CCsvOut::OnCBoxRecordOutput);
}
int CCsvOut::OBoxRecordControl() {
  return SectionRows<CObox>(&CObjectManager::GetOboxIdList, &CObjectManager::GetOboxObjectOriginal, L"obsectionkey",
                            &CCsvOut::OnOBoxRecordOutput);
}
int CCsvOut::UBoxRecordControl() {
  return SectionRows<CUbox>(&CObjectManager::GetUboxIdList, &CObjectManager::GetUboxObjectOriginal, L"ubsectionkey",
                            &CCsvOut::OnUBoxRecordOutput);
}
int CCsvOut::EggRecordControl() {
  return SectionRows<CEgg>(&CObjectManager::GetEggIdList, &CObjectManager::GetEggObjectOriginal, L"egsectionkey",
                           &CCsvOut::OnEggRecordOutput);
}

int CCsvOut::OnPipeRecordOutput(const CSection* section, const CPipe* row) { return SectionRow(section, row, kPipeFields); }
int CCsvOut::OnCBoxRecordOutput(const CSection* section, const CCbox* row) { return SectionRow(section, row, kCboxFields); }
int CCsvOut::OnOBoxRecordOutput(const CSection* section, const CObox* row) { return SectionRow(section, row, kOboxFields); }
int CCsvOut::OnUBoxRecordOutput(const CSection* section, const CUbox* row) { return SectionRow(section, row, kUboxFields); }
int CCsvOut::OnEggRecordOutput(const CSection* section, const CEgg* row) { return SectionRow(section, row, kEggFields); }

namespace {

// The counterpart of SectionRows for records that stand alone. It is stricter: the record is
// passed on without a test, and as the writers below return 0 for null, an id without a record
// ends the list with 0 instead of being skipped.
template <class Record>
int CatalogueRecords(CObjectManager* store, bool (CObjectManager::*list)(dw::IdList&) const,
                     Record* (CObjectManager::*get)(int32_t), CCsvOut& writer,
                     int (CCsvOut::*write)(const Record*)) {
  if (store == nullptr) return 0;
  dw::IdList ids;
  (store->*list)(ids);
  for (const int32_t id : ids)
    if ((writer.*write)((store->*get)(id)) == 0) return 0;
  return 1;
}

}  // namespace

int CCsvOut::ManholeRecordControl() {
  return CatalogueRecords<CManHole>(m_store, &CObjectManager::GetManHoleIdList, &CObjectManager::GetManHoleObjectOriginal,
                                    *this, &CCsvOut::OnManholeRecordOutput);
}
int CCsvOut::AttBoxRecordControl() {
  return CatalogueRecords<CAttBox>(m_store, &CObjectManager::GetAttBoxIdList, &CObjectManager::GetAttBoxObjectOriginal,
                                   *this, &CCsvOut::OnAttBoxRecordOutput);
}
int CCsvOut::AttBoxVuRecordControl() {
  return CatalogueRecords<CAttBoxvu>(m_store, &CObjectManager::GetAttBoxvuIdList,
                                     &CObjectManager::GetAttBoxvuObjectOriginal, *this, &CCsvOut::OnAttBoxVuRecordOutput);
}
int CCsvOut::RatioSetRecordControl() {
  return CatalogueRecords<CRaitoSet>(m_store, &CObjectManager::GetRaitoSetIdList,
                                     &CObjectManager::GetRaitoSetObjectOriginal, *this, &CCsvOut::OnRatioSetRecordOutput);
}

// The line has six fields: the record code and five attributes in the order listed.
int CCsvOut::OnManholeRecordOutput(const CManHole* manhole) {
  if (manhole == nullptr) return 0;
  CCsvLine line(L"25");
  AddAttributes(line, *manhole, {L"mhcode", L"mhname", L"mhheight", L"mhwidth", L"mhsandpit"});
  return Put(line);
}

int CCsvOut::OnAttBoxRecordOutput(const CAttBox* box) {
  if (box == nullptr) return 0;
  CCsvLine line(L"26");
  AddAttributes(line, *box, {L"abcode2", L"abname", L"ablidname", L"abdepth", L"abheight", L"abwidth"});
  return Put(line);
}

// One field shorter than the line of the other inlet boxes: there is no counterpart of ablidname
// here, so from the fourth field on the two layouts differ and cannot share one list of names.
int CCsvOut::OnAttBoxVuRecordOutput(const CAttBoxvu* box) {
  if (box == nullptr) return 0;
  CCsvLine line(L"27");
  AddAttributes(line, *box, {L"abcodevu2", L"abnamevu", L"abdepthvu", L"abheightvu", L"abwidthvu"});
  return Put(line);
}

// The order of the names is the order of the columns, nine with the record code.
int CCsvOut::OnRatioSetRecordOutput(const CRaitoSet* set) {
  if (set == nullptr) return 0;
  CCsvLine line(L"28");
  AddAttributes(line, *set,
                {L"rtnumber", L"rtsewageratio", L"rtpopularatio", L"rtmanratio", L"rtrainratio", L"rtindus",
                 L"rtground", L"rtchannel"});
  return Put(line);
}
