// Bringing a band read from an older drawing format to the present meaning of its attributes.
// Older formats kept the settings of each band kind on the format itself (its "bd" keys); the
// steps below move them into the band's generic slots, one step per format generation.
#include <string>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawbeltdat.h"

namespace {

// The first suffix of a value: the format's unit text when the band shows units.
std::wstring UnitSuffix(bool showUnit, const std::wstring& unit) { return showUnit ? unit : std::wstring(); }

}  // namespace

bool CHxDrawbeltdat::UpConvertRevision() {
  // Before the four corrections, flags 6 to 8 held the switch, operation and rounding of the
  // single correction.
  m_dbdrevision1 = m_dbdrevision;
  m_dbdrevisionflg1 = m_dbdflg6 != 0;
  m_dbdoperation1 = m_dbdflg7;
  m_dbdrounding1 = m_dbdflg8;
  return true;
}

bool CHxDrawbeltdat::UpConvertKind(OBJECT_VERSION version, const CHxDrawFormdat& f, const stCONVERTINFO& info) {
  const bool s1 = version >= VERSION_1 && info.noDbdgcin;
  const bool s3 = version >= VERSION_3;
  const bool s5 = version >= VERSION_5 && info.noDrawcodezeromholeline;
  const bool s6 = version >= VERSION_6 && info.noDrawcodezeromhole;
  const auto& widths = f.GetLdrLowerData().GetLdrSectionData();
  bool changed = false;

  // The settings of kinds that only took their switches, their figure text and the correction.
  const auto levelKind = [&](bool glon, bool mmhon, const std::wstring& fig) {
    if (s1) {
      m_dbdgcin = glon ? 1 : 0;
      m_dbdmmin = mmhon ? 1 : 0;
      m_dbdatext1 = UnitSuffix(m_dbddtunit, fig);
      changed = true;
    }
  };
  const auto modeKind = [&](int32_t mode, const std::wstring& fig) {
    if (s1) {
      m_dbdflg1 = mode;
      m_dbdatext1 = UnitSuffix(m_dbddtunit, fig);
      changed = true;
    }
  };
  const auto figOnly = [&](const std::wstring& fig) {
    if (s1) {
      m_dbdatext1 = UnitSuffix(m_dbddtunit, fig);
      changed = true;
    }
  };
  const auto averaged = [&](bool ave, bool avetl, const std::wstring& avetltx) {
    if (s1) {
      m_dbdaveflg = ave ? 1 : 0;
      m_dbdavetl = avetl ? 1 : 0;
      m_dbdavetltx = avetltx;
      m_dbdftext2 = L"<";
      m_dbdatext2 = L">";
    }
  };
  const auto correction = [&] {
    if (s6) changed = UpConvertRevision();
  };
  const auto drawModeThenCorrection = [&] {
    if (s6) {
      if (m_dbdflg5 == 1) m_dbddrawmode = 0;
      changed = UpConvertRevision();
    }
  };
  const auto mergeInto45 = [&](const wchar_t* item) {
    if (s3) {
      m_dbdtype = 45;
      m_dbdkdgrnum = item;
      changed = true;
    }
  };

  switch (m_dbdtype) {
    case 0:
      if (s6) {
        m_dbdgcin = 1;
        m_dbdmmin = 1;
        m_drawcodezeromhole = true;
        m_dbddtcline = false;
        m_dbddtcarw = false;
        changed = true;
      }
      break;
    case 1:
      if (s1) {
        m_dbdgcin = 0;
        m_dbdmmin = 0;
        m_dbdflg1 = f.GetBdpdprnumon() ? 1 : 0;
        m_dbdflg2 = f.GetBdpdpsecrecon() ? 1 : 0;
        m_dbdflg3 = f.GetBdpdpslanton() ? 1 : 0;
        m_dbdflg4 = f.GetBdpdprlenon() ? 1 : 0;
        m_dbdflg5 = widths.GetBdsecwid1();
        m_dbdflg6 = widths.GetBdsecwid2();
        m_dbdflg7 = widths.GetBdsecwid3();
        m_dbdflg8 = f.GetBdslantmode();
        m_dbdftext1 = f.GetBdpdpsecrectx1();
        m_dbdatext1 = UnitSuffix(m_dbddtunit, f.GetBdpdsecunit()) + f.GetBdpdpsecrectx2();
        m_dbdftext2 = f.GetBdpdpslanttx1();
        m_dbdatext2 = UnitSuffix(m_dbddtunit, f.GetBdpdslantunit()) + f.GetBdpdpslanttx2();
        m_dbdftext3 = f.GetBdpdprlentx1();
        m_dbdatext3 = UnitSuffix(m_dbddtunit, f.GetBdpdrlenunit()) + f.GetBdpdprlentx2();
        m_dbdaveflg = 0;
        m_dbdavetl = 0;
        m_dbdavetltx.clear();
        m_dbdrttype = f.GetBdpdprtype();
        m_dbdrtwsize = f.GetBdpdprwid();
        m_dbdrthsize = f.GetBdpdprhi();
        m_dbdrevision = 0;
        m_dbdrtwline = f.GetBdpdprdbl() ? 1 : 0;
        m_dbdrtfra = f.GetBdpdprfrac();
        m_dbdrtfraex = f.GetBdpdprfrac();
        m_dbdkdin = 0;
        m_dbdkdgrnum.clear();
        m_dbdtlansiscl = DEFAULT_SCALE;
        m_dbdutansiscl = DEFAULT_SCALE;
        m_dbddtansiscl = DEFAULT_SCALE;
        changed = true;
      }
      break;
    case 2:
      if (s1) {
        m_dbdflg1 = f.GetBdrnmrmode();
        m_dbdrttype = f.GetBdrnmrtype();
        m_dbdrtwsize = f.GetBdrnmrwid();
        m_dbdrthsize = f.GetBdrnmrhi();
        m_dbdrevision = 0;
        m_dbdrtwline = f.GetBdrnmrdbl() ? 1 : 0;
        m_dbdrtfra = f.GetBdrnmrfrac();
        m_dbdrtfraex = f.GetBdrnmrfrac();
        changed = true;
      }
      break;
    case 3:
      if (s1) {
        m_dbdflg1 = widths.GetBdsecwid1();
        m_dbdflg2 = widths.GetBdsecwid2();
        m_dbdflg3 = widths.GetBdsecwid3();
        changed = true;
      }
      break;
    case 4: modeKind(f.GetBdslantmode(), f.GetBdslantfig()); correction(); break;
    case 6: figOnly(f.GetBdseclengfig()); correction(); break;
    case 7:
      if (s1) {
        m_dbdgcin = f.GetBdmhlengglon() ? 1 : 0;
        m_dbdflg1 = f.GetBdmhlengspanon() ? 1 : 0;
        m_dbdflg2 = f.GetBdmhlennomh() ? 1 : 0;
        m_dbdatext1 = UnitSuffix(m_dbddtunit, f.GetBdmhlengtxfig());
        changed = true;
      }
      if (s5) {
        m_drawcodezeromhole = m_dbdflg2 == 1;
        changed = true;
      }
      correction();
      break;
    case 8:
      if (s1) {
        m_dbdgcin = f.GetBdaddlengglon() ? 1 : 0;
        m_dbdmmin = f.GetBdaddlengmmhon() ? 1 : 0;
        m_dbdflg1 = f.GetBdaddlengmode();
        m_dbdatext1 = UnitSuffix(m_dbddtunit, f.GetBdaddlengfig());
        changed = true;
      }
      correction();
      break;
    case 9: figOnly(f.GetBdplemgfig()); correction(); break;
    case 10: levelKind(f.GetBdnewglglon(), f.GetBdnewglmmhon(), f.GetBdnewglfig()); correction(); break;
    case 11: levelKind(f.GetBdoldglglon(), f.GetBdoldglmmhon(), f.GetBdoldglfig()); correction(); break;
    case 12:
      levelKind(f.GetBdcoverglon(), f.GetBdcovermmhon(), f.GetBdcoverfig());
      if (s1) m_dbdflg1 = f.GetBdcoverobox() ? 1 : 0;
      averaged(f.GetBdcoverave(), f.GetBdcoveravetl(), f.GetBdcoveravetltx());
      drawModeThenCorrection();
      break;
    case 13: levelKind(f.GetBdinvglon(), f.GetBdinvmmhon(), f.GetBdinvfig()); correction(); break;
    case 14: levelKind(f.GetBdshiglon(), f.GetBdshimmhon(), f.GetBdshifig()); correction(); break;
    case 15: levelKind(f.GetBdsctglon(), f.GetBdsctmmhon(), f.GetBdsctfig()); break;
    case 16: levelKind(f.GetBdstopglon(), f.GetBdstopmmhon(), f.GetBdstopfig()); correction(); break;
    case 17: levelKind(f.GetBdbasehiglon(), f.GetBdbasehimmhon(), f.GetBdbasehifig()); correction(); break;
    case 18: levelKind(f.GetBdsdepglon(), f.GetBdsdepmmhon(), f.GetBdsdepfig()); correction(); break;
    case 19:
      levelKind(f.GetBdbdepglon(), f.GetBdbdepmmhon(), f.GetBdbdepfig());
      averaged(f.GetBdbdepave(), f.GetBdbdepavetl(), f.GetBdbdepavetltx());
      drawModeThenCorrection();
      break;
    case 20:
      if (s1) {
        m_dbdmmin = f.GetBdmdepmmhon() ? 1 : 0;
        m_dbdatext1 = UnitSuffix(m_dbddtunit, f.GetBdmdepfig());
        changed = true;
      }
      drawModeThenCorrection();
      break;
    case 21:
      if (s1) {
        m_dbdmmin = f.GetBdpgapmmhon() ? 1 : 0;
        m_dbdatext1 = UnitSuffix(m_dbddtunit, f.GetBdpgapfig());
        changed = true;
      }
      correction();
      break;
    case 22:
      if (s1) {
        m_dbdmmin = f.GetBdstepmmhon() ? 1 : 0;
        m_dbdftext1 = f.GetBdsteptx1();
        m_dbdatext1 = UnitSuffix(m_dbddtunit, f.GetBdstepfig()) + f.GetBdsteptx2();
        changed = true;
      }
      correction();
      break;
    case 23: modeKind(f.GetBdvemode(), f.GetBdvefig()); break;
    case 24: modeKind(f.GetBdvqmode(), f.GetBdvqfig()); correction(); break;
    case 25: modeKind(f.GetBdqrmode(), f.GetBdqrfig()); correction(); break;
    case 26: modeKind(f.GetBdwdepmode(), f.GetBdwdepfig()); correction(); break;
    case 28: mergeInto45(L"1"); break;
    case 29: mergeInto45(L"2"); break;
    case 30: mergeInto45(L"3"); break;
    case 31: mergeInto45(L"4"); break;
    case 32:
      if (s1) {
        m_dbdftext1 = f.GetBdmhnumtx1();
        m_dbdatext1 = f.GetBdmhnumtx2();
        changed = true;
      }
      break;
    case 33:
      if (s1) {
        m_dbdftext1 = f.GetBdlifttx1();
        m_dbdatext1 = UnitSuffix(m_dbddtunit, f.GetBdliftfig()) + f.GetBdlifttx2();
        changed = true;
      }
      correction();
      break;
    case 34: case 35: case 36: case 37: case 38: case 39: case 40: case 41:
      correction();
      break;
    case 42:
      if (s5) {
        m_dbddtfig1 = m_dbddtfig2 = m_dbddtfig3 = m_dbddtfig4 = m_dbddtfig;
        m_dbddtfigmode1 = m_dbddtfigmode2 = m_dbddtfigmode3 = m_dbddtfigmode4 = m_dbddtfigmode;
        changed = true;
      }
      correction();
      break;
    default:
      break;
  }
  return changed;
}

bool CHxDrawbeltdat::UpConversion(OBJECT_VERSION version, const CHxDrawFormdat& format, const stCONVERTINFO& info) {
  bool changed = UpConvertKind(version, format, info);
  // Only a format read from a format record can say which layout it was written in.
  const auto* formatRecord = dynamic_cast<const CDrawformdat*>(format.object());
  if (version >= VERSION_2 && formatRecord && !formatRecord->IsSubAttribute(L"openpipetop")) {
    // Older formats stored no line pitch: half a millimetre between lines.
    m_dataFont.m_linespacing = m_dataFont.m_size + 0.5;
    changed = true;
  }
  if (version >= VERSION_4 && info.noLvlmemotxbase) {
    m_dataFont.m_horizontalAlign = 1;
    m_dataFont.m_verticalAlign = 1;
    changed = true;
  }
  const auto* record = dynamic_cast<const CDrawbeltdat*>(object());
  if (version >= VERSION_6 && info.noDrawcodezeromhole && record) {
    switch (m_dbdtype) {
      case 0: case 1: case 2: case 4: case 6: case 7: case 9: case 21: case 42:
        if (!record->IsSubAttribute(L"drawcodezeromhole")) {
          if (format.GetSettingcodezeromholebeltline()) m_drawcodezeromhole = m_drawcodezeromholebeltline;
          changed = true;
        }
        if (m_dbdtype == 42) m_dbddtcline = true;
        if (!record->IsSubAttribute(L"dbddrawmode")) changed = true;
        break;
      default:
        break;
    }
  }
  return changed;
}
