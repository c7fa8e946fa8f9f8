// The display settings of the bands under a longitudinal section once lived on the drawing
// format, one set per band type; the bands and range-value items now carry them themselves in
// generic attributes whose meaning depends on the band type. This pass copies the format's
// settings into every band and item of a project that still lacks them ("dbdgcin" or
// "dsidgcin" empty on the first one by "order"), overwriting what they hold.
#include <map>
#include <vector>

#include "app/document/doc_files.h"
#include "entities/base/hx_object.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

enum class Mode {
  Copy,   // target <- format[a]
  IfUnit, // target <- format[a], only when the record shows its unit
  Unit,   // target <- (format[a] when the record shows its unit) + format[b]
  Text,   // target = a
};

struct Write {
  const wchar_t* target;  // without the "dbd"/"dsid" prefix
  const wchar_t* a;
  const wchar_t* b;
  Mode mode;
};

using Writes = std::vector<Write>;

Write C(const wchar_t* t, const wchar_t* a) { return {t, a, nullptr, Mode::Copy}; }
Write U(const wchar_t* t, const wchar_t* a) { return {t, a, nullptr, Mode::IfUnit}; }
Write P(const wchar_t* t, const wchar_t* a, const wchar_t* b) { return {t, a, b, Mode::Unit}; }
Write T(const wchar_t* t, const wchar_t* a) { return {t, a, nullptr, Mode::Text}; }

// A level or depth band: shown at change points and at intermediate manholes, with its unit.
Writes Level(const wchar_t* gcin, const wchar_t* mmin, const wchar_t* fig) {
  return {C(L"gcin", gcin), C(L"mmin", mmin), U(L"atext1", fig)};
}

// The writes of the band types common to bands and range-value items.
const std::map<int32_t, Writes>& CommonWrites() {
  static const std::map<int32_t, Writes> table = {
      {1,
       {C(L"flg1", L"bdpdprnumon"), C(L"flg2", L"bdpdpsecrecon"), C(L"flg3", L"bdpdpslanton"),
        C(L"flg4", L"bdpdprlenon"), C(L"flg5", L"bdsecwid1"), C(L"flg6", L"bdsecwid2"), C(L"flg7", L"bdsecwid3"),
        C(L"flg8", L"bdslantmode"), C(L"ftext1", L"bdpdpsecrectx1"), P(L"atext1", L"bdpdsecunit", L"bdpdpsecrectx2"),
        C(L"ftext2", L"bdpdpslanttx1"), P(L"atext2", L"bdpdslantunit", L"bdpdpslanttx2"),
        C(L"ftext3", L"bdpdprlentx1"), P(L"atext3", L"bdpdrlenunit", L"bdpdprlentx2"), C(L"rttype", L"bdpdprtype"),
        C(L"rtwsize", L"bdpdprwid"), C(L"rthsize", L"bdpdprhi"), C(L"rtwline", L"bdpdprdbl"),
        C(L"rtfra", L"bdpdprfrac"), C(L"rtfraex", L"bdpdprfrac")}},
      {2,
       {C(L"flg1", L"bdrnmrmode"), C(L"rttype", L"bdrnmrtype"), C(L"rtwsize", L"bdrnmrwid"),
        C(L"rthsize", L"bdrnmrhi"), C(L"rtwline", L"bdrnmrdbl"), C(L"rtfra", L"bdrnmrfrac"),
        C(L"rtfraex", L"bdrnmrfrac")}},
      {3, {C(L"flg1", L"bdsecwid1"), C(L"flg2", L"bdsecwid2"), C(L"flg3", L"bdsecwid3")}},
      {4, {C(L"flg1", L"bdslantmode"), U(L"atext1", L"bdslantfig")}},
      {6, {U(L"atext1", L"bdseclengfig")}},
      {7,
       {C(L"gcin", L"bdmhlengglon"), C(L"flg1", L"bdmhlengspanon"), C(L"flg2", L"bdmhlennomh"),
        U(L"atext1", L"bdmhlengtxfig")}},
      {8,
       {C(L"gcin", L"bdaddlengglon"), C(L"mmin", L"bdaddlengmmhon"), C(L"flg1", L"bdaddlengmode"),
        U(L"atext1", L"bdaddlengfig")}},
      {9, {U(L"atext1", L"bdplemgfig")}},
      {10, Level(L"bdnewglglon", L"bdnewglmmhon", L"bdnewglfig")},
      {11, Level(L"bdoldglglon", L"bdoldglmmhon", L"bdoldglfig")},
      {12,
       {C(L"gcin", L"bdcoverglon"), C(L"mmin", L"bdcovermmhon"), C(L"flg1", L"bdcoverobox"),
        U(L"atext1", L"bdcoverfig"), C(L"aveflg", L"bdcoverave"), C(L"avetl", L"bdcoveravetl"),
        C(L"avetltx", L"bdcoveravetltx"), T(L"ftext2", L"<"), T(L"atext2", L">")}},
      {13, Level(L"bdinvglon", L"bdinvmmhon", L"bdinvfig")},
      {14, Level(L"bdshiglon", L"bdshimmhon", L"bdshifig")},
      {15, Level(L"bdsctglon", L"bdsctmmhon", L"bdsctfig")},
      {16, Level(L"bdstopglon", L"bdstopmmhon", L"bdstopfig")},
      {17, Level(L"bdbasehiglon", L"bdbasehimmhon", L"bdbasehifig")},
      {18, Level(L"bdsdepglon", L"bdsdepmmhon", L"bdsdepfig")},
      {19,
       {C(L"gcin", L"bdbdepglon"), C(L"mmin", L"bdbdepmmhon"), U(L"atext1", L"bdbdepfig"),
        C(L"aveflg", L"bdbdepave"), C(L"avetl", L"bdbdepavetl"), C(L"avetltx", L"bdbdepavetltx"),
        T(L"ftext2", L"<"), T(L"atext2", L">")}},
      {20, {C(L"mmin", L"bdmdepmmhon"), U(L"atext1", L"bdmdepfig")}},
      {21, {C(L"mmin", L"bdpgapmmhon"), U(L"atext1", L"bdpgapfig")}},
      {22, {C(L"mmin", L"bdstepmmhon"), C(L"ftext1", L"bdsteptx1"), P(L"atext1", L"bdstepfig", L"bdsteptx2")}},
      {23, {C(L"flg1", L"bdvemode"), U(L"atext1", L"bdvefig")}},
      {24, {C(L"flg1", L"bdvqmode"), U(L"atext1", L"bdvqfig")}},
      {25, {C(L"flg1", L"bdqrmode"), U(L"atext1", L"bdqrfig")}},
      {26, {C(L"flg1", L"bdwdepmode"), U(L"atext1", L"bdwdepfig")}},
  };
  return table;
}

const Writes kLift = {C(L"ftext1", L"bdlifttx1"), P(L"atext1", L"bdliftfig", L"bdlifttx2")};

// The writes of a band record's type.
const Writes* BandWrites(int32_t type) {
  static const Writes manholeNumber = {C(L"ftext1", L"bdmhnumtx1"), C(L"atext1", L"bdmhnumtx2")};
  if (type == 32) return &manholeNumber;
  if (type == 33) return &kLift;
  const auto found = CommonWrites().find(type);
  return found != CommonWrites().end() ? &found->second : nullptr;
}

// The writes of a range-value item's type: no fraction form of the extension route number, its
// pipe length always with the unit text, and its lift height under type 32.
Writes ItemWrites(int32_t type) {
  if (type == 32) return kLift;
  if (type == 9) return {C(L"atext1", L"bdplemgfig")};
  const auto found = CommonWrites().find(type);
  if (found == CommonWrites().end()) return {};
  Writes writes;
  for (const Write& write : found->second)
    if (std::wstring_view(write.target) != L"rtfraex") writes.push_back(write);
  return writes;
}

void Apply(const Writes& writes, const std::wstring& prefix, bool unit, const CPipeObject& format,
           CPipeObject& record) {
  for (const Write& write : writes) {
    const std::wstring target = prefix + write.target;
    switch (write.mode) {
      case Mode::Copy: record.WriteSubAttribute(target, format.GetSubAttribute(write.a)); break;
      case Mode::IfUnit:
        if (unit) record.WriteSubAttribute(target, format.GetSubAttribute(write.a));
        break;
      case Mode::Unit:
        record.WriteSubAttribute(target,
                                 (unit ? format.GetSubAttribute(write.a) : std::wstring()) + format.GetSubAttribute(write.b));
        break;
      case Mode::Text: record.WriteSubAttribute(target, write.a); break;
    }
  }
}

}  // namespace

void CDocFiles::InitDrawBeltDefaults() {
  if (m_pObjectManager == nullptr) return;
  CObjectManager& store = *m_pObjectManager;
  IdList bands, items;
  store.GetDrawbeltdatIdList(bands, true);
  store.GetDrawsecinfodatIdList(items, true);
  bool run = false;
  if (!bands.empty())
    if (const CPipeObject* first = store.GetDrawbeltdatObjectOriginal(bands.front()))
      run = run || first->GetSubAttribute(L"dbdgcin").empty();
  if (!items.empty())
    if (const CPipeObject* first = store.GetDrawsecinfodatObjectOriginal(items.front()))
      run = run || first->GetSubAttribute(L"dsidgcin").empty();
  if (!run) return;

  IdList formats;
  if (!store.GetDrawformdatIdList(formats) || formats.empty()) return;
  const CPipeObject* format = store.GetDrawformdatObjectOriginal(formats.front());
  if (format == nullptr) return;

  for (int32_t id : bands) {
    CPipeObject* band = store.GetDrawbeltdatObjectOriginal(id);
    if (band == nullptr) continue;
    band->WriteSubAttribute(L"dbdgcin", L"0");
    const bool unit = HxReadInt(band->GetSubAttribute(L"dbddtunit")) != 0;
    if (const Writes* writes = BandWrites(HxReadInt(band->GetSubAttribute(L"dbdtype"))))
      Apply(*writes, L"dbd", unit, *format, *band);
  }
  for (int32_t id : items) {
    CPipeObject* item = store.GetDrawsecinfodatObjectOriginal(id);
    if (item == nullptr) continue;
    item->WriteSubAttribute(L"dsidgcin", L"0");
    const bool unit = HxReadInt(item->GetSubAttribute(L"dsidtunit")) != 0;
    Apply(ItemWrites(HxReadInt(item->GetSubAttribute(L"dsidtype"))), L"dsid", unit, *format, *item);
  }
}

}  // namespace dw::doc
