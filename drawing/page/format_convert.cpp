// Brings a format written by an older release up to date, in the store's own records. Each
// converter recognises an older format by a marker of its own; no version number is compared:
//   ver300  band and range-value options still on the format record (first band's "dbdgcin"
//           or first item's "dsidgcin" empty): copied into each band and item by its type
//   ver400  no "openpipetop": line gaps from the text sizes, pen colour and width defaults
//   ver600  no pen of type 37: a copy of the last pen of type 7
//   ver710  no pen of type 38: band text positions, label base, leader margins
//   ver1500 absent extended rounding keys copied from their older keys
#include <vector>

#include "base/text/format.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"

namespace {

// One write of the band table: a key of the band (with the "dbd" prefix) from a format key, a
// sum of a unit key and a text key, or a fixed text.
struct Write {
  // Holds the band spelling even for range-value items; ConvertRecord derives the item spelling
  // from it, so one table serves both record kinds.
  const wchar_t* target;
  const wchar_t* source;  // format key; null for a fixed text
  const wchar_t* text = nullptr;  // second key of a sum, or the fixed text when source is null
  bool ifUnit = false;            // only when the band's unit is on
  bool sum = false;               // unit key (when unit on) + text key
};

// A type that has no row here is still marked as converted by ConvertRecord, but gets no options.
struct TypeWrites {
  int type;
  std::vector<Write> writes;
};

// Band type -> the writes, in order. Range-value items use the same rows with the "dsid" prefix.
const std::vector<TypeWrites>& BandTable() {
  // Built on the first call and kept for the life of the program, so the row pointers that
  // FindType hands out stay valid. A sum entry names the unit key first and the text key second;
  // swapping them would put the unit after the closing text.
  static const std::vector<TypeWrites> table = {
      {1,
       {{L"dbdflg1", L"bdpdprnumon"}, {L"dbdflg2", L"bdpdpsecrecon"}, {L"dbdflg3", L"bdpdpslanton"},
        {L"dbdflg4", L"bdpdprlenon"}, {L"dbdflg5", L"bdsecwid1"}, {L"dbdflg6", L"bdsecwid2"},
        {L"dbdflg7", L"bdsecwid3"}, {L"dbdflg8", L"bdslantmode"}, {L"dbdftext1", L"bdpdpsecrectx1"},
        {L"dbdatext1", L"bdpdsecunit", L"bdpdpsecrectx2", false, true}, {L"dbdftext2", L"bdpdpslanttx1"},
        {L"dbdatext2", L"bdpdslantunit", L"bdpdpslanttx2", false, true}, {L"dbdftext3", L"bdpdprlentx1"},
        {L"dbdatext3", L"bdpdrlenunit", L"bdpdprlentx2", false, true}, {L"dbdrttype", L"bdpdprtype"},
        {L"dbdrtwsize", L"bdpdprwid"}, {L"dbdrthsize", L"bdpdprhi"}, {L"dbdrtwline", L"bdpdprdbl"},
        {L"dbdrtfra", L"bdpdprfrac"}, {L"dbdrtfraex", L"bdpdprfrac"}}},
      {2,
       {{L"dbdflg1", L"bdrnmrmode"}, {L"dbdrttype", L"bdrnmrtype"}, {L"dbdrtwsize", L"bdrnmrwid"},
        {L"dbdrthsize", L"bdrnmrhi"}, {L"dbdrtwline", L"bdrnmrdbl"}, {L"dbdrtfra", L"bdrnmrfrac"},
        {L"dbdrtfraex", L"bdrnmrfrac"}}},
      {3, {{L"dbdflg1", L"bdsecwid1"}, {L"dbdflg2", L"bdsecwid2"}, {L"dbdflg3", L"bdsecwid3"}}},
      {4, {{L"dbdflg1", L"bdslantmode"}, {L"dbdatext1", L"bdslantfig", nullptr, true}}},
      {6, {{L"dbdatext1", L"bdseclengfig", nullptr, true}}},
      {7,
       {{L"dbdgcin", L"bdmhlengglon"}, {L"dbdflg1", L"bdmhlengspanon"}, {L"dbdflg2", L"bdmhlennomh"},
        {L"dbdatext1", L"bdmhlengtxfig", nullptr, true}}},
      {8,
       {{L"dbdgcin", L"bdaddlengglon"}, {L"dbdmmin", L"bdaddlengmmhon"}, {L"dbdflg1", L"bdaddlengmode"},
        {L"dbdatext1", L"bdaddlengfig", nullptr, true}}},
      {9, {{L"dbdatext1", L"bdplemgfig", nullptr, true}}},
      {10, {{L"dbdgcin", L"bdnewglglon"}, {L"dbdmmin", L"bdnewglmmhon"}, {L"dbdatext1", L"bdnewglfig", nullptr, true}}},
      {11, {{L"dbdgcin", L"bdoldglglon"}, {L"dbdmmin", L"bdoldglmmhon"}, {L"dbdatext1", L"bdoldglfig", nullptr, true}}},
      {12,
       {{L"dbdgcin", L"bdcoverglon"}, {L"dbdmmin", L"bdcovermmhon"}, {L"dbdflg1", L"bdcoverobox"},
        {L"dbdatext1", L"bdcoverfig", nullptr, true}, {L"dbdaveflg", L"bdcoverave"}, {L"dbdavetl", L"bdcoveravetl"},
        {L"dbdavetltx", L"bdcoveravetltx"}}},
      {13, {{L"dbdgcin", L"bdinvglon"}, {L"dbdmmin", L"bdinvmmhon"}, {L"dbdatext1", L"bdinvfig", nullptr, true}}},
      {14, {{L"dbdgcin", L"bdshiglon"}, {L"dbdmmin", L"bdshimmhon"}, {L"dbdatext1", L"bdshifig", nullptr, true}}},
      {15, {{L"dbdgcin", L"bdsctglon"}, {L"dbdmmin", L"bdsctmmhon"}, {L"dbdatext1", L"bdsctfig", nullptr, true}}},
      {16, {{L"dbdgcin", L"bdstopglon"}, {L"dbdmmin", L"bdstopmmhon"}, {L"dbdatext1", L"bdstopfig", nullptr, true}}},
      {17,
       {{L"dbdgcin", L"bdbasehiglon"}, {L"dbdmmin", L"bdbasehimmhon"}, {L"dbdatext1", L"bdbasehifig", nullptr, true}}},
      {18, {{L"dbdgcin", L"bdsdepglon"}, {L"dbdmmin", L"bdsdepmmhon"}, {L"dbdatext1", L"bdsdepfig", nullptr, true}}},
      {19,
       {{L"dbdgcin", L"bdbdepglon"}, {L"dbdmmin", L"bdbdepmmhon"}, {L"dbdatext1", L"bdbdepfig", nullptr, true},
        {L"dbdaveflg", L"bdbdepave"}, {L"dbdavetl", L"bdbdepavetl"}, {L"dbdavetltx", L"bdbdepavetltx"},
        {L"dbdftext2", nullptr, L"<"}, {L"dbdatext2", nullptr, L">"}}},
      {20, {{L"dbdmmin", L"bdmdepmmhon"}, {L"dbdatext1", L"bdmdepfig", nullptr, true}}},
      {21, {{L"dbdmmin", L"bdpgapmmhon"}, {L"dbdatext1", L"bdpgapfig", nullptr, true}}},
      {22,
       {{L"dbdmmin", L"bdstepmmhon"}, {L"dbdftext1", L"bdsteptx1"},
        {L"dbdatext1", L"bdstepfig", L"bdsteptx2", false, true}}},
      {23, {{L"dbdflg1", L"bdvemode"}, {L"dbdatext1", L"bdvefig", nullptr, true}}},
      {24, {{L"dbdflg1", L"bdvqmode"}, {L"dbdatext1", L"bdvqfig", nullptr, true}}},
      {25, {{L"dbdflg1", L"bdqrmode"}, {L"dbdatext1", L"bdqrfig", nullptr, true}}},
      {26, {{L"dbdflg1", L"bdwdepmode"}, {L"dbdatext1", L"bdwdepfig", nullptr, true}}},
      {32, {{L"dbdftext1", L"bdmhnumtx1"}, {L"dbdatext1", L"bdmhnumtx2"}}},
      {33, {{L"dbdftext1", L"bdlifttx1"}, {L"dbdatext1", L"bdliftfig", L"bdlifttx2", false, true}}},
  };
  return table;
}

// Null for a type without a row, such as 5 or 27 to 31. ConvertRecord accepts that null, so
// callers pass the result on untested.
const TypeWrites* FindType(int type) {
  for (const TypeWrites& row : BandTable())
    if (row.type == type) return &row;
  return nullptr;
}

// The band key with the item prefix: "dbdflg1" -> "dsidflg1", "dbddtunit" -> "dsidtunit".
std::wstring ItemKey(const std::wstring& bandKey) {
  // The first three characters are dropped unread, so a key must carry the "dbd" prefix;
  // std::wstring::substr throws on a key shorter than three characters. "dbdatext1" becomes
  // "atext1" and then "dsidatext1".
  std::wstring rest = bandKey.substr(3);
  if (rest.rfind(L"dt", 0) == 0) rest = rest.substr(1);
  return L"dsid" + rest;
}

// Fills one band or item from the format's old options. The row may be null, and itemType matters
// just for items, so the band call passes 0.
void ConvertRecord(CPipeObject& record, const CDrawformdat& format, const TypeWrites* row, bool item, int itemType) {
  const std::wstring gcin = item ? L"dsidgcin" : L"dbdgcin";
  // Written before the row is looked at: a type without a row still gets a non-empty marker, while
  // types such as 7 or 10 replace the "0" below with the format's own flag. Moved after the loop,
  // this would wipe out that flag.
  record.WriteSubAttribute(gcin, L"0");
  if (row == nullptr) return;
  // The switch comes from the band or item itself, whereas the unit texts come from the format. No
  // table row writes this key, so reading it once before the loop is enough.
  const bool unitOn = record.GetSubAttributeInt(item ? L"dsidtunit" : L"dbddtunit", 0) != 0;
  for (const Write& w : row->writes) {
    // The skip below tests the ending of the finished key, so the prefix has to be exchanged first
    // or left out of the comparison, as it is here.
    const std::wstring target = item ? ItemKey(w.target) : std::wstring(w.target);
    // Route-number and description items have no extended frame key.
    if (item && (itemType == 1 || itemType == 2) && target.size() >= 7 &&
        target.compare(target.size() - 7, 7, L"rtfraex") == 0)
      continue;
    // A null source has to be tested first, because the other branches use it as a key. Type 19
    // uses this for its "<" and ">" texts.
    if (w.source == nullptr) {
      record.WriteSubAttribute(target, w.text);
    } else if (w.sum) {
      // With the unit on, a unit "m" and a text ")" give "m)"; with it off the result is ")"
      // alone. The target is written in both cases, unlike an ifUnit entry.
      const std::wstring unit = unitOn ? format.GetSubAttribute(w.source) : std::wstring();
      record.WriteSubAttribute(target, unit + format.GetSubAttribute(w.text));
    } else if (!w.ifUnit || unitOn) {
      // An ifUnit entry on a record whose unit is off never gets here, so the target keeps
      // whatever the record already had.
      record.WriteSubAttribute(target, format.GetSubAttribute(w.source));
    }
  }
}

}  // namespace

// Runs the converters on the format now in the store. LoadDrawForm and SetDrawForm skip it when a
// run binds a file again, since the store then still holds the converted records.
void CProfileDrawPage::FormVersionConvert() {
  // The converters use m_store without testing it, so this check stands for all of them.
  if (m_store == nullptr) return;
  cv_ver300();
  // Has to come before cv_ver600, which copies a pen's colour and width: the defaults filled in
  // here are then part of the copy. In the other order the new pen would take over the empty
  // texts.
  cv_ver400();
  cv_ver600();
  cv_ver710();
  cv_ver1500();
}

namespace {

// Returns the store's own record, not a copy, so what a converter writes through the pointer
// changes the store. Null when no format is listed.
CDrawformdat* FirstFormat(CObjectManager& store) {
  dw::IdList ids;
  if (!store.GetDrawformdatIdList(ids) || ids.empty()) return nullptr;
  return store.GetDrawformdatObjectOriginal(ids.front());
}

// Resolves ids to records in id order and drops those that give null, so front() of a non-empty
// result can be used without a further test.
template <class Record, class Get>
std::vector<Record*> Records(const dw::IdList& ids, Get get) {
  std::vector<Record*> records;
  for (int32_t id : ids)
    if (Record* r = get(id)) records.push_back(r);
  return records;
}

}  // namespace

// One old list is enough to convert both: if the items carry their marker but the first band does
// not, the items are rewritten as well.
void CProfileDrawPage::cv_ver300() {
  dw::IdList bandIds, itemIds;
  m_store->GetDrawbeltdatIdList(bandIds, true);
  m_store->GetDrawsecinfodatIdList(itemIds, true);
  auto bands = Records<CDrawbeltdat>(bandIds, [&](int32_t id) { return m_store->GetDrawbeltdatObjectOriginal(id); });
  auto items =
      Records<CDrawsecinfodat>(itemIds, [&](int32_t id) { return m_store->GetDrawsecinfodatObjectOriginal(id); });
  // The first record speaks for its whole list, and an empty list counts as up to date. Both
  // answers are taken before any write, because ConvertRecord fills the very key tested here.
  const bool bandOld = !bands.empty() && bands.front()->GetSubAttribute(L"dbdgcin").empty();
  const bool itemOld = !items.empty() && items.front()->GetSubAttribute(L"dsidgcin").empty();
  if (!bandOld && !itemOld) return;
  const CDrawformdat* format = FirstFormat(*m_store);
  // Without a format there is no source for the options; leaving before the loops keeps the
  // markers empty, so the records still count as old.
  if (format == nullptr) return;
  // A band whose type has no row receives the "0" marker and nothing else.
  for (CDrawbeltdat* band : bands) ConvertRecord(*band, *format, FindType(band->GetSubAttributeInt(L"dbdtype", 0)), false, 0);
  for (CDrawsecinfodat* item : items) {
    const int type = item->GetSubAttributeInt(L"dsidtype", 0);
    // Item 32 is the lift item (band 33); band 32 has no item counterpart.
    const TypeWrites* row = type == 32 ? FindType(33) : type == 33 ? nullptr : FindType(type);
    // The item's own type is passed beside the row, because the exception for types 1 and 2
    // concerns the item and not the row it borrowed. Item 32 therefore reads "bdlifttx1" from row
    // 33 and writes it to "dsidftext1".
    ConvertRecord(*item, *format, row, true, type);
  }
}

// Does not write "openpipetop" itself, so it may run again on the same records. That gives the
// same result: the gaps are computed from sizes it leaves alone, and pen values are filled in just
// where they are empty.
void CProfileDrawPage::cv_ver400() {
  CDrawformdat* format = FirstFormat(*m_store);
  if (format == nullptr || !format->GetSubAttribute(L"openpipetop").empty()) return;
  dw::IdList ids;
  m_store->GetDrawfontdatIdList(ids);
  // The gap is the text size plus 0.5, written with 13 decimals: a size of 2.5 gives
  // "3.0000000000000". A gap already on the record is overwritten.
  for (int32_t id : ids)
    if (CDrawfontdat* font = m_store->GetDrawfontdatObjectOriginal(id))
      font->WriteSubAttribute(L"dftlgap", dw::FormatW(L"%.*f", 13, font->GetSubAttributeDouble(L"dftsize", 0) + 0.5));
  // One id list serves all four queries, so it is emptied in between; ids of one record kind must
  // not be looked up as another.
  ids.clear();
  m_store->GetDrawbeltdatIdList(ids, true);
  for (int32_t id : ids)
    if (CDrawbeltdat* band = m_store->GetDrawbeltdatObjectOriginal(id))
      band->WriteSubAttribute(L"dbddtlgap",
                              dw::FormatW(L"%.*f", 13, band->GetSubAttributeDouble(L"dbdbdtsize", 0) + 0.5));
  ids.clear();
  m_store->GetDrawsecinfodatIdList(ids, true);
  for (int32_t id : ids)
    if (CDrawsecinfodat* item = m_store->GetDrawsecinfodatObjectOriginal(id))
      item->WriteSubAttribute(L"dsidlgap", dw::FormatW(L"%.*f", 13, item->GetSubAttributeDouble(L"dsidsize", 0) + 0.5));
  ids.clear();
  m_store->GetDrawpendatIdList(ids);
  for (int32_t id : ids) {
    CDrawpendat* pen = m_store->GetDrawpendatObjectOriginal(id);
    if (pen == nullptr) continue;
    const int number = pen->GetSubAttributeInt(L"dpdpen", 0);
    // Pens outside 1 to 8 get no defaults, even when their colour or width is empty.
    if (number < 1 || number > 8) continue;
    // The pen number doubles as the colour number, so pen 3 without a colour gets "3". Colour and
    // width are tested apart, and a value already present is kept.
    if (pen->GetSubAttribute(L"dplcolor").empty()) pen->WriteSubAttribute(L"dplcolor", std::to_wstring(number));
    if (pen->GetSubAttribute(L"dplwidth").empty()) pen->WriteSubAttribute(L"dplwidth", L"1");
  }
}

// Nothing is written until the whole list has been scanned, so meeting a type 37 pen at any place
// leaves the store unchanged.
void CProfileDrawPage::cv_ver600() {
  dw::IdList ids;
  m_store->GetDrawpendatIdList(ids);
  const CDrawpendat* lastPipe = nullptr;
  for (int32_t id : ids) {
    const CDrawpendat* pen = m_store->GetDrawpendatObjectOriginal(id);
    if (pen == nullptr) continue;
    const int type = pen->GetSubAttributeInt(L"dpdtype", 0);
    if (type == 37) return;
    // Later pens replace earlier ones: with types 7, 3, 7 in the list, the third pen is the one
    // copied.
    if (type == 7) lastPipe = pen;
  }
  if (lastPipe == nullptr) return;
  // Just these keys are carried over. "dpdtype" is absent on purpose of the loop below: its value
  // 37 is set separately, and copying it would bring the 7 back in.
  static const wchar_t* const kKeys[] = {L"order",       L"dpdpen",      L"dpltype",     L"dplcolor",
                                         L"dplwidth",    L"dpltypedxf",  L"dplcolordxf", L"dplayerdxf",
                                         L"dpltypesfc",  L"dplcolorsfc", L"dplwidthsfc", L"dplayersfc",
                                         L"dpltypep21",  L"dplcolorp21", L"dplwidthp21", L"dplayerp21"};
  dw::KeyValueArray values;
  values.push_back(CKeyValue(L"dpdtype", L"37"));
  // Values are copied as text, so no number is reformatted. All are collected before the new pen
  // is created, and lastPipe, which points into the store, is not used after that.
  for (const wchar_t* key : kKeys) values.push_back(CKeyValue(key, lastPipe->GetSubAttribute(key)));
  int32_t newId = 0;
  // The new pen is itself the type 37 marker, so a later run returns during the scan.
  m_store->CreateDrawpendat(values, &newId);
}

// Creates no type 38 pen, so its own marker stays absent and a repeated run writes the same values
// once more.
void CProfileDrawPage::cv_ver710() {
  dw::IdList ids;
  m_store->GetDrawpendatIdList(ids);
  for (int32_t id : ids)
    if (const CDrawpendat* pen = m_store->GetDrawpendatObjectOriginal(id))
      if (pen->GetSubAttributeInt(L"dpdtype", 0) == 38) return;
  ids.clear();
  m_store->GetDrawbeltdatIdList(ids, true);
  for (int32_t id : ids)
    if (CDrawbeltdat* band = m_store->GetDrawbeltdatObjectOriginal(id)) {
      // Both positions are set whatever the band held before.
      band->WriteSubAttribute(L"dbddthpos", L"1");
      band->WriteSubAttribute(L"dbddtvpos", L"1");
    }
  if (CDrawformdat* format = FirstFormat(*m_store)) {
    format->WriteSubAttribute(L"lvlmemotxbase", L"1");
    // The single margin is kept in a local and becomes both the "l" and the "a" value: "5" gives
    // "5" twice. The old key stays in place.
    const std::wstring margin = format->GetSubAttribute(L"ileadmar");
    format->WriteSubAttribute(L"ileadmargl", margin);
    format->WriteSubAttribute(L"ileadmarla", margin);
  }
}

// Tests whether the key exists, not whether it has text: an extended key that is present but empty
// is left as it is.
void CProfileDrawPage::cv_ver1500() {
  CDrawformdat* format = FirstFormat(*m_store);
  if (format == nullptr) return;
  // In each pair the newer key comes first and the older key that supplies its value second.
  static const wchar_t* const kPairs[][2] = {
      {L"rtablerfracex", L"rtablerfrac"}, {L"mleadrfracex", L"mleadrfrac"}, {L"lleadrfracex", L"lleadrfrac"}};
  for (const auto& pair : kPairs)
    if (!format->IsSubAttribute(pair[0])) format->WriteSubAttribute(pair[0], format->GetSubAttribute(pair[1]));
}
