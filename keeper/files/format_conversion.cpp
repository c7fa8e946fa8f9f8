// The version conversion of a drawing format held in the store, and the pens newer versions add.
#include <array>

#include "base/text/format.h"
#include "keeper/store/object_manager.h"

namespace {

const wchar_t kPenElement[] = L"drawpendat";

// Calls VersionConvert on the record of every id with the information; true when one changed.
template <class Kind>
bool ConvertAll(const CObjectDataBase<Kind>& db, const dw::IdList& ids, const stCONVERTINFO& info) {
  bool changed = false;
  for (int32_t id : ids) {
    if (Kind* record = db.FindObject(id); record && record->VersionConvert(info)) changed = true;
  }
  return changed;
}

bool AnyFlag(const stCONVERTINFO& info) {
  // Numbers 0 to 12 are asked, both ends included. A flag given a higher number would not start a
  // conversion by itself until this range grows.
  for (int32_t flag = 0; flag <= 12; ++flag) {
    if (info.Flag(flag)) return true;
  }
  return false;
}

}  // namespace

// Works in a fixed order: format record, bands, section-information items, fonts, pens. Each step
// fills its own stCONVERTINFO with what the records lack and hands it to ConvertAll. The steps
// after the first are skipped when there is no format record. The result is true when some
// record's VersionConvert reported a change.
bool CObjectManager::VersionConvert() {
  // The format step adds "openpipetop"; the later steps must still see that it was missing.
  const CDrawformdat* format = m_dbDrawformdat.GetHead();
  const bool oldLayout = format && !format->IsSubAttribute(L"openpipetop");
  bool changed = false;

  // The format record.
  {
    dw::IdList ids;
    if (GetDrawformdatIdList(ids)) {
      stCONVERTINFO info;
      info.noOpenpipetop = !format->IsSubAttribute(L"openpipetop");
      info.noLvlmemotxbase = !format->IsSubAttribute(L"lvlmemotxbase");
      info.noRtablerfracex = !format->IsSubAttribute(L"rtablerfracex");
      // The flag names do not follow the attributes: here noDrawcodezeromholeline means
      // drawsecinfoleaderbase is missing, in the band step it means drawcodezeromhole is missing,
      // and in the pen step noLvlmemotxbase means there is no pen of type 38. Read a flag together
      // with the kind of record it goes to.
      info.noDrawcodezeromholeline = !format->IsSubAttribute(L"drawsecinfoleaderbase");
      info.noDrawcodezeromhole = !format->IsSubAttribute(L"drawcodezeromhole");
      if (AnyFlag(info) && ConvertAll(m_dbDrawformdat, ids, info)) changed = true;
    }
  }

  // Bands: their markers are their own attributes.
  {
    dw::IdList ids;
    if (format && GetDrawbeltdatIdList(ids, false)) {
      const CDrawbeltdat* first = m_dbDrawbeltdat.FindObject(ids.front());
      stCONVERTINFO info;
      info.pDrawformdat = format;
      info.noOpenpipetop = oldLayout;
      // The first band in the list answers for all of them. Without its record, only
      // noOpenpipetop, taken from the format, can start the conversion.
      if (first) {
        info.noDbdgcin = !first->IsSubAttribute(L"dbdgcin");
        info.noDrawcodezeromholeline = !first->IsSubAttribute(L"drawcodezeromhole");
        info.noDrawcodezeromhole = !first->IsSubAttribute(L"dbddrawmode");
      }
      if (AnyFlag(info) && ConvertAll(m_dbDrawbeltdat, ids, info)) changed = true;
    }
  }

  // Section-information items, the first by "order" deciding.
  {
    dw::IdList ids;
    if (format && GetDrawsecinfodatIdList(ids, true)) {
      const CDrawsecinfodat* first = m_dbDrawsecinfodat.FindObject(ids.front());
      stCONVERTINFO info;
      info.pDrawformdat = format;
      info.noDbdgcin = first && !first->IsSubAttribute(L"dsidgcin");
      if (AnyFlag(info) && ConvertAll(m_dbDrawsecinfodat, ids, info)) changed = true;
    }
  }

  // Fonts.
  {
    dw::IdList ids;
    if (format && GetDrawfontdatIdList(ids)) {
      stCONVERTINFO info;
      info.pDrawformdat = format;
      info.noOpenpipetop = oldLayout;
      if (AnyFlag(info) && ConvertAll(m_dbDrawfontdat, ids, info)) changed = true;
    }
  }

  // Pens: which pen types the format lacks.
  {
    dw::IdList ids;
    if (format && GetDrawpendatIdList(ids)) {
      stCONVERTINFO info;
      info.pDrawformdat = format;
      info.noOpenpipetop = oldLayout;
      bool has37 = false, has38 = false, has44 = false, has50 = false;
      CDrawpendat* last49 = nullptr;
      for (int32_t id : ids) {
        CDrawpendat* pen = m_dbDrawpendat.FindObject(id);
        if (!pen) continue;
        switch (pen->GetDpdtype()) {
          case 37: has37 = true; break;
          case 38: has38 = true; break;
          case 44: has44 = true; break;
          case 50: has50 = true; break;
          case 49: last49 = pen; break;
          default: break;
        }
      }
      info.noPen37 = !has37;
      info.noLvlmemotxbase = !has38;
      info.noPen44 = !has44;
      info.noPen50 = !has50;
      // Missing pen types are passed along but do not start the conversion by themselves. With
      // openpipetop present on entry and only type 37 missing, run stays false and no pen is
      // touched.
      bool run = info.noOpenpipetop;
      if (last49 && !has50) {
        // Type 49 was the elevation horizon line before the underground facilities got their
        // kinds; the retyping alone is not reported as a conversion.
        last49->WriteSubAttributeInt(L"dpdtype", 200);
        run = true;
      }
      if (run && ConvertAll(m_dbDrawpendat, ids, info)) changed = true;
    }
  }
  return changed;
}

// Adds the font types 13 and 14 with the attributes of the last font of type 9. A done flag says
// the type is there afterwards, the result says something was created: with 13 present and 14
// missing, done13 is set without work, and creating 14 sets done14 and gives true. Without a font
// of type 9 both flags stay false, even when 13 and 14 exist.
bool CObjectManager::CreateNewVersionDrawfontdat(int32_t order13, int32_t order14, bool& done13, bool& done14) {
  done13 = false;
  done14 = false;
  if (m_dbDrawfontdat.GetHead() == nullptr) return false;
  const CDrawfontdat* last9 = nullptr;
  bool has13 = false;
  bool has14 = false;
  for (CDrawfontdat* font : m_dbDrawfontdat) {
    const int32_t type = font->GetDfttype();
    if (type == 9) last9 = font;
    if (type == 13) has13 = true;
    if (type == 14) has14 = true;
  }
  if (last9 == nullptr) return false;
  dw::CAttributeMap values = last9->GetSubAttribute();
  bool created = false;
  auto make = [&](int32_t type, int32_t order, bool exists, bool& done) {
    if (exists) {
      done = true;
      return;
    }
    values.SetAt(L"dfttype", dw::FormatW(L"%d", type));
    values.SetAt(L"order", dw::FormatW(L"%d", order));
    if (CreateDrawfontdat(static_cast<const dw::CAttributeMap&>(values)) != 0) {
      done = true;
      created = true;
    }
  };
  make(13, order13, has13, done13);
  make(14, order14, has14, done14);
  return created;
}

bool CObjectManager::CreateNewVersionDrawpendat(std::map<int32_t, int32_t>& typeIds) {
  if (m_dbDrawpendat.GetHead() == nullptr) return false;

  // The last pen of each type that new pens are made from, and which types exist.
  constexpr std::array<int32_t, 16> kSources = {7, 8, 9, 10, 11, 12, 13, 16, 17, 34, 38, 44, 45, 46, 48, 49};
  std::map<int32_t, CDrawpendat*> last;
  std::map<int32_t, bool> exists;
  for (CDrawpendat* pen : m_dbDrawpendat) {
    const int32_t type = pen->GetDpdtype();
    // Later pens replace earlier ones, so last ends with the final pen of each source type. A type
    // that mapOf is to copy from must stand in kSources, otherwise mapOf gives the pen defaults
    // without any sign.
    for (int32_t source : kSources) {
      if (source == type) last[type] = pen;
    }
    exists[type] = true;
  }
  // exists is filled once, before anything is created. has(38) therefore stays false after pen 38
  // is made below, which still lets 39 to 42 be added in the same call.
  auto has = [&](int32_t type) { return exists.count(type) != 0; };
  // The attributes of the remembered pen of the type, or the pen defaults.
  auto mapOf = [&](int32_t type) {
    dw::CAttributeMap values;
    const auto found = last.find(type);
    const uint32_t penId = found != last.end() ? found->second->GetObjectId() : 0;
    GetDefValue(penId, kPenElement, values);
    return values;
  };

  bool changed = false;
  // An id of 0 is a failed creation: it is stored under the type, where the caller can see it, but
  // does not count as a change.
  auto record = [&](int32_t type, uint32_t id) {
    typeIds[type] = static_cast<int32_t>(id);
    if (id != 0) changed = true;
  };

  if (has(49) && !has(50)) {
    last[49]->WriteSubAttributeInt(L"dpdtype", 200);
    changed = true;
  }

  if (!has(37) || !has(38) || !has(44)) {
    dw::CAttributeMap defaults;
    GetDefValue(kPenElement, defaults);
    // Pens 37 and 38 come before the loop because the map is shared: once dpdpen is set to 0 in
    // it, they would start hidden as well.
    if (!has(37)) record(37, CreateDrawpendat(37, defaults));
    if (!has(38)) record(38, CreateDrawpendat(38, defaults));
    if (!has(44)) {
      // The pipe centre lines start hidden (pen number 0).
      for (int32_t type = 44; type <= 48; ++type) {
        defaults.SetAt(L"dpdtype", dw::FormatW(L"%d", type));
        defaults.SetAt(L"order", dw::FormatW(L"%d", type));
        defaults.SetAt(L"dpdpen", L"0");
        record(type, CreateDrawpendat(static_cast<const dw::CAttributeMap&>(defaults)));
      }
    }
  }

  if (!has(43)) {
    // The dynamic water level line looks like the water line.
    dw::CAttributeMap water = mapOf(34);
    record(43, CreateDrawpendat(43, water));
  }

  if (!has(38) || !has(49)) {
    dw::CAttributeMap facility = mapOf(13);
    dw::CAttributeMap leader = mapOf(16);
    dw::CAttributeMap leaderText = mapOf(17);
    auto createRange = [&](int32_t first, int32_t lastType, dw::CAttributeMap& values) {
      std::map<int32_t, int32_t> ids;
      CreateDrawpendat(first, lastType, values, ids);
      for (const auto& [type, id] : ids) record(type, static_cast<uint32_t>(id));
    };
    if (!has(38)) {
      createRange(39, 40, leader);
      createRange(41, 42, leaderText);
    }
    if (!has(49)) {
      // The three lists interleave to fill 49 to 70 without a gap: 49 is made from facility, 50
      // from leader, 51 from leaderText, and 52 starts the next group. Type 70 stands alone at the
      // end.
      for (int32_t type : {49, 52, 55, 58, 61, 64, 67, 70}) record(type, CreateDrawpendat(type, facility));
      for (int32_t type : {50, 53, 56, 59, 62, 65, 68}) record(type, CreateDrawpendat(type, leader));
      for (int32_t type : {51, 54, 57, 60, 63, 66, 69}) record(type, CreateDrawpendat(type, leaderText));
      // The subsidy variants of the pipes, route-number frames and centre lines.
      constexpr std::array<std::pair<int32_t, int32_t>, 11> kPairs = {
          {{71, 7}, {73, 8}, {75, 9}, {77, 38}, {79, 44}, {81, 45}, {83, 46}, {85, 48}, {87, 10}, {89, 11}, {91, 12}}};
      // Each pair makes two pens from one source: {71, 7} gives 71 and 72 with the attributes of
      // the last pen of type 7. The eleven pairs fill 71 to 92.
      for (const auto& [first, source] : kPairs) {
        dw::CAttributeMap values = mapOf(source);
        createRange(first, first + 1, values);
      }
    }
  }
  return changed;
}
