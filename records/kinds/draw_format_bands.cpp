// The conversion of band and section-information records written by older versions: the
// settings those versions kept on the format record, one group per band type, are copied onto
// each band or item.
#include "records/kinds/draw_format.h"
#include "records/kinds/record_decimals.h"

using namespace dw::record_decimals;

namespace {

// The zero-manhole settings a band gets when it predates them, in the order they are added.
struct ZeroManholeDefault {
  const wchar_t* key;
  int32_t value;
};
// These are not the defaults CDrawformdat::VersionConvert gives the format record:
// "drawcodezeromholebeltline" and "drawcodezeromholebeltinteritemline" are false there and 1 here,
// so the two lists must not be merged.
constexpr ZeroManholeDefault kZeroManholeDefaults[] = {
    {L"drawcodezeromhole", 1},
    {L"drawcodezeromholebeltline", 1},
    {L"drawcodezeromholebeltedgeline", 1},
    {L"sumcodezeromholemode", 0},
    {L"drawcodezeromholebeltinteritemline", 1},
    {L"drawcodezeromholebeltedgeinteritemline", 1},
    {L"dbddtfig1", 0},
    {L"dbddtfigmode1", 0},
    {L"dbddtfig2", 0},
    {L"dbddtfigmode2", 0},
    {L"dbddtfig3", 0},
    {L"dbddtfigmode3", 0},
    {L"dbddtfig4", 0},
    {L"dbddtfigmode4", 0},
};

// The format attributes of a band or item type that takes the level-band shape: the value
// shown at ground changes, at manholes, and the figure of its unit text.
struct LevelKeys {
  int32_t type;
  const wchar_t* gcin;
  const wchar_t* mmin;
  const wchar_t* fig;
};
// Read by bands and items alike, so a changed row alters both conversions. A type listed here must
// not also have a case in a ConvertType switch, which would return before the table is searched.
constexpr LevelKeys kLevelKeys[] = {
    {10, L"bdnewglglon", L"bdnewglmmhon", L"bdnewglfig"}, {11, L"bdoldglglon", L"bdoldglmmhon", L"bdoldglfig"},
    {13, L"bdinvglon", L"bdinvmmhon", L"bdinvfig"},       {14, L"bdshiglon", L"bdshimmhon", L"bdshifig"},
    {15, L"bdsctglon", L"bdsctmmhon", L"bdsctfig"},       {16, L"bdstopglon", L"bdstopmmhon", L"bdstopfig"},
    {17, L"bdbasehiglon", L"bdbasehimmhon", L"bdbasehifig"}, {18, L"bdsdepglon", L"bdsdepmmhon", L"bdsdepfig"},
};

// The format attributes of a mode-band type: its mode flag and the figure of its unit text.
struct ModeKeys {
  int32_t type;
  const wchar_t* flg1;
  const wchar_t* fig;
};
// A type belongs in one of the two tables only: the ConvertType methods search the level table
// first and would never reach a second row here.
constexpr ModeKeys kModeKeys[] = {
    {23, L"bdvemode", L"bdvefig"},
    {24, L"bdvqmode", L"bdvqfig"},
    {25, L"bdqrmode", L"bdqrfig"},
    {26, L"bdwdepmode", L"bdwdepfig"},
};

const LevelKeys* FindLevel(int32_t type) {
  for (const LevelKeys& row : kLevelKeys) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

const ModeKeys* FindMode(int32_t type) {
  for (const ModeKeys& row : kModeKeys) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

}  // namespace

// ---- CDrawbeltdat ----------------------------------------------------------------------------

void CDrawbeltdat::CopyFrom(const CDrawformdat& format, const wchar_t* bandKey, const wchar_t* formatKey) {
  // The value is carried over as text, without conversion to a number, so its decimals stay as the
  // format record gives them.
  WriteSubAttribute(bandKey, format.GetSubAttribute(formatKey));
}

bool CDrawbeltdat::VersionConvertRevision(const stCONVERTINFO& info, const CDrawformdat&) {
  if (!info.noDrawcodezeromhole) return false;
  // The old correction is spread over "dbdrevision" and the general flags 6 to 8; these are read,
  // not removed. Band type 1 keeps other settings in flags 6 to 8 ("bdsecwid2", "bdsecwid3" and
  // "bdslantmode" of the format), so it must not run this step, or they would be taken for a
  // correction.
  WriteSubAttribute(L"dbdrevision1", GetSubAttribute(L"dbdrevision"));
  WriteSubAttributeInt(L"dbdrevisionflg1", GetSubAttributeInt(L"dbdflg6", 0));
  WriteSubAttributeInt(L"dbdoperation1", GetSubAttributeInt(L"dbdflg7", 0));
  WriteSubAttributeInt(L"dbdrounding1", GetSubAttributeInt(L"dbdflg8", 0));
  return true;
}

bool CDrawbeltdat::VersionConvertGcinMminAtext1Revision(const stCONVERTINFO& info, const CDrawformdat& format,
                                                        const wchar_t* gcin, const wchar_t* mmin,
                                                        const wchar_t* atext1, bool withRevision) {
  bool changed = false;
  if (info.noDbdgcin) {
    // A null key leaves the attribute alone, so type 20, which passes none for gcin, keeps the
    // "dbdgcin" of 0 that VersionConvert wrote just before.
    if (gcin) {
      CopyFrom(format, L"dbdgcin", gcin);
      changed = true;
    }
    if (mmin) {
      CopyFrom(format, L"dbdmmin", mmin);
      changed = true;
    }
    // With the unit hidden the band's "dbdatext1" is left as it is, whereas the item conversion
    // writes an empty text there.
    if (atext1 && UnitShown()) {
      CopyFrom(format, L"dbdatext1", atext1);
      changed = true;
    }
  }
  // Stands outside the flag 0 block because the correction depends on flag 11 alone: a band that
  // already has "dbdgcin" may still lack it.
  if (withRevision && VersionConvertRevision(info, format)) changed = true;
  return changed;
}

bool CDrawbeltdat::VersionConvertFlg1Atext1Revision(const stCONVERTINFO& info, const CDrawformdat& format,
                                                    const wchar_t* flg1, const wchar_t* atext1, bool withRevision) {
  bool changed = false;
  if (info.noDbdgcin) {
    if (flg1) {
      CopyFrom(format, L"dbdflg1", flg1);
      changed = true;
    }
    if (atext1 && UnitShown()) {
      CopyFrom(format, L"dbdatext1", atext1);
      changed = true;
    }
  }
  if (withRevision && VersionConvertRevision(info, format)) changed = true;
  return changed;
}

bool CDrawbeltdat::VersionConvertV17(const stCONVERTINFO& info, const CDrawformdat&) {
  if (!info.noDrawcodezeromholeline) return false;
  bool wrote = false;
  for (const ZeroManholeDefault& item : kZeroManholeDefaults) {
    // Only gaps are filled, so a value the band already has survives, and a second run writes
    // nothing and returns false.
    if (IsSubAttribute(item.key)) continue;
    WriteSubAttributeInt(item.key, item.value);
    wrote = true;
  }
  return wrote;
}

// The bands that show a value against a frame flag ("dbdflg5") draw without the frame mode.
bool CDrawbeltdat::DrawingMode(const stCONVERTINFO& info, bool byFrameFlag) {
  if (!info.noDrawcodezeromhole) return false;
  // Only band types 12, 19 and 20 ask for the frame flag. A missing "dbdflg5" counts as 1, so such
  // a band gets mode 0; with "dbdflg5" 0, or for the other types, the mode is 2. Type 1 keeps
  // "bdsecwid1" in "dbdflg5", so reading the flag for every type would misjudge that band.
  const bool framed = byFrameFlag && GetSubAttributeInt(L"dbdflg5", 1) != 0;
  WriteSubAttributeInt(L"dbddrawmode", framed ? 0 : 2);
  return true;
}

bool CDrawbeltdat::VersionConvert(const stCONVERTINFO& info) {
  // The cast gives null both for a missing record and for one of another kind, and the return
  // comes before the first write, so the band is then untouched.
  const auto* format = dynamic_cast<const CDrawformdat*>(info.pDrawformdat);
  if (!format) return false;
  bool changed = false;
  if (info.noDbdgcin) {
    // These starting values must be written before ConvertType, which overwrites "dbdgcin" for the
    // types that have a source for it: type 7 takes "bdmhlengglon" over this 0.
    WriteSubAttributeInt(L"dbdgcin", 0);
    WriteSubAttributeInt(L"dbdkdin", 0);
    WriteSubAttribute(L"dbdkdgrnum", L"");
    changed = true;
  }
  const TYPE type = GetDbdtype();
  switch (type) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12:
    case 13: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23: case 24:
    case 25: case 26: case 27: case 32: case 42: case 43: case 44: case 45: case 47: case 48:
      return ConvertType(type, info, *format);
    default:
      // Types outside the list, such as 28 to 31, get no more than the three values above.
      return changed;
  }
}

bool CDrawbeltdat::ConvertType(TYPE type, const stCONVERTINFO& info, const CDrawformdat& format) {
  const bool flag0 = info.noDbdgcin;
  const bool flag11 = info.noDrawcodezeromhole;
  // The bands whose result is "true with flag 11, else what the defaults wrote": the flag-0 and
  // flag-8 copies of these types don't count.
  auto copiesThenDefaults = [&]() {
    const bool defaults = VersionConvertV17(info, format);
    // The result can be dropped: DrawingMode returns true exactly when flag 11 is set, which the
    // next line tests.
    DrawingMode(info, false);
    return flag11 || defaults;
  };
  switch (type) {
    case 0: {
      const bool defaults = VersionConvertV17(info, format);
      if (!flag11) return defaults;
      WriteSubAttributeInt(L"dbddrawmode", 2);
      // Overrides the "dbdgcin" of 0 that VersionConvert writes under flag 0; with flag 0 alone
      // the band keeps 0.
      WriteSubAttributeInt(L"dbdgcin", 1);
      WriteSubAttributeInt(L"dbdmmin", 1);
      WriteSubAttributeInt(L"dbddtcline", 0);
      WriteSubAttributeInt(L"dbddtcarw", 0);
      return true;
    }
    case 1:
      if (flag0) {
        CopyFrom(format, L"dbdflg1", L"bdpdprnumon");
        CopyFrom(format, L"dbdflg2", L"bdpdpsecrecon");
        CopyFrom(format, L"dbdflg3", L"bdpdpslanton");
        CopyFrom(format, L"dbdflg4", L"bdpdprlenon");
        CopyFrom(format, L"dbdflg5", L"bdsecwid1");
        CopyFrom(format, L"dbdflg6", L"bdsecwid2");
        CopyFrom(format, L"dbdflg7", L"bdsecwid3");
        CopyFrom(format, L"dbdflg8", L"bdslantmode");
        CopyFrom(format, L"dbdftext1", L"bdpdpsecrectx1");
        CopyFrom(format, L"dbdftext2", L"bdpdpslanttx1");
        CopyFrom(format, L"dbdftext3", L"bdpdprlentx1");
        // Unlike the shared helper, this writes the text even with the unit hidden, because the
        // closing text must remain: unit "mm" and text ")" give "mm)", and without the unit ")".
        const bool unit = UnitShown();
        auto unitText = [&](const wchar_t* key) { return unit ? format.GetSubAttribute(key) : std::wstring(); };
        WriteSubAttribute(L"dbdatext1", unitText(L"bdpdsecunit") + format.GetSubAttribute(L"bdpdpsecrectx2"));
        WriteSubAttribute(L"dbdatext2", unitText(L"bdpdslantunit") + format.GetSubAttribute(L"bdpdpslanttx2"));
        WriteSubAttribute(L"dbdatext3", unitText(L"bdpdrlenunit") + format.GetSubAttribute(L"bdpdprlentx2"));
        CopyFrom(format, L"dbdrttype", L"bdpdprtype");
        CopyFrom(format, L"dbdrtwsize", L"bdpdprwid");
        CopyFrom(format, L"dbdrthsize", L"bdpdprhi");
        CopyFrom(format, L"dbdrtwline", L"bdpdprdbl");
        CopyFrom(format, L"dbdrtfra", L"bdpdprfrac");
      }
      // Outside the flag 0 block, since a band can have the settings above and still lack this
      // one; it starts from the same format value as "dbdrtfra".
      if (info.noRtablerfracex) CopyFrom(format, L"dbdrtfraex", L"bdpdprfrac");
      return copiesThenDefaults();
    case 2:
      if (flag0) {
        CopyFrom(format, L"dbdflg1", L"bdrnmrmode");
        CopyFrom(format, L"dbdrttype", L"bdrnmrtype");
        CopyFrom(format, L"dbdrtwsize", L"bdrnmrwid");
        CopyFrom(format, L"dbdrthsize", L"bdrnmrhi");
        CopyFrom(format, L"dbdrtwline", L"bdrnmrdbl");
        CopyFrom(format, L"dbdrtfra", L"bdrnmrfrac");
      }
      if (info.noRtablerfracex) CopyFrom(format, L"dbdrtfraex", L"bdrnmrfrac");
      return copiesThenDefaults();
    case 3:
      if (flag0) {
        CopyFrom(format, L"dbdflg1", L"bdsecwid1");
        CopyFrom(format, L"dbdflg2", L"bdsecwid2");
        CopyFrom(format, L"dbdflg3", L"bdsecwid3");
      }
      return copiesThenDefaults();
    case 4: {
      // The steps run as separate statements and their results are joined afterwards; calls joined
      // directly by || would stop at the first true one and skip the rest. The cases below follow
      // the same pattern.
      const bool mode = VersionConvertFlg1Atext1Revision(info, format, L"bdslantmode", L"bdslantfig", true);
      const bool defaults = VersionConvertV17(info, format);
      const bool drawing = DrawingMode(info, false);
      return mode || defaults || drawing;
    }
    case 5: case 27: case 42: case 43: case 44: case 45: case 47: case 48:
      // These types copy nothing from the format record, so flags 10 and 11 are all that matters
      // to them here.
      return copiesThenDefaults();
    case 6: case 9: {
      const wchar_t* fig = type == 6 ? L"bdseclengfig" : L"bdplemgfig";
      const bool level = VersionConvertGcinMminAtext1Revision(info, format, nullptr, nullptr, fig, true);
      const bool defaults = VersionConvertV17(info, format);
      const bool drawing = DrawingMode(info, false);
      return level || defaults || drawing;
    }
    case 7: {
      bool changed = false;
      if (flag0) {
        CopyFrom(format, L"dbdgcin", L"bdmhlengglon");
        CopyFrom(format, L"dbdflg1", L"bdmhlengspanon");
        CopyFrom(format, L"dbdflg2", L"bdmhlennomh");
        if (UnitShown()) CopyFrom(format, L"dbdatext1", L"bdmhlengtxfig");
        changed = true;
      }
      if (info.noDrawcodezeromholeline) {
        // The manhole-distance band follows its own "skip code-zero manholes" switch.
        VersionConvertV17(info, format);
        // Replaces the 1 that VersionConvertV17 may just have added, so it has to follow that
        // call; it also needs the "dbdflg2" copied under flag 0 above. A "dbdflg2" of 1 gives 1,
        // another value or none gives 0.
        WriteSubAttributeInt(L"drawcodezeromhole", GetSubAttributeInt(L"dbdflg2", 0) == 1 ? 1 : 0);
        changed = true;
      }
      if (DrawingMode(info, false)) changed = true;
      if (VersionConvertRevision(info, format)) changed = true;
      return changed;
    }
    case 8: {
      if (flag0) CopyFrom(format, L"dbdflg1", L"bdaddlengmode");
      const bool defaults = VersionConvertV17(info, format);
      const bool drawing = DrawingMode(info, false);
      const bool level = VersionConvertGcinMminAtext1Revision(info, format, L"bdaddlengglon", L"bdaddlengmmhon",
                                                              L"bdaddlengfig", true);
      return defaults || drawing || level;
    }
    case 12: case 19: case 20: {
      // Type 20 shares the frame flag and the steps below but takes none of these settings.
      if (flag0 && type != 20) {
        const bool cover = type == 12;
        if (cover) CopyFrom(format, L"dbdflg1", L"bdcoverobox");
        CopyFrom(format, L"dbdaveflg", cover ? L"bdcoverave" : L"bdbdepave");
        CopyFrom(format, L"dbdavetl", cover ? L"bdcoveravetl" : L"bdbdepavetl");
        CopyFrom(format, L"dbdavetltx", cover ? L"bdcoveravetltx" : L"bdbdepavetltx");
        WriteSubAttribute(L"dbdftext2", L"<");
        WriteSubAttribute(L"dbdatext2", L">");
      }
      const bool defaults = VersionConvertV17(info, format);
      // These three types are the ones whose drawing mode depends on "dbdflg5"; the copies above
      // don't touch it, so the band's own value decides.
      const bool drawing = DrawingMode(info, true);
      bool level = false;
      if (type == 12)
        level = VersionConvertGcinMminAtext1Revision(info, format, L"bdcoverglon", L"bdcovermmhon", L"bdcoverfig", true);
      else if (type == 19)
        level = VersionConvertGcinMminAtext1Revision(info, format, L"bdbdepglon", L"bdbdepmmhon", L"bdbdepfig", true);
      else
        level = VersionConvertGcinMminAtext1Revision(info, format, nullptr, L"bdmdepmmhon", L"bdmdepfig", true);
      return defaults || drawing || level;
    }
    case 21: {
      const bool level =
          VersionConvertGcinMminAtext1Revision(info, format, nullptr, L"bdpgapmmhon", L"bdpgapfig", true);
      const bool defaults = VersionConvertV17(info, format);
      const bool drawing = DrawingMode(info, false);
      return level || defaults || drawing;
    }
    case 22: {
      if (flag0) {
        CopyFrom(format, L"dbdmmin", L"bdstepmmhon");
        CopyFrom(format, L"dbdftext1", L"bdsteptx1");
        // Put together here and not by the helper, which would copy the unit text alone and write
        // nothing with the unit hidden: "bdsteptx2" belongs in "dbdatext1" either way.
        const std::wstring fig = UnitShown() ? format.GetSubAttribute(L"bdstepfig") : std::wstring();
        WriteSubAttribute(L"dbdatext1", fig + format.GetSubAttribute(L"bdsteptx2"));
      }
      const bool defaults = VersionConvertV17(info, format);
      const bool drawing = DrawingMode(info, false);
      const bool revision = VersionConvertRevision(info, format);
      return defaults || drawing || revision;
    }
    case 32:
      if (flag0) {
        CopyFrom(format, L"dbdftext1", L"bdmhnumtx1");
        CopyFrom(format, L"dbdatext1", L"bdmhnumtx2");
      }
      return copiesThenDefaults();
    default:
      break;
  }
  // Reached by types 10, 11 and 13 to 18. Type 13, for example, takes "bdinvglon" into "dbdgcin",
  // "bdinvmmhon" into "dbdmmin" and, with the unit shown, "bdinvfig" into "dbdatext1".
  if (const LevelKeys* level = FindLevel(type)) {
    const bool step = VersionConvertGcinMminAtext1Revision(info, format, level->gcin, level->mmin, level->fig, true);
    const bool defaults = VersionConvertV17(info, format);
    const bool drawing = DrawingMode(info, false);
    return step || defaults || drawing;
  }
  if (const ModeKeys* mode = FindMode(type)) {
    const bool step = VersionConvertFlg1Atext1Revision(info, format, mode->flg1, mode->fig, true);
    const bool defaults = VersionConvertV17(info, format);
    const bool drawing = DrawingMode(info, false);
    return step || defaults || drawing;
  }
  // Every type that VersionConvert passes on is handled above. One added to its list needs a case
  // or a table row too, or it would end here unconverted.
  return false;
}

// ---- CDrawsecinfodat -------------------------------------------------------------------------

void CDrawsecinfodat::CopyFrom(const CDrawformdat& format, const wchar_t* itemKey, const wchar_t* formatKey) {
  WriteSubAttribute(itemKey, format.GetSubAttribute(formatKey));
}

std::wstring CDrawsecinfodat::UnitText(const CDrawformdat& format, const wchar_t* formatKey) const {
  // A hidden unit gives an empty text, so callers can put a closing text after it without testing:
  // with "bdstepfig" "m" and "bdsteptx2" ")" type 22 gets "m)" or just ")".
  return GetSubAttributeBool(L"dsidtunit", false) ? format.GetSubAttribute(formatKey) : std::wstring();
}

bool CDrawsecinfodat::VersionConvert(const stCONVERTINFO& info) {
  const auto* format = dynamic_cast<const CDrawformdat*>(info.pDrawformdat);
  if (!format) return false;
  const TYPE type = GetDsidtype();
  // The type is read before ConvertType can change it. Types above 32, including the 35 that a
  // merged item gets, skip that step, so a second run leaves a merged item's type and group alone.
  const bool converted = type >= 1 && type <= 32 && ConvertType(type, info, *format);
  // Applies to every type, also those ConvertType does not know; a "dsidsize" of 2.5 gives 3.0 and
  // a missing one 0.5.
  if (info.noOpenpipetop) {
    WriteSubAttributeDouble(L"dsidlgap", GetSubAttributeDouble(L"dsidsize", 0.0) + 0.5, kDecimals);
    return true;
  }
  return converted;
}

bool CDrawsecinfodat::ConvertType(TYPE type, const stCONVERTINFO& info, const CDrawformdat& format) {
  // Tested ahead of flag 0, because the merge depends on flag 2 alone.
  if (type >= 28 && type <= 31) {
    // The four retired item types are now groups 1 to 4 of the segment-data item.
    if (!info.mergeOldItemTypes) return false;
    WriteSubAttributeInt(L"dsidtype", 35);
    // Must use the old type held in the parameter, as "dsidtype" is already 35: type 28 gives
    // group 1 and type 31 group 4.
    WriteSubAttributeInt(L"dsidgrnum", type - 27);
    return true;
  }
  // All that follows belongs to flag 0; flags 8, 10 and 11 change nothing on an item.
  if (!info.noDbdgcin) return false;
  switch (type) {
    case 1:
      CopyFrom(format, L"dsidflg1", L"bdpdprnumon");
      CopyFrom(format, L"dsidflg2", L"bdpdpsecrecon");
      CopyFrom(format, L"dsidflg3", L"bdpdpslanton");
      CopyFrom(format, L"dsidflg4", L"bdpdprlenon");
      CopyFrom(format, L"dsidflg5", L"bdsecwid1");
      CopyFrom(format, L"dsidflg6", L"bdsecwid2");
      CopyFrom(format, L"dsidflg7", L"bdsecwid3");
      CopyFrom(format, L"dsidflg8", L"bdslantmode");
      CopyFrom(format, L"dsidftext1", L"bdpdpsecrectx1");
      CopyFrom(format, L"dsidftext2", L"bdpdpslanttx1");
      CopyFrom(format, L"dsidftext3", L"bdpdprlentx1");
      WriteSubAttribute(L"dsidatext1", UnitText(format, L"bdpdsecunit") + format.GetSubAttribute(L"bdpdpsecrectx2"));
      WriteSubAttribute(L"dsidatext2", UnitText(format, L"bdpdslantunit") + format.GetSubAttribute(L"bdpdpslanttx2"));
      WriteSubAttribute(L"dsidatext3", UnitText(format, L"bdpdrlenunit") + format.GetSubAttribute(L"bdpdprlentx2"));
      CopyFrom(format, L"dsidrttype", L"bdpdprtype");
      CopyFrom(format, L"dsidrtwsize", L"bdpdprwid");
      CopyFrom(format, L"dsidrthsize", L"bdpdprhi");
      // Starts at 0, as no format attribute is read for it; bands of types 1 and 2 get no
      // counterpart in their conversion.
      WriteSubAttributeDouble(L"dsidrevision", 0.0, kDecimals);
      CopyFrom(format, L"dsidrtwline", L"bdpdprdbl");
      CopyFrom(format, L"dsidrtfra", L"bdpdprfrac");
      return true;
    case 2:
      CopyFrom(format, L"dsidflg1", L"bdrnmrmode");
      CopyFrom(format, L"dsidrttype", L"bdrnmrtype");
      CopyFrom(format, L"dsidrtwsize", L"bdrnmrwid");
      CopyFrom(format, L"dsidrthsize", L"bdrnmrhi");
      WriteSubAttributeDouble(L"dsidrevision", 0.0, kDecimals);
      CopyFrom(format, L"dsidrtwline", L"bdrnmrdbl");
      CopyFrom(format, L"dsidrtfra", L"bdrnmrfrac");
      return true;
    case 3:
      CopyFrom(format, L"dsidflg1", L"bdsecwid1");
      CopyFrom(format, L"dsidflg2", L"bdsecwid2");
      CopyFrom(format, L"dsidflg3", L"bdsecwid3");
      return true;
    case 4:
      CopyFrom(format, L"dsidflg1", L"bdslantmode");
      WriteSubAttribute(L"dsidatext1", UnitText(format, L"bdslantfig"));
      return true;
    case 6:
      WriteSubAttribute(L"dsidatext1", UnitText(format, L"bdseclengfig"));
      return true;
    case 7:
      CopyFrom(format, L"dsidgcin", L"bdmhlengglon");
      CopyFrom(format, L"dsidflg1", L"bdmhlengspanon");
      CopyFrom(format, L"dsidflg2", L"bdmhlennomh");
      WriteSubAttribute(L"dsidatext1", UnitText(format, L"bdmhlengtxfig"));
      return true;
    case 8:
      CopyFrom(format, L"dsidgcin", L"bdaddlengglon");
      CopyFrom(format, L"dsidmmin", L"bdaddlengmmhon");
      CopyFrom(format, L"dsidflg1", L"bdaddlengmode");
      WriteSubAttribute(L"dsidatext1", UnitText(format, L"bdaddlengfig"));
      return true;
    case 9:
      WriteSubAttribute(L"dsidatext1", UnitText(format, L"bdplemgfig"));
      return true;
    case 12:
    case 19: {
      // Types 12 and 19 differ only in their source names, except that "dsidflg1" is copied for
      // type 12 alone.
      const bool cover = type == 12;
      CopyFrom(format, L"dsidgcin", cover ? L"bdcoverglon" : L"bdbdepglon");
      CopyFrom(format, L"dsidmmin", cover ? L"bdcovermmhon" : L"bdbdepmmhon");
      if (cover) CopyFrom(format, L"dsidflg1", L"bdcoverobox");
      WriteSubAttribute(L"dsidatext1", UnitText(format, cover ? L"bdcoverfig" : L"bdbdepfig"));
      CopyFrom(format, L"dsidaveflg", cover ? L"bdcoverave" : L"bdbdepave");
      CopyFrom(format, L"dsidavetl", cover ? L"bdcoveravetl" : L"bdbdepavetl");
      CopyFrom(format, L"dsidavetltx", cover ? L"bdcoveravetltx" : L"bdbdepavetltx");
      return true;
    }
    case 20:
    case 21:
      CopyFrom(format, L"dsidmmin", type == 20 ? L"bdmdepmmhon" : L"bdpgapmmhon");
      WriteSubAttribute(L"dsidatext1", UnitText(format, type == 20 ? L"bdmdepfig" : L"bdpgapfig"));
      return true;
    case 22:
      CopyFrom(format, L"dsidmmin", L"bdstepmmhon");
      CopyFrom(format, L"dsidftext1", L"bdsteptx1");
      WriteSubAttribute(L"dsidatext1", UnitText(format, L"bdstepfig") + format.GetSubAttribute(L"bdsteptx2"));
      return true;
    case 32:
      // Item type 32 reads other sources than band type 32, which takes "bdmhnumtx1" and
      // "bdmhnumtx2", so equal type numbers don't make the two conversions interchangeable.
      CopyFrom(format, L"dsidftext1", L"bdlifttx1");
      WriteSubAttribute(L"dsidatext1", UnitText(format, L"bdliftfig") + format.GetSubAttribute(L"bdlifttx2"));
      return true;
    default:
      break;
  }
  // The same rows as for bands, written to the item's own attributes; type 13 puts "bdinvfig" into
  // "dsidatext1" when its unit is shown and an empty text otherwise.
  if (const LevelKeys* level = FindLevel(type)) {
    CopyFrom(format, L"dsidgcin", level->gcin);
    CopyFrom(format, L"dsidmmin", level->mmin);
    WriteSubAttribute(L"dsidatext1", UnitText(format, level->fig));
    return true;
  }
  if (const ModeKeys* mode = FindMode(type)) {
    CopyFrom(format, L"dsidflg1", mode->flg1);
    WriteSubAttribute(L"dsidatext1", UnitText(format, mode->fig));
    return true;
  }
  return false;  // types 5 and 27 have nothing to convert
}
