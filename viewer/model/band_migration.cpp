// Band settings of older formats moved onto each band and range-value item after a project is read.
#include "viewer/model/band_migration.h"

#include <cwchar>
#include <span>
#include <string>

#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace dw::viewer {

namespace {

using Op = MigrateOp;

// The band rows, by "dbdtype". Targets lose their "dbd" prefix so that the items' rules can be
// the same rows under "dsid".
constexpr MigrateRule kBandRules[] = {
    // 1 conduit display
    {1, L"flg1", Op::Copy, L"bdpdprnumon"}, {1, L"flg2", Op::Copy, L"bdpdpsecrecon"},
    {1, L"flg3", Op::Copy, L"bdpdpslanton"}, {1, L"flg4", Op::Copy, L"bdpdprlenon"},
    {1, L"flg5", Op::Copy, L"bdsecwid1"}, {1, L"flg6", Op::Copy, L"bdsecwid2"}, {1, L"flg7", Op::Copy, L"bdsecwid3"},
    {1, L"flg8", Op::Copy, L"bdslantmode"}, {1, L"ftext1", Op::Copy, L"bdpdpsecrectx1"},
    {1, L"atext1", Op::UnitPrefix, L"bdpdpsecrectx2", L"bdpdsecunit"}, {1, L"ftext2", Op::Copy, L"bdpdpslanttx1"},
    {1, L"atext2", Op::UnitPrefix, L"bdpdpslanttx2", L"bdpdslantunit"}, {1, L"ftext3", Op::Copy, L"bdpdprlentx1"},
    {1, L"atext3", Op::UnitPrefix, L"bdpdprlentx2", L"bdpdrlenunit"}, {1, L"rttype", Op::Copy, L"bdpdprtype"},
    {1, L"rtwsize", Op::Copy, L"bdpdprwid"}, {1, L"rthsize", Op::Copy, L"bdpdprhi"},
    {1, L"rtwline", Op::Copy, L"bdpdprdbl"}, {1, L"rtfra", Op::Copy, L"bdpdprfrac"},
    {1, L"rtfraex", Op::Copy, L"bdpdprfrac"},
    // 2 route number
    {2, L"flg1", Op::Copy, L"bdrnmrmode"}, {2, L"rttype", Op::Copy, L"bdrnmrtype"},
    {2, L"rtwsize", Op::Copy, L"bdrnmrwid"}, {2, L"rthsize", Op::Copy, L"bdrnmrhi"},
    {2, L"rtwline", Op::Copy, L"bdrnmrdbl"}, {2, L"rtfra", Op::Copy, L"bdrnmrfrac"},
    {2, L"rtfraex", Op::Copy, L"bdrnmrfrac"},
    // 3 pipe diameter, 4 slope, 6 route distance
    {3, L"flg1", Op::Copy, L"bdsecwid1"}, {3, L"flg2", Op::Copy, L"bdsecwid2"}, {3, L"flg3", Op::Copy, L"bdsecwid3"},
    {4, L"flg1", Op::Copy, L"bdslantmode"}, {4, L"atext1", Op::CopyIfUnit, L"bdslantfig"},
    {6, L"atext1", Op::CopyIfUnit, L"bdseclengfig"},
    // 7 distance between manholes, 8 additional distance, 9 pipe length
    {7, L"gcin", Op::Copy, L"bdmhlengglon"}, {7, L"flg1", Op::Copy, L"bdmhlengspanon"},
    {7, L"flg2", Op::Copy, L"bdmhlennomh"}, {7, L"atext1", Op::CopyIfUnit, L"bdmhlengtxfig"},
    {8, L"gcin", Op::Copy, L"bdaddlengglon"}, {8, L"mmin", Op::Copy, L"bdaddlengmmhon"},
    {8, L"flg1", Op::Copy, L"bdaddlengmode"}, {8, L"atext1", Op::CopyIfUnit, L"bdaddlengfig"},
    {9, L"atext1", Op::CopyIfUnit, L"bdplemgfig"},
    // 10, 11 ground levels
    {10, L"gcin", Op::Copy, L"bdnewglglon"}, {10, L"mmin", Op::Copy, L"bdnewglmmhon"},
    {10, L"atext1", Op::CopyIfUnit, L"bdnewglfig"},
    {11, L"gcin", Op::Copy, L"bdoldglglon"}, {11, L"mmin", Op::Copy, L"bdoldglmmhon"},
    {11, L"atext1", Op::CopyIfUnit, L"bdoldglfig"},
    // 12 cover
    {12, L"gcin", Op::Copy, L"bdcoverglon"}, {12, L"mmin", Op::Copy, L"bdcovermmhon"},
    {12, L"flg1", Op::Copy, L"bdcoverobox"}, {12, L"atext1", Op::CopyIfUnit, L"bdcoverfig"},
    {12, L"aveflg", Op::Copy, L"bdcoverave"}, {12, L"avetl", Op::Copy, L"bdcoveravetl"},
    {12, L"avetltx", Op::Copy, L"bdcoveravetltx"}, {12, L"ftext2", Op::Set, L"<"}, {12, L"atext2", Op::Set, L">"},
    // 13 to 18 levels and depths
    {13, L"gcin", Op::Copy, L"bdinvglon"}, {13, L"mmin", Op::Copy, L"bdinvmmhon"},
    {13, L"atext1", Op::CopyIfUnit, L"bdinvfig"},
    {14, L"gcin", Op::Copy, L"bdshiglon"}, {14, L"mmin", Op::Copy, L"bdshimmhon"},
    {14, L"atext1", Op::CopyIfUnit, L"bdshifig"},
    {15, L"gcin", Op::Copy, L"bdsctglon"}, {15, L"mmin", Op::Copy, L"bdsctmmhon"},
    {15, L"atext1", Op::CopyIfUnit, L"bdsctfig"},
    {16, L"gcin", Op::Copy, L"bdstopglon"}, {16, L"mmin", Op::Copy, L"bdstopmmhon"},
    {16, L"atext1", Op::CopyIfUnit, L"bdstopfig"},
    {17, L"gcin", Op::Copy, L"bdbasehiglon"}, {17, L"mmin", Op::Copy, L"bdbasehimmhon"},
    {17, L"atext1", Op::CopyIfUnit, L"bdbasehifig"},
    {18, L"gcin", Op::Copy, L"bdsdepglon"}, {18, L"mmin", Op::Copy, L"bdsdepmmhon"},
    {18, L"atext1", Op::CopyIfUnit, L"bdsdepfig"},
    // 19 depth of excavation
    {19, L"gcin", Op::Copy, L"bdbdepglon"}, {19, L"mmin", Op::Copy, L"bdbdepmmhon"},
    {19, L"atext1", Op::CopyIfUnit, L"bdbdepfig"}, {19, L"aveflg", Op::Copy, L"bdbdepave"},
    {19, L"avetl", Op::Copy, L"bdbdepavetl"}, {19, L"avetltx", Op::Copy, L"bdbdepavetltx"},
    {19, L"ftext2", Op::Set, L"<"}, {19, L"atext2", Op::Set, L">"},
    // 20 depth of manhole, 21 pipe bottom difference, 22 step
    {20, L"mmin", Op::Copy, L"bdmdepmmhon"}, {20, L"atext1", Op::CopyIfUnit, L"bdmdepfig"},
    {21, L"mmin", Op::Copy, L"bdpgapmmhon"}, {21, L"atext1", Op::CopyIfUnit, L"bdpgapfig"},
    {22, L"mmin", Op::Copy, L"bdstepmmhon"}, {22, L"ftext1", Op::Copy, L"bdsteptx1"},
    {22, L"atext1", Op::Join, L"bdsteptx2", L"bdstepfig"},
    // 23 to 26 flow values
    {23, L"flg1", Op::Copy, L"bdvemode"}, {23, L"atext1", Op::CopyIfUnit, L"bdvefig"},
    {24, L"flg1", Op::Copy, L"bdvqmode"}, {24, L"atext1", Op::CopyIfUnit, L"bdvqfig"},
    {25, L"flg1", Op::Copy, L"bdqrmode"}, {25, L"atext1", Op::CopyIfUnit, L"bdqrfig"},
    {26, L"flg1", Op::Copy, L"bdwdepmode"}, {26, L"atext1", Op::CopyIfUnit, L"bdwdepfig"},
    // 32 manhole number, 33 lift
    {32, L"ftext1", Op::Copy, L"bdmhnumtx1"}, {32, L"atext1", Op::CopyIfUnit, L"bdmhnumtx2"},
    {33, L"ftext1", Op::Copy, L"bdlifttx1"}, {33, L"atext1", Op::UnitPrefix, L"bdlifttx2", L"bdliftfig"},
};

// The item rule for a band row: which band kind an item kind takes its rows from, and which
// rows it leaves out or changes. Items 1 to 4 and 6 to 26 take the band row of their number;
// item 32 is the lift (band row 33); items have no manhole-number kind.
int32_t BandKindOfItem(int32_t itemKind) {
  // Kinds outside these ranges, such as 5 or 27, have no band counterpart. For example item kind
  // 26 reads the rows of band kind 26, while item kind 32 reads those of band kind 33.
  if ((itemKind >= 1 && itemKind <= 4) || (itemKind >= 6 && itemKind <= 26)) return itemKind;
  if (itemKind == 32) return 33;
  // No row of the table has kind 0, so 0 means there is nothing to copy for this item; MigrateItem
  // stops on it.
  return 0;
}

// A rule without a second source has a null name, which reads as empty text, so callers can join
// the two parts without a check of their own.
std::wstring Source(const CDrawformdat& format, const wchar_t* name) {
  return name ? format.GetSubAttribute(name) : std::wstring();
}

// Writes one target attribute as text, with no conversion of the value. The prefix completes the
// target name: L"dbd" with a target of L"flg1" gives "dbdflg1" on a band, and L"dsid" gives
// "dsidflg1" on an item. The operation is passed beside the rule because MigrateItem may replace
// the one in the table.
void ApplyRule(CPipeObject& record, const std::wstring& prefix, const MigrateRule& rule, Op op, bool unit,
               const CDrawformdat& format) {
  const std::wstring target = prefix + rule.target;
  switch (op) {
    case Op::Copy: record.WriteSubAttribute(target, Source(format, rule.source)); break;
    case Op::CopyIfUnit:
      // With the unit flag off nothing is written, so the record keeps the value it already has.
      // This differs from UnitPrefix, which writes in both cases.
      if (unit) record.WriteSubAttribute(target, Source(format, rule.source));
      break;
    case Op::UnitPrefix:
      // With a prefix value of "A" and a source value of "B", the unit flag on gives "AB" and the
      // flag off gives "B".
      record.WriteSubAttribute(target, (unit ? Source(format, rule.prefix) : std::wstring()) + Source(format, rule.source));
      break;
    case Op::Join: record.WriteSubAttribute(target, Source(format, rule.prefix) + Source(format, rule.source)); break;
    // Here the source field is the text to store, not the name of a format attribute, so it must
    // not go through Source.
    case Op::Set: record.WriteSubAttribute(target, std::wstring(rule.source)); break;
  }
}

// The flag is stored as text. Empty or non-numeric text parses as 0 and counts as off; a number
// other than 0 counts as on.
bool UnitFlag(const CPipeObject& record, const wchar_t* name) {
  return std::wcstol(record.GetSubAttribute(name).c_str(), nullptr, 10) != 0;
}

// Empty or non-numeric text gives kind 0, which has no rules, so such a record receives only its
// marker.
int32_t Kind(const CPipeObject& record, const wchar_t* name) {
  return static_cast<int32_t>(std::wcstol(record.GetSubAttribute(name).c_str(), nullptr, 10));
}

// The marker is written before the rules run, and the order matters. It gives a band whose kind
// has no rows, such as 5, a marker that is not empty, while the kinds with a "gcin" row, such as 7
// or 10, then replace the "0" with the format's own setting. Writing it after the loop would wipe
// that setting out.
void MigrateBand(CDrawbeltdat& band, const CDrawformdat& format) {
  band.WriteSubAttribute(L"dbdgcin", L"0");
  const int32_t kind = Kind(band, L"dbdtype");
  const bool unit = UnitFlag(band, L"dbddtunit");
  for (const MigrateRule& rule : kBandRules) {
    // The scan goes through the whole table without stopping at a match, because one kind usually
    // owns several rows.
    if (rule.kind == kind) ApplyRule(band, L"dbd", rule, rule.op, unit, format);
  }
}

// Works like MigrateBand on the same table, but with the item's prefix, its mapped kind and two
// exceptions. As there, the "0" marker has to come before the rules, since a "gcin" row may
// overwrite it.
void MigrateItem(CDrawsecinfodat& item, const CDrawformdat& format) {
  item.WriteSubAttribute(L"dsidgcin", L"0");
  const int32_t kind = BandKindOfItem(Kind(item, L"dsidtype"));
  // The marker is already written at this point, so an item with no counterpart still counts as
  // converted.
  if (kind == 0) return;
  const bool unit = UnitFlag(item, L"dsidtunit");
  for (const MigrateRule& rule : kBandRules) {
    // The comparison uses the mapped band kind, not the item's own number; a lift item of kind 32
    // therefore matches the rows marked 33.
    if (rule.kind != kind) continue;
    // Items have no fraction-extension value.
    if ((kind == 1 || kind == 2) && std::wstring_view(rule.target) == L"rtfraex") continue;
    // An item's step value joins the figure only with its unit flag.
    const Op op = kind == 22 && rule.op == Op::Join ? Op::UnitPrefix : rule.op;
    // Join and UnitPrefix read the same two fields of a rule, so the operation can be exchanged
    // without a separate row for items. For kind 22 with the unit flag off, an item gets only the
    // "bdstepfig" value, where a band would get "bdsteptx2" in front of it.
    ApplyRule(item, L"dsid", rule, op, unit, format);
  }
}

}  // namespace

// Works on the store's own records: the pointers come from the "Original" getters and are written
// through directly, with no call to hand them back.
bool MigrateBandSettings(CObjectManager& store) {
  dw::IdList bands, items;
  bool needed = false;
  if (store.GetDrawbeltdatIdList(bands, true) && !bands.empty()) {
    const CDrawbeltdat* first = store.GetDrawbeltdatObjectOriginal(bands.front());
    // Empty text is the sign of an unconverted record. A marker of "0" is not empty, so a
    // converted record is not taken for an old one.
    needed = first != nullptr && first->GetSubAttribute(L"dbdgcin").empty();
  }
  if (store.GetDrawsecinfodatIdList(items, true) && !items.empty()) {
    const CDrawsecinfodat* first = store.GetDrawsecinfodatObjectOriginal(items.front());
    // One unmarked first record, in either list, is enough. Both lists are then converted in full,
    // whichever of them raised the need.
    needed = needed || (first != nullptr && first->GetSubAttribute(L"dsidgcin").empty());
  }
  dw::IdList formats;
  // The formats are listed only when a conversion is needed. Without one the function leaves
  // before any marker is written, so the records still count as unconverted.
  if (!needed || !store.GetDrawformdatIdList(formats) || formats.empty()) return false;
  const CDrawformdat* format = store.GetDrawformdatObjectOriginal(formats.front());
  if (format == nullptr) return false;
  // The format found above serves every band and item, and an id that yields no record is passed
  // over.
  for (const int32_t id : bands) {
    if (CDrawbeltdat* band = store.GetDrawbeltdatObjectOriginal(id)) MigrateBand(*band, *format);
  }
  for (const int32_t id : items) {
    if (CDrawsecinfodat* item = store.GetDrawsecinfodatObjectOriginal(id)) MigrateItem(*item, *format);
  }
  return true;
}

}  // namespace dw::viewer
