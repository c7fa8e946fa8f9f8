/*
 * Carries one set of route-number settings between the places that store it: belt rows, section
 * rows and three spots in the drawing format. The Get methods write this object's values out and
 * the Set methods read them in. Belt and section rows store the set in numbered slots, where for
 * kind 1 the mode slot also says whether the number is shown. The format takes and returns the set
 * as a whole object, without that translation.
 */
#include "entities/format/routenum_format_data.h"

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawbeltdat.h"
#include "entities/format/hx_drawsecinfodat.h"

DW_IMPLEMENT_DYNCREATE(RoutenumFormatData, dw::CObject)

namespace {

// The kind whose mode option also says whether the route number is shown.
constexpr int32_t kPipeDisplayKind = 1;

// For kind 1, a shown mode 2 is stored as 3 and a hidden one as 0. The shift by one keeps a shown
// mode 0, stored as 1, apart from hidden. Other kinds store the mode as it is and ignore the shown
// argument.
int32_t StoredMode(int32_t kind, int32_t mode, bool shown) {
  if (kind != kPipeDisplayKind) return mode;
  return shown ? mode + 1 : 0;
}

// Undoes StoredMode(): for kind 1 a stored 3 gives mode 2. Stored 0 and 1 both give mode 0, so
// whether the number is shown has to be read from the slot itself, and the mode of a hidden number
// does not survive a round trip.
int32_t ModeOf(int32_t kind, int32_t stored) {
  if (kind != kPipeDisplayKind) return stored;
  return stored == 0 ? 0 : stored - 1;
}

}  // namespace

// Copying a fresh object keeps the defaults in one place, the construction of the class. The
// constructor must not call Initialize() in turn, or the two would recurse without end.
void RoutenumFormatData::Initialize() { Copy(RoutenumFormatData()); }

RoutenumFormatData& RoutenumFormatData::Copy(const RoutenumFormatData& other) {
  if (&other == this) return *this;
  // A new setting has to be added here, in IsEqual() and in both pairs of Get() and Set(). If it
  // is missed here, Initialize() does not reset it either.
  m_mode = other.m_mode;
  m_type = other.m_type;
  m_width = other.m_width;
  m_height = other.m_height;
  m_wspace = other.m_wspace;
  m_wlineKansen = other.m_wlineKansen;
  m_wlineEda = other.m_wlineEda;
  m_fraction = other.m_fraction;
  m_fractionEx = other.m_fractionEx;
  m_newlinePosMode = other.m_newlinePosMode;
  m_newlinePosModeN = other.m_newlinePosModeN;
  m_separator = other.m_separator;
  m_separatorMode = other.m_separatorMode;
  m_japaneseHyphenation = other.m_japaneseHyphenation;
  m_newlineWithDelimiterMode = other.m_newlineWithDelimiterMode;
  return *this;
}

bool RoutenumFormatData::IsEqual(const RoutenumFormatData& other) const {
  return m_mode == other.m_mode && m_type == other.m_type && m_width == other.m_width &&
         m_height == other.m_height && m_wspace == other.m_wspace && m_wlineKansen == other.m_wlineKansen &&
         m_wlineEda == other.m_wlineEda && m_fraction == other.m_fraction && m_fractionEx == other.m_fractionEx &&
         m_newlinePosMode == other.m_newlinePosMode && m_newlinePosModeN == other.m_newlinePosModeN &&
         m_separator == other.m_separator && m_separatorMode == other.m_separatorMode &&
         m_japaneseHyphenation == other.m_japaneseHyphenation &&
         m_newlineWithDelimiterMode == other.m_newlineWithDelimiterMode;
}

void RoutenumFormatData::Get(bool shown, CHxDrawbeltdat& band) const {
  // The band's kind must be set before this call, because it selects how the mode is stored.
  // Changing the kind to or from 1 afterwards would give the slot another meaning.
  band.SetDbdflg1(StoredMode(band.GetDbdtype(), m_mode, shown));
  band.SetDbdrttype(m_type);
  band.SetDbdrtwsize(m_width);
  band.SetDbdrthsize(m_height);
  band.SetDbdrtwspace(m_wspace);
  band.SetDbdrtwline(m_wlineKansen ? 1 : 0);
  band.SetDbdrtwlineeda(m_wlineEda ? 1 : 0);
  band.SetDbdrtfra(m_fraction);
  band.SetDbdrtfraex(m_fractionEx);
  // The six numbered slots carry no names of their own: exp1 to exp6 get their meaning only from
  // this order. Set() must read them in the same order, or settings would change places on the
  // next read.
  band.SetDbdrtfraexp1(m_newlinePosMode);
  band.SetDbdrtfraexp2(m_newlinePosModeN);
  band.SetDbdrtfraexp3(m_separator);
  band.SetDbdrtfraexp4(m_separatorMode);
  band.SetDbdrtfraexp5(m_japaneseHyphenation);
  band.SetDbdrtfraexp6(m_newlineWithDelimiterMode);
}

void RoutenumFormatData::Get(bool shown, CHxDrawsecinfodat& row) const {
  // Follows the same rule as for a band, with the row's own kind deciding: only kind 1 folds the
  // shown state into slot 1.
  row.SetDsidflg1(StoredMode(row.GetDsidtype(), m_mode, shown));
  row.SetDsidrttype(m_type);
  row.SetDsidrtwsize(m_width);
  row.SetDsidrthsize(m_height);
  row.SetDsidrtwspace(m_wspace);
  row.SetDsidrtwline(m_wlineKansen ? 1 : 0);
  row.SetDsidrtwlineeda(m_wlineEda ? 1 : 0);
  row.SetDsidrtfra(m_fraction);
  row.SetDsidrtfraex(m_fractionEx);
  row.SetDsidrtfraexp1(m_newlinePosMode);
  row.SetDsidrtfraexp2(m_newlinePosModeN);
  row.SetDsidrtfraexp3(m_separator);
  row.SetDsidrtfraexp4(m_separatorMode);
  row.SetDsidrtfraexp5(m_japaneseHyphenation);
  row.SetDsidrtfraexp6(m_newlineWithDelimiterMode);
}

void RoutenumFormatData::Set(const CHxDrawbeltdat& band) {
  m_mode = ModeOf(band.GetDbdtype(), band.GetDbdflg1());
  m_type = band.GetDbdrttype();
  m_width = band.GetDbdrtwsize();
  m_height = band.GetDbdrthsize();
  m_wspace = band.GetDbdrtwspace();
  // Any number but 0 counts as on, so a stored 2 reads as true and goes back as 1.
  m_wlineKansen = band.GetDbdrtwline() != 0;
  m_wlineEda = band.GetDbdrtwlineeda() != 0;
  m_fraction = band.GetDbdrtfra();
  m_fractionEx = band.GetDbdrtfraex();
  m_newlinePosMode = band.GetDbdrtfraexp1();
  m_newlinePosModeN = band.GetDbdrtfraexp2();
  m_separator = band.GetDbdrtfraexp3();
  m_separatorMode = band.GetDbdrtfraexp4();
  m_japaneseHyphenation = band.GetDbdrtfraexp5();
  m_newlineWithDelimiterMode = band.GetDbdrtfraexp6();
}

void RoutenumFormatData::Set(const CHxDrawsecinfodat& row) {
  // Passes the kind along with the slot: a stored 1 means mode 0 in a row of kind 1, but mode 1 in
  // a row of any other kind.
  m_mode = ModeOf(row.GetDsidtype(), row.GetDsidflg1());
  m_type = row.GetDsidrttype();
  m_width = row.GetDsidrtwsize();
  m_height = row.GetDsidrthsize();
  m_wspace = row.GetDsidrtwspace();
  m_wlineKansen = row.GetDsidrtwline() != 0;
  m_wlineEda = row.GetDsidrtwlineeda() != 0;
  m_fraction = row.GetDsidrtfra();
  m_fractionEx = row.GetDsidrtfraex();
  m_newlinePosMode = row.GetDsidrtfraexp1();
  m_newlinePosModeN = row.GetDsidrtfraexp2();
  m_separator = row.GetDsidrtfraexp3();
  m_separatorMode = row.GetDsidrtfraexp4();
  m_japaneseHyphenation = row.GetDsidrtfraexp5();
  m_newlineWithDelimiterMode = row.GetDsidrtfraexp6();
}

// Hands over the whole object, m_mode included, with neither a kind nor a shown state. A caller
// that needs the shown state has to keep it elsewhere.
void RoutenumFormatData::GetToRTable(CHxDrawFormdat& format) const { format.SetRTableRoutenumFormatData(*this); }

void RoutenumFormatData::GetToMLeader(CHxDrawFormdat& format) const { format.SetMLeadRoutenumFormatData(*this); }

void RoutenumFormatData::GetToLLeader(CHxDrawFormdat& format) const {
  // This set sits two levels down, in the text data of the lower leader data, while the other two
  // are reached on the format itself.
  format.GetLdrLowerData().GetLdrTextData().SetLLeadRoutenumFormatData(*this);
}

// Replaces all settings of this object at once, so edits made before the call are lost.
void RoutenumFormatData::SetFormRTable(const CHxDrawFormdat& format) { Copy(format.GetRTableRoutenumFormatData()); }

void RoutenumFormatData::SetFormMLeader(const CHxDrawFormdat& format) { Copy(format.GetMLeadRoutenumFormatData()); }

void RoutenumFormatData::SetFormLLeader(const CHxDrawFormdat& format) {
  // Must follow the same path as GetToLLeader(), or a set written there would not be the one read
  // back.
  Copy(format.GetLdrLowerData().GetLdrTextData().GetLLeadRoutenumFormatData());
}
