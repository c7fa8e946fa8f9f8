// Bringing a section-information row read from an older drawing format to the present meaning
// of its attributes: the settings older formats kept per item kind on the format itself (its
// "bd" keys) move into the row's generic slots.
#include <string>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawsecinfodat.h"

// Works in three stages: retired kinds are merged, kinds without a conversion are turned away, and
// the remaining kinds copy their settings from the format into the row's slots. The result is true
// when the row's kind was handled, even if the values came out the same.
bool CHxDrawsecinfodat::UpConvertKind(OBJECT_VERSION version, const CHxDrawFormdat& f, bool convert) {
  // Copying settings needs both the target and convert. Merging, one line down, needs the target
  // alone, so it also happens with convert false.
  const bool s1 = version >= VERSION_1 && convert;
  const bool s3 = version >= VERSION_3;
  // Kinds 1 and 3 take their three section settings from this nested object; the other settings
  // come from the format directly.
  const auto& widths = f.GetLdrLowerData().GetLdrSectionData();
  // The first after-text: the format's unit or figure text when the row shows units, then the
  // text that always follows.
  const auto after = [&](const std::wstring& unit, const std::wstring& tail = {}) {
    // With unit "m" and tail ")", a row that shows units gets "m)" and one that does not gets ")".
    // The row's m_dsidtunit must therefore have been read before the conversion.
    return (m_dsidtunit ? unit : std::wstring()) + tail;
  };
  // For kinds with both a gcin and an mmin switch. It leaves m_dsidflg1 alone, so kinds 8 and 12
  // can set that slot themselves.
  const auto level = [&](bool glon, bool mmhon, const std::wstring& fig) {
    m_dsidgcin = glon ? 1 : 0;
    m_dsidmmin = mmhon ? 1 : 0;
    m_dsidatext1 = after(fig);
  };
  const auto mode = [&](int32_t value, const std::wstring& fig) {
    m_dsidflg1 = value;
    m_dsidatext1 = after(fig);
  };
  // Below target 3 the row stays untouched. At target 3, kind 30 becomes kind 35 with m_dsidgrnum
  // 3.
  const auto merge = [&](int32_t item) {
    if (!s3) return false;
    m_dsidtype = 35;
    m_dsidgrnum = item;
    return true;
  };

  // Settled before the s1 test, because merging must not depend on convert.
  switch (m_dsidtype) {
    case 28: return merge(1);
    case 29: return merge(2);
    case 30: return merge(3);
    case 31: return merge(4);
    default: break;
  }
  // A row merged earlier is now kind 35 and stops here, so a second run does not change its kind
  // again.
  if (m_dsidtype < 1 || m_dsidtype > 32 || m_dsidtype == 5 || m_dsidtype == 27) return false;
  if (!s1) return false;
  switch (m_dsidtype) {
    case 1:
      m_dsidflg1 = f.GetBdpdprnumon() ? 1 : 0;
      m_dsidflg2 = f.GetBdpdpsecrecon() ? 1 : 0;
      m_dsidflg3 = f.GetBdpdpslanton() ? 1 : 0;
      m_dsidflg4 = f.GetBdpdprlenon() ? 1 : 0;
      // Slots 5 to 7 hold the section settings for this kind; kind 3 keeps the same three in slots
      // 1 to 3.
      m_dsidflg5 = widths.GetBdsecwid1();
      m_dsidflg6 = widths.GetBdsecwid2();
      m_dsidflg7 = widths.GetBdsecwid3();
      m_dsidflg8 = f.GetBdslantmode();
      // Each of the three text pairs has a front text that is written whether or not units are
      // shown. Only the unit part of the after-text depends on m_dsidtunit.
      m_dsidftext1 = f.GetBdpdpsecrectx1();
      m_dsidatext1 = after(f.GetBdpdsecunit(), f.GetBdpdpsecrectx2());
      m_dsidftext2 = f.GetBdpdpslanttx1();
      m_dsidatext2 = after(f.GetBdpdslantunit(), f.GetBdpdpslanttx2());
      m_dsidftext3 = f.GetBdpdprlentx1();
      m_dsidatext3 = after(f.GetBdpdrlenunit(), f.GetBdpdprlentx2());
      m_dsidrttype = f.GetBdpdprtype();
      m_dsidrtwsize = f.GetBdpdprwid();
      m_dsidrthsize = f.GetBdpdprhi();
      // The format supplies no value for this one, so the number the row was read with gives way
      // to 0, here and for kind 2.
      m_dsidrevision = 0;
      m_dsidrtwline = f.GetBdpdprdbl() ? 1 : 0;
      m_dsidrtfra = f.GetBdpdprfrac();
      break;
    case 2:
      m_dsidflg1 = f.GetBdrnmrmode();
      m_dsidrttype = f.GetBdrnmrtype();
      m_dsidrtwsize = f.GetBdrnmrwid();
      m_dsidrthsize = f.GetBdrnmrhi();
      m_dsidrevision = 0;
      m_dsidrtwline = f.GetBdrnmrdbl() ? 1 : 0;
      m_dsidrtfra = f.GetBdrnmrfrac();
      break;
    case 3:
      m_dsidflg1 = widths.GetBdsecwid1();
      m_dsidflg2 = widths.GetBdsecwid2();
      m_dsidflg3 = widths.GetBdsecwid3();
      break;
    // Reads the same format setting that kind 1 puts into slot 8, but stores it in slot 1.
    case 4: mode(f.GetBdslantmode(), f.GetBdslantfig()); break;
    case 6: m_dsidatext1 = after(f.GetBdseclengfig()); break;
    case 7:
      // Set directly instead of through level(), which would also overwrite m_dsidmmin; this kind
      // has no such switch on the format.
      m_dsidgcin = f.GetBdmhlengglon() ? 1 : 0;
      m_dsidflg1 = f.GetBdmhlengspanon() ? 1 : 0;
      m_dsidflg2 = f.GetBdmhlennomh() ? 1 : 0;
      m_dsidatext1 = after(f.GetBdmhlengtxfig());
      break;
    case 8:
      level(f.GetBdaddlengglon(), f.GetBdaddlengmmhon(), f.GetBdaddlengfig());
      m_dsidflg1 = f.GetBdaddlengmode();
      break;
    case 9: m_dsidatext1 = after(f.GetBdplemgfig()); break;
    case 10: level(f.GetBdnewglglon(), f.GetBdnewglmmhon(), f.GetBdnewglfig()); break;
    case 11: level(f.GetBdoldglglon(), f.GetBdoldglmmhon(), f.GetBdoldglfig()); break;
    case 12:
      level(f.GetBdcoverglon(), f.GetBdcovermmhon(), f.GetBdcoverfig());
      m_dsidflg1 = f.GetBdcoverobox() ? 1 : 0;
      m_dsidaveflg = f.GetBdcoverave() ? 1 : 0;
      m_dsidavetl = f.GetBdcoveravetl() ? 1 : 0;
      m_dsidavetltx = f.GetBdcoveravetltx();
      break;
    case 13: level(f.GetBdinvglon(), f.GetBdinvmmhon(), f.GetBdinvfig()); break;
    case 14: level(f.GetBdshiglon(), f.GetBdshimmhon(), f.GetBdshifig()); break;
    case 15: level(f.GetBdsctglon(), f.GetBdsctmmhon(), f.GetBdsctfig()); break;
    case 16: level(f.GetBdstopglon(), f.GetBdstopmmhon(), f.GetBdstopfig()); break;
    case 17: level(f.GetBdbasehiglon(), f.GetBdbasehimmhon(), f.GetBdbasehifig()); break;
    case 18: level(f.GetBdsdepglon(), f.GetBdsdepmmhon(), f.GetBdsdepfig()); break;
    case 19:
      level(f.GetBdbdepglon(), f.GetBdbdepmmhon(), f.GetBdbdepfig());
      m_dsidaveflg = f.GetBdbdepave() ? 1 : 0;
      m_dsidavetl = f.GetBdbdepavetl() ? 1 : 0;
      m_dsidavetltx = f.GetBdbdepavetltx();
      break;
    case 20:
      // Kinds 20 to 22 have only the mmin switch, so m_dsidgcin keeps the value it was read with.
      m_dsidmmin = f.GetBdmdepmmhon() ? 1 : 0;
      m_dsidatext1 = after(f.GetBdmdepfig());
      break;
    case 21:
      m_dsidmmin = f.GetBdpgapmmhon() ? 1 : 0;
      m_dsidatext1 = after(f.GetBdpgapfig());
      break;
    case 22:
      m_dsidmmin = f.GetBdstepmmhon() ? 1 : 0;
      m_dsidftext1 = f.GetBdsteptx1();
      m_dsidatext1 = after(f.GetBdstepfig(), f.GetBdsteptx2());
      break;
    case 23: mode(f.GetBdvemode(), f.GetBdvefig()); break;
    case 24: mode(f.GetBdvqmode(), f.GetBdvqfig()); break;
    case 25: mode(f.GetBdqrmode(), f.GetBdqrfig()); break;
    case 26: mode(f.GetBdwdepmode(), f.GetBdwdepfig()); break;
    case 32:
      m_dsidftext1 = f.GetBdlifttx1();
      m_dsidatext1 = after(f.GetBdliftfig(), f.GetBdlifttx2());
      break;
    // Each kind let through above has its case. A kind added to the range without one would end
    // here, unchanged and reported as such.
    default: return false;
  }
  return true;
}

bool CHxDrawsecinfodat::UpConversion(OBJECT_VERSION version, const CHxDrawFormdat& format, bool convert) {
  // The kind's step and the pitch step are independent: either one alone makes the result true,
  // and the pitch does not wait for convert.
  bool changed = UpConvertKind(version, format, convert);
  // Only a format read from a format record can say which layout it was written in.
  const auto* formatRecord = dynamic_cast<const CDrawformdat*>(format.object());
  // Size 2.5 gives pitch 3.0. A format without a bound format record fails the cast and leaves the
  // pitch alone.
  if (version >= VERSION_2 && formatRecord && !formatRecord->IsSubAttribute(L"openpipetop")) {
    // Older formats stored no line pitch: half a millimetre between lines.
    m_dsidlgap = m_dsidsize + 0.5;
    changed = true;
  }
  return changed;
}
