// The pipe-section editor's value classes: editable copies of the catalogue's records.
#include "conduit/model/qc_records.h"

#include <cwchar>

#include "base/text/format.h"
#include "records/base/attribute_map.h"
#include "records/base/pipe_object.h"

namespace {

// Both tables are indexed by the kQcShape values, so their order must follow that enum: shape 3
// gives "ub" here and "ubox" in the next one. A missing initialiser would leave a null pointer,
// which callers then turn into a std::wstring.
constexpr const wchar_t* kQcPrefixes[kQcShapeCount] = {L"pe", L"cb", L"ob", L"ub", L"eg"};
constexpr const wchar_t* kQcElements[kQcShapeCount] = {L"pipe", L"cbox", L"obox", L"ubox", L"egg"};

// Leaves text as it was when the key is missing, so callers can reuse one buffer for many keys but
// must use it only after true.
bool QcLookup(const dw::CAttributeMap& map, const std::wstring& key, std::wstring& text) {
  const auto value = map.Lookup(key);
  if (!value) return false;
  text = value->str();
  return true;
}

}  // namespace

// The index is signed, so both ends are tested: -1 and 5 give an empty string rather than a read
// outside the table. The result is never null and can be joined to a std::wstring directly.
const wchar_t* QcShapePrefix(int32_t shape) {
  return shape >= 0 && shape < kQcShapeCount ? kQcPrefixes[shape] : L"";
}

const wchar_t* QcShapeElement(int32_t shape) {
  return shape >= 0 && shape < kQcShapeCount ? kQcElements[shape] : L"";
}

// wcstol skips leading blanks and stops at the first character that is no digit. A number too
// large is clamped to the range of long before the cast, so where long has 32 bits "3000000000"
// gives 2147483647.
int32_t QcTextToInt(const std::wstring& text) {
  return static_cast<int32_t>(std::wcstol(text.c_str(), nullptr, 10));
}

double QcTextToDouble(const std::wstring& text) { return dw::WcstodC(text.c_str(), nullptr); }

// The fixed 13 decimals bound what survives a trip through text: 0.3 becomes "0.3000000000000",
// while 1e-14 becomes zero.
std::wstring QcNumberText(double value) { return dw::FormatW(L"%.*f", 13, value); }

std::wstring QcIntText(int32_t value) { return dw::FormatW(L"%d", value); }

// The entries point into this very object, so a list must not outlive it, and a copied object
// needs a list of its own.
std::vector<QcNumberField> CQcPipeParent::CommonFields() {
  return {{L"rate", &m_rate},
          {L"vacminq", &m_vacminq},
          {L"base", &m_base},
          {L"wamng", &m_wamng},
          {L"wpmng", &m_wpmng},
          {L"newmarginmng", &m_newmarginmng},
          {L"oldmarginmng", &m_oldmarginmng},
          {L"stdslantmng", &m_stdslantmng},
          {L"minslantmng", &m_minslantmng},
          {L"maxslantmng", &m_maxslantmng},
          {L"waktr", &m_waktr},
          {L"wpktr", &m_wpktr},
          {L"newmarginktr", &m_newmarginktr},
          {L"oldmarginktr", &m_oldmarginktr},
          {L"stdslantktr", &m_stdslantktr},
          {L"minslantktr", &m_minslantktr},
          {L"maxslantktr", &m_maxslantktr},
          {L"pene", &m_pene}};
}

// The lists walked here are temporaries, but the pointer returned aims at a member and stays good
// as long as the object lives. The suffix comes without the shape prefix and must match exactly,
// case included.
double* CQcPipeParent::FindNumber(std::wstring_view suffix) {
  for (const QcNumberField& f : ShapeFields())
    if (suffix == f.suffix) return f.value;
  for (const QcNumberField& f : CommonFields())
    if (suffix == f.suffix) return f.value;
  return nullptr;
}

// Looks up prefix plus suffix, so a box of shape 1 takes its width from "cbwidth". A key the map
// lacks leaves the field's present value, so on an object already filled the defaults are laid
// over the old values.
void CQcPipeParent::Initialize(const dw::CAttributeMap& defaults) {
  const std::wstring prefix = Prefix();
  std::wstring text;
  if (QcLookup(defaults, prefix + L"sectionkey", text)) m_sectionkey = text;
  if (QcLookup(defaults, prefix + L"name", text)) m_name = text;
  if (QcLookup(defaults, prefix + L"comment", text)) m_comment = text;
  // A key that is present but holds no number still sets its field, to 0.
  for (const QcNumberField& f : ShapeFields())
    if (QcLookup(defaults, prefix + f.suffix, text)) *f.value = QcTextToDouble(text);
  for (const QcNumberField& f : CommonFields()) {
    // The vacuum minimum flow is not among the values a default set gives.
    if (f.value == &m_vacminq) continue;
    if (QcLookup(defaults, prefix + f.suffix, text)) *f.value = QcTextToDouble(text);
  }
}

// One list serves two shapes; only the prefix tells their keys apart, "pedia" for shape 0 and
// "egdia" for shape 4.
std::vector<QcNumberField> CQcRoundParent::ShapeFields() {
  return {{L"dia", &m_dia}, {L"dia2", &m_dia2}, {L"thick", &m_thick}, {L"nv", &m_nv}};
}

// For the box shapes this list also decides which inputs row_check.cpp hands to the calculator, so
// a field left out here gets neither a default nor a place in the calculation.
std::vector<QcNumberField> CQcCBox::ShapeFields() {
  return {{L"width", &m_width},     {L"height", &m_height}, {L"brad", &m_brad},       {L"trad", &m_trad},
          {L"thunch", &m_thunch},   {L"bhunch", &m_bhunch}, {L"thunchr", &m_thunchr}, {L"bhunchr", &m_bhunchr},
          {L"bthick", &m_bthick},   {L"tthick", &m_tthick}, {L"bnv", &m_bnv},         {L"snv", &m_snv},
          {L"tnv", &m_tnv}};
}

std::vector<QcNumberField> CQcOBox::ShapeFields() {
  return {{L"twidth", &m_twidth}, {L"bwidth", &m_bwidth}, {L"height", &m_height}, {L"brad", &m_brad},
          {L"bhunch", &m_bhunch}, {L"bthick", &m_bthick}, {L"tthick", &m_tthick}, {L"bnv", &m_bnv},
          {L"snv", &m_snv},       {L"bhunchr", &m_bhunchr}};
}

std::vector<QcNumberField> CQcUBox::ShapeFields() {
  return {{L"twidth", &m_twidth}, {L"bwidth", &m_bwidth}, {L"height", &m_height}, {L"bhunchr", &m_bhunchr},
          {L"bthick", &m_bthick}, {L"tthick", &m_tthick}, {L"bnv", &m_bnv},       {L"snv", &m_snv}};
}

// The constructor chosen here fixes the type, which has no setter. A further shape needs a case
// here, an entry in both name tables and a higher kQcShapeCount.
std::unique_ptr<CQcPipeParent> QcNewShapeObject(int32_t shape) {
  switch (shape) {
    case kQcShapePipe: return std::make_unique<CQcPipe>();
    case kQcShapeCBox: return std::make_unique<CQcCBox>();
    case kQcShapeOBox: return std::make_unique<CQcOBox>();
    case kQcShapeUBox: return std::make_unique<CQcUBox>();
    case kQcShapeEgg: return std::make_unique<CQcEgg>();
    default: return nullptr;
  }
}

// ---- CQcSection

bool CQcSection::Apply(std::wstring_view key, const std::wstring& text, bool withOrderAndDrawFile) {
  // The three tables differ only in the conversion their text goes through, each pairing a key
  // with a pointer to the member it sets.
  struct TextKey {
    const wchar_t* key;
    std::wstring CQcSection::*member;
  };
  struct IntKey {
    const wchar_t* key;
    int32_t CQcSection::*member;
  };
  struct RealKey {
    const wchar_t* key;
    double CQcSection::*member;
  };
  static constexpr TextKey kTexts[] = {
      {L"sekeyword", &CQcSection::m_sekeyword},     {L"sename", &CQcSection::m_sename},
      {L"sesheetmk", &CQcSection::m_sesheetmk},     {L"sesheetfile", &CQcSection::m_sesheetfile},
      {L"sedrawmk", &CQcSection::m_sedrawmk},       {L"seplanemk", &CQcSection::m_seplanemk},
      {L"seplanefile", &CQcSection::m_seplanefile}, {L"seplanetext", &CQcSection::m_seplanetext}};
  static constexpr IntKey kInts[] = {{L"seattib", &CQcSection::m_seattib},
                                     {L"sewatercale", &CQcSection::m_sewatercale},
                                     {L"seslantcale", &CQcSection::m_seslantcale},
                                     {L"secvtype", &CQcSection::m_secvtype},
                                     {L"semate", &CQcSection::m_semate}};
  static constexpr RealKey kReals[] = {{L"sewdepth", &CQcSection::m_sewdepth},   {L"segap", &CQcSection::m_segap},
                                       {L"semincover", &CQcSection::m_semincover},
                                       {L"semaxcover", &CQcSection::m_semaxcover},
                                       {L"sestdv", &CQcSection::m_sestdv},       {L"seminv", &CQcSection::m_seminv},
                                       {L"semaxv", &CQcSection::m_semaxv}};
  // Without the flag these two keys match nothing in the tables either, so the call returns false
  // and the fields stay.
  if (withOrderAndDrawFile) {
    // The comma operator makes the assignment first and then returns true; the loops below use the
    // same form.
    if (key == L"order") return m_order = QcTextToInt(text), true;
    if (key == L"sedrawfile") return m_sedrawfile = text, true;
  }
  for (const TextKey& k : kTexts)
    if (key == k.key) return this->*k.member = text, true;
  for (const IntKey& k : kInts)
    if (key == k.key) return this->*k.member = QcTextToInt(text), true;
  for (const RealKey& k : kReals)
    if (key == k.key) return this->*k.member = QcTextToDouble(text), true;
  // Both callers ignore this result, so unknown keys are passed over silently.
  return false;
}

// The type has no key in Apply, so the reset to 0 holds whatever the map contains.
void CQcSection::Initialize(const dw::CAttributeMap& defaults) {
  m_type = 0;
  for (const auto& [key, value] : defaults) Apply(key, value.str(), false);
}

void CQcSection::ReadKeys(const CPipeObject& record) {
  for (const auto& [key, value] : record.GetSubAttribute()) Apply(key, value.str(), true);
}

// Lists the same 22 keys that Apply accepts with its flag set, so ReadKeys can take back what is
// written from here. A new field has to be added in both places; id and type are in neither.
std::vector<std::pair<std::wstring, std::wstring>> CQcSection::KeyValues() const {
  return {{L"order", QcIntText(m_order)},
          {L"sekeyword", m_sekeyword},
          {L"sename", m_sename},
          {L"seattib", QcIntText(m_seattib)},
          {L"sesheetmk", m_sesheetmk},
          {L"sesheetfile", m_sesheetfile},
          {L"sedrawmk", m_sedrawmk},
          {L"sedrawfile", m_sedrawfile},
          {L"sewdepth", QcNumberText(m_sewdepth)},
          {L"segap", QcNumberText(m_segap)},
          {L"semincover", QcNumberText(m_semincover)},
          {L"semaxcover", QcNumberText(m_semaxcover)},
          {L"sewatercale", QcIntText(m_sewatercale)},
          {L"seslantcale", QcIntText(m_seslantcale)},
          {L"secvtype", QcIntText(m_secvtype)},
          {L"sestdv", QcNumberText(m_sestdv)},
          {L"seminv", QcNumberText(m_seminv)},
          {L"semaxv", QcNumberText(m_semaxv)},
          {L"semate", QcIntText(m_semate)},
          {L"seplanemk", m_seplanemk},
          {L"seplanefile", m_seplanefile},
          {L"seplanetext", m_seplanetext}};
}
