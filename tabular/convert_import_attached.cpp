// The import of the attached record kinds: ground-level change points, underground facilities,
// ratio sets, area, fixed and mountain inflows, and manhole types.
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "tabular/convert.h"
#include "tabular/convert_values.h"
#include "tabular/tabular_module.h"

namespace dw::tabular {
namespace {


// The 9999 rule of an inflow's invert: 9999 or more means "no invert given".
void AddInvert(dw::KeyValueArray& list, const wchar_t* invKey, const wchar_t* flagKey, double value) {
  // The test is strict: 9998.5 is stored as given with flag "1", while 9999 becomes 0 with flag
  // "0". An invert of 0 is also a possible real value, so the flag, not the number, tells the two
  // apart.
  const bool given = value < 9999.0;
  list.emplace_back(invKey, RealText(given ? value : 0.0));
  list.emplace_back(flagKey, given ? L"1" : L"0");
}

}  // namespace

// Uses find, so asking for an unknown number adds nothing to the map. An unknown number gives 0,
// and the importers below do not stop on it: they hand 0 to the store as the route id and report
// whatever its create call returns.
int32_t CConvert::RouteIdByNumber(const std::wstring& number) {
  const auto it = m_routesByNumber.find(number);
  return it == m_routesByNumber.end() ? 0 : it->second;
}

// Gathers the attributes named by the block's codes, then has the store create one change point
// for the route of field 1. glMode does two jobs: it picks which of fields 84 and 86 supplies
// glinhi, and it stands in for the type when the record gives none. The result is 1 when the store
// created the record, otherwise 0.
int32_t CConvert::ImportGlChangeRecord(const std::string& line, int32_t n, int32_t glMode) {
  std::vector<std::wstring> values;
  // The block is a view whose pointers lead into m_set, so the set must stay unchanged while the
  // record is being read.
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.gl);
  if (!ReadFields(line, block, values)) return 0;
  dw::KeyValueArray attributes;
  int32_t routeId = 0;
  // Marks "no type given"; 0 cannot serve, because a record may give 0 as its type.
  int32_t type = -1;
  // values runs parallel to block.codes and is indexed without a check, so ReadFields has to
  // deliver one text for each of the block.count fields.
  for (int32_t i = 0; i < block.count; ++i) {
    const std::wstring& v = values[static_cast<std::size_t>(i)];
    switch (block.codes[i]) {
      case 1: routeId = RouteIdByNumber(v); break;
      // Mode 0 takes field 84, mode 1 field 86 and mode 2 both, while field 821 below counts in
      // every mode. Entries are appended in field order, so a block with several of these codes
      // puts several glinhi entries in the list.
      case 84: if (glMode == 0 || glMode == 2) attributes.emplace_back(L"glinhi", RealText(FieldReal(v, block.codes[i]))); break;
      case 86: if (glMode == 1 || glMode == 2) attributes.emplace_back(L"glinhi", RealText(FieldReal(v, block.codes[i]))); break;
      case 821: attributes.emplace_back(L"glinhi", RealText(FieldReal(v, block.codes[i]))); break;
      case 800: attributes.emplace_back(L"glspannum", IntegerText(WtoiLike(v))); break;
      case 801: attributes.emplace_back(L"glindist", RealText(FieldReal(v, block.codes[i]))); break;
      case 806: attributes.emplace_back(L"glouttext", v); break;
      case 820: type = WtoiLike(v); break;
      case 822: attributes.emplace_back(L"glgap", RealText(FieldReal(v, block.codes[i]))); break;
      default: break;
    }
  }
  attributes.emplace_back(L"order", OrderText(n));
  // A record of type 0 under glMode 2 gets gltype 0; without field 820, or with a negative type,
  // it gets 2.
  attributes.emplace_back(L"gltype", IntegerText(type >= 0 ? type : glMode));
  attributes.emplace_back(L"glhilevel", L"1");
  return m_pStore->CreateGlChange(routeId, attributes, nullptr) ? 1 : 0;
}

// Splits one line over two store objects: the facility with its shape and size, and the position
// that ties it to a route. The loop sorts each field into one of the two lists, and the shape
// rules are applied once all fields are known.
int32_t CConvert::ImportIntersRecord(const std::string& line, int32_t n) {
  std::vector<std::wstring> values;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.ob);
  if (!ReadFields(line, block, values)) return 0;
  dw::KeyValueArray facility, position;
  // Because shape starts at 0, a line without field 811 is treated as shape 0 after the loop.
  int32_t routeId = 0, shape = 0;
  std::wstring sectionName;
  std::wstring heightText;
  bool hasHeight = false;
  for (int32_t i = 0; i < block.count; ++i) {
    const std::wstring& v = values[static_cast<std::size_t>(i)];
    // Only the fields that are numbers are read as numbers.
    const auto real = [&]() { return RealText(FieldReal(v, block.codes[i])); };
    switch (block.codes[i]) {
      case 1: routeId = RouteIdByNumber(v); break;
      case 530: sectionName = v; break;
      case 800: position.emplace_back(L"ipspannum", IntegerText(WtoiLike(v))); break;
      case 801: position.emplace_back(L"ipindist", real()); break;
      case 806: position.emplace_back(L"ipouttext", v); break;
      case 810: facility.emplace_back(L"ittype", IntegerText(WtoiLike(v))); break;
      case 811:
        shape = WtoiLike(v);
        facility.emplace_back(L"shape", IntegerText(shape));
        break;
      case 812:
        facility.emplace_back(L"itwidth", real());
        facility.emplace_back(L"inwidth", real());
        break;
      case 813:
        facility.emplace_back(L"itheight", real());
        facility.emplace_back(L"inheight", real());
        // The text is kept besides being listed, since shape 1 takes its width from it later.
        heightText = real();
        hasHeight = true;
        break;
      case 814:
        position.emplace_back(L"ipinv", real());
        position.emplace_back(L"ipinhi", real());
        break;
      case 815: position.emplace_back(L"iptgap", real()); break;
      case 816: position.emplace_back(L"ipbgap", real()); break;
      case 817: position.emplace_back(L"iphilevel", IntegerText(WtoiLike(v))); break;
      default: break;
    }
  }
  // This has to wait for the end of the loop, as field 811 may stand anywhere in the block. For
  // shapes other than 3 an empty inheight entry follows the one field 813 may have added.
  if (shape != 3) facility.emplace_back(L"inheight", L"");
  // For shape 0 inwidth carries the section name of field 530 instead of a number, and itsecrecid
  // the id the store finds for that name.
  if (shape == 0) {
    std::wstring kind;
    facility.emplace_back(L"inwidth", sectionName);
    facility.emplace_back(L"itsecrecid",
                          dw::FormatW(L"%ld", static_cast<long>(m_pStore->GetSectRecId(sectionName, kind, nullptr))));
  } else if (shape == 1) {
    // Shape 1 has one dimension, taken from the height: a field 813 of 1.5 adds 1.5 as both
    // widths, behind any entries from field 812. Without field 813 both are 0.
    const std::wstring width = hasHeight ? heightText : RealText(0.0);
    facility.emplace_back(L"itwidth", width);
    facility.emplace_back(L"inwidth", width);
  }
  facility.emplace_back(L"itcol", L"1");
  facility.emplace_back(L"itrow", L"1");
  position.emplace_back(L"order", OrderText(n));
  position.emplace_back(L"widthdefflg", L"1");
  position.emplace_back(L"ipprofiledefflg", L"1");
  position.emplace_back(L"ipdrawflg", L"1");
  int32_t facilityId = 0;
  // The position needs facilityId, so the facility comes first, and a refusal ends the line before
  // any position is made.
  if (!m_pStore->CreateInters(facility, &facilityId)) return 0;
  return m_pStore->CreateIntPos(routeId, facilityId, position, nullptr) ? 1 : 0;
}

// A ratio set belongs to no route, so no route number is looked up and no order is written.
int32_t CConvert::ImportRatioSetRecord(const std::string& line) {
  std::vector<std::wstring> values;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.ratio);
  if (!ReadFields(line, block, values)) return 0;
  dw::KeyValueArray attributes;
  for (int32_t i = 0; i < block.count; ++i) {
    const std::wstring& v = values[static_cast<std::size_t>(i)];
    switch (block.codes[i]) {
      // The stored number is one higher than the field: 0 becomes 1. An empty field reads as 0 and
      // so becomes 1 as well.
      case 830: attributes.emplace_back(L"rtnumber", IntegerText(WtoiLike(v) + 1)); break;
      case 832: attributes.emplace_back(L"rtsewageratio", RealText(FieldReal(v, block.codes[i]))); break;
      case 833: attributes.emplace_back(L"rtpopularatio", RealText(FieldReal(v, block.codes[i]))); break;
      case 834: attributes.emplace_back(L"rtmanratio", RealText(FieldReal(v, block.codes[i]))); break;
      case 835: attributes.emplace_back(L"rtrainratio", RealText(FieldReal(v, block.codes[i]))); break;
      default: break;
    }
  }
  return m_pStore->CreateRaitoSet(attributes, nullptr) ? 1 : 0;
}

// The inflow is created first because its in-area sets need its id. The line's number and area
// pairs are therefore held in two arrays until the store has returned that id.
int32_t CConvert::ImportAreaInqRecord(const std::string& line, int32_t n) {
  std::vector<std::wstring> values;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.fa);
  if (!ReadFields(line, block, values)) return 0;
  dw::KeyValueArray attributes;
  int32_t routeId = 0;
  int32_t slotNumbers[5] = {}, slot = 0;
  double slotAreas[5] = {};
  for (int32_t i = 0; i < block.count; ++i) {
    const std::wstring& v = values[static_cast<std::size_t>(i)];
    switch (block.codes[i]) {
      case 1: routeId = RouteIdByNumber(v); break;
      case 530: attributes.emplace_back(L"arsecrecname", v); break;
      case 800: attributes.emplace_back(L"arspannum", IntegerText(WtoiLike(v))); break;
      case 806: attributes.emplace_back(L"arouttext", v); break;
      // The number goes into the current slot without moving on; the area in field 831 closes the
      // slot. Codes in the order 830, 831, 830, 831 fill slots 0 and 1, so a number has to stand
      // before its area. Pairs after the fifth are ignored.
      case 830: if (slot < 5) slotNumbers[slot] = WtoiLike(v); break;
      case 831:
        if (slot < 5) slotAreas[slot++] = FieldReal(v, block.codes[i]);
        break;
      case 840: attributes.emplace_back(L"ararrivetime", RealText(FieldReal(v, block.codes[i]))); break;
      case 841: attributes.emplace_back(L"arlength", RealText(FieldReal(v, block.codes[i]))); break;
      case 842: AddInvert(attributes, L"arinv", L"arsecdefflg", FieldReal(v, block.codes[i])); break;
      default: break;
    }
  }
  int32_t inflowId = 0;
  if (!m_pStore->CreateAreaInq(routeId, attributes, &inflowId)) return 0;
  // The store gives a new inflow an empty in-area set; the record's five slots replace it.
  dw::IdList companions;
  m_pStore->GetInareasetIdList(inflowId, companions);
  for (int32_t id : companions) m_pStore->DeleteInareasetObject(id);
  int32_t result = 0;
  // All five slots are written, unfilled ones with number 0 and area 0. Their orders run on from
  // n: 20 gives 20 to 24.
  for (int32_t i = 0; i < 5; ++i) {
    const dw::KeyValueArray set{CKeyValue(L"iasratiosetnum", IntegerText(slotNumbers[i])),
                                CKeyValue(L"iasarea", RealText(slotAreas[i])), CKeyValue(L"order", OrderText(n + i))};
    result = m_pStore->CreateInareaset(inflowId, set, nullptr) ? 1 : 0;
  }
  return result;
}

int32_t CConvert::ImportFixInqRecord(const std::string& line, int32_t n) {
  std::vector<std::wstring> values;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.fq);
  if (!ReadFields(line, block, values)) return 0;
  dw::KeyValueArray attributes;
  int32_t routeId = 0;
  for (int32_t i = 0; i < block.count; ++i) {
    const std::wstring& v = values[static_cast<std::size_t>(i)];
    switch (block.codes[i]) {
      case 1: routeId = RouteIdByNumber(v); break;
      case 530: attributes.emplace_back(L"fxsecrecname", v); break;
      case 800: attributes.emplace_back(L"fxspannum", IntegerText(WtoiLike(v))); break;
      case 806: attributes.emplace_back(L"fxouttext", v); break;
      // Value and flag go in together; a block without code 842 passes neither of them.
      case 842: AddInvert(attributes, L"fxinv", L"fxsecdefflg", FieldReal(v, block.codes[i])); break;
      case 843: attributes.emplace_back(L"fxinq", RealText(FieldReal(v, block.codes[i]))); break;
      default: break;
    }
  }
  attributes.emplace_back(L"order", OrderText(n));
  return m_pStore->CreateFixInq(routeId, attributes, nullptr) ? 1 : 0;
}

int32_t CConvert::ImportMountInqRecord(const std::string& line, int32_t n) {
  std::vector<std::wstring> values;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.fm);
  if (!ReadFields(line, block, values)) return 0;
  dw::KeyValueArray attributes;
  int32_t routeId = 0;
  // Real-valued fields are matched through this table, so another one needs just a row, provided
  // its code is not already handled in the loop.
  static const std::pair<int32_t, const wchar_t*> kReals[] = {
      {844, L"mtarea"}, {845, L"mtlength"}, {846, L"mtslant"}, {847, L"mtrainratio"}, {848, L"mtlateratio"}};
  for (int32_t i = 0; i < block.count; ++i) {
    const std::wstring& v = values[static_cast<std::size_t>(i)];
    const int32_t code = block.codes[i];
    if (code == 1) routeId = RouteIdByNumber(v);
    if (code == 800) attributes.emplace_back(L"mtspannum", IntegerText(WtoiLike(v)));
    if (code == 806) attributes.emplace_back(L"mtouttext", v);
    for (const auto& [realCode, key] : kReals)
      if (code == realCode) attributes.emplace_back(key, RealText(FieldReal(v, block.codes[i])));
  }
  attributes.emplace_back(L"order", OrderText(n));
  return m_pStore->CreateMountInq(routeId, attributes, nullptr) ? 1 : 0;
}

// Updates the manhole type whose code the line gives, or creates it when the store has none. The
// loop fills both the attribute list for creating and the separate texts for updating, because the
// code field may come after the others.
int32_t CConvert::ImportManholeRecord(const std::string& line, int32_t n) {
  std::vector<std::wstring> values;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.mh);
  if (!ReadFields(line, block, values)) return 0;
  dw::KeyValueArray attributes;
  uint32_t existing = 0;
  // The values read, by attribute; a field the record lacks clears the attribute on update.
  std::wstring height, width, name, inMinus, midFai, crsFai;
  for (int32_t i = 0; i < block.count; ++i) {
    const std::wstring& v = values[static_cast<std::size_t>(i)];
    // File values are a thousand times the stored ones: 900 becomes 0.9.
    const auto milli = [&]() { return RealText(FieldReal(v, block.codes[i]) / 1000.0); };
    switch (block.codes[i]) {
      case 553: {
        // The code passes through an integer, so "007" and "7" look up the same manhole type.
        const std::wstring code = IntegerText(WtoiLike(v));
        attributes.emplace_back(L"mhcode", code);
        existing = m_pStore->GetManHoleId(code);
        break;
      }
      case 554: attributes.emplace_back(L"mhheight", height = milli()); break;
      case 555: attributes.emplace_back(L"mhwidth", width = milli()); break;
      case 556: attributes.emplace_back(L"mhname", name = v); break;
      case 557:
        // One field serves both sides, which is why the update below writes inMinus to mhoutminus
        // too.
        attributes.emplace_back(L"mhinminus", inMinus = milli());
        attributes.emplace_back(L"mhoutminus", milli());
        break;
      case 558: attributes.emplace_back(L"mhmidfai", midFai = milli()); break;
      case 559: attributes.emplace_back(L"mhcrsfai", crsFai = milli()); break;
      default: break;
    }
  }
  // An update bypasses the attribute list and does not use n, so no order is written. If the store
  // cannot deliver the object, the line fails with nothing changed.
  if (existing != 0) {
    std::unique_ptr<CManHole> manhole = m_pStore->GetManHoleObject(static_cast<int32_t>(existing));
    if (!manhole) return 0;
    manhole->WriteSubAttribute(L"mhheight", height);
    manhole->WriteSubAttribute(L"mhwidth", width);
    manhole->WriteSubAttribute(L"mhname", name);
    manhole->WriteSubAttribute(L"mhinminus", inMinus);
    manhole->WriteSubAttribute(L"mhoutminus", inMinus);
    manhole->WriteSubAttribute(L"mhmidfai", midFai);
    manhole->WriteSubAttribute(L"mhcrsfai", crsFai);
    // The line has no fields for these attributes, so an update resets them to zero instead of
    // keeping earlier values.
    for (const wchar_t* key : {L"mhsandpit", L"mhmidstep", L"mhcrsstep", L"mhcboxstep", L"mhoboxstep", L"mhuboxstep",
                               L"mhsubsecstep", L"mhstepround"})
      manhole->WriteSubAttribute(key, RealText(0.0));
    manhole->WriteSubAttribute(L"mhsubsecflg", L"0");
    manhole->WriteSubAttribute(L"mhstepfixflg", L"0");
    m_pStore->SetManHoleObjectData(manhole);
    return 1;
  }
  attributes.emplace_back(L"order", OrderText(n));
  return m_pStore->CreateManHole(attributes, nullptr) ? 1 : 0;
}

}  // namespace dw::tabular
