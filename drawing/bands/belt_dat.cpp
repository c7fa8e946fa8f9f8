/*
 * Gathers the settings for drawing one band from a drawing-format record and a band record into
 * plain fields. Load resets the object, reads the format first and the band second, and then uses
 * a switch from the format to choose which of the two supplies the code-zero manhole settings.
 * Reading goes through a small helper that passes each field's present value as the default, so
 * the reset must come before any read. The list of group numbers is cut from its text last, and
 * Copy repeats that step. The correction and the route-number divider are not stored but built
 * from the loaded fields at each request.
 */
#include "drawing/bands/belt_dat.h"

#include <cwctype>

#include "records/kinds/record_classes.h"

DW_IMPLEMENT_DYNCREATE(CBeltVerticalLineDrawFlg, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CBeltObjectVLineDrawFlg, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CBeltGridLineDrawFlg, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CBeltRuledLineDrawFlg, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CBeltDat, dw::CObject)

CBeltRuledLineDrawFlg::CBeltRuledLineDrawFlg()
    : GridFlg1(true, true, false, false, {true, false}, {true, false}),
      GridFlg2(false, false, false, false, {false, false}, {false, false}),
      GridFlg3(true, true, false, false, {true, false}, {true, false}),
      ObjectFlg3(true, {false, false}, {true, true}),
      ObjectFlg4(false, {false, false}, {false, false}),
      ObjectFlg5(false, {false, false}, {false, false}) {}

namespace {

// Moves two indexes inwards until each meets a character that is not white space. For " 12 " they
// stop at 1 and 3, which gives "12". The second loop stops at first, so a text of blanks alone
// gives an empty string.
std::wstring TrimBlanks(const std::wstring& text) {
  size_t first = 0, last = text.size();
  while (first < last && std::iswspace(static_cast<wint_t>(text[first]))) ++first;
  while (last > first && std::iswspace(static_cast<wint_t>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

// Each key read with the field's value as its default, so an absent key keeps it.
struct Reader {
  // Held by reference, so the record must outlive the Reader; Load uses its readers within a
  // single call.
  const CPipeObject& r;
  // The type of the field picks the overload and with it the conversion, so changing a field's
  // type also changes how its key is read.
  void Get(const wchar_t* key, double& v) const { v = r.GetSubAttributeDouble(key, v); }
  void Get(const wchar_t* key, int32_t& v) const { v = r.GetSubAttributeInt(key, v); }
  void Get(const wchar_t* key, bool& v) const { v = r.GetSubAttributeBool(key, v); }
  void Get(const wchar_t* key, std::wstring& v) const { v = r.GetSubAttribute(key, v.c_str()); }
};

// One flag group from a draw key (null: always drawn) and a line-flag pair for both stretches.
void LoadVLine(const Reader& in, CBeltObjectVLineDrawFlg& flags, const wchar_t* drawKey, const wchar_t* lineKey,
               const wchar_t* gapKey) {
  // Without a draw key DrawFlg keeps the value it had on entry, which is true after the reset in
  // Load.
  if (drawKey) in.Get(drawKey, flags.DrawFlg);
  in.Get(lineKey, flags.BeltFlg.LineFlg);
  in.Get(gapKey, flags.BeltFlg.InteritemLineFlg);
  // The ends get the same pair as the stretch between them. This copy has to follow both reads, or
  // the ends would keep the defaults.
  flags.BeltEdgeFlg = flags.BeltFlg;
}

}  // namespace

bool CBeltDat::Load(const CDrawformdat* form, const CDrawbeltdat* band) {
  // Tested before the reset, so a failed call leaves earlier settings intact.
  if (form == nullptr || band == nullptr) return false;
  // Absent keys give the table's defaults, also when this object was loaded before.
  *this = CBeltDat();
  // Set after the reset, which clears both pointers.
  Drawformdat = form;
  Drawbeltdat = band;
  const Reader f{*form};
  f.Get(L"dfdxacale", dfdxacale);
  f.Get(L"dfdyscale", dfdyscale);
  f.Get(L"beltbgap", beltbgap);
  f.Get(L"beltbgap2", beltbgap2);
  f.Get(L"beltlgap", beltlgap);
  f.Get(L"beltrgap", beltrgap);
  f.Get(L"belttlwid", belttlwid);
  f.Get(L"beltmrgwid", beltmrgwid);
  f.Get(L"beltarwleng", beltarwleng);
  f.Get(L"beltarwwid", beltarwwid);
  f.Get(L"drawcodezeromholeline", drawcodezeromholeline);
  f.Get(L"drawcodezeromholeedgeline", drawcodezeromholeedgeline);
  // This switch comes from the format even when it sends the code-zero settings to the band, and
  // it must be read before the reader for them is chosen below.
  f.Get(L"settingcodezeromholebeltline", settingcodezeromholebeltline);

  const Reader b{*band};
  b.Get(L"dbdtype", dbdtype);
  b.Get(L"dbdtltext", dbdtltext);
  b.Get(L"dbduttext", dbduttext);
  b.Get(L"dbddathi", dbddathi);
  b.Get(L"dbdgaphi", dbdgaphi);
  const std::pair<const wchar_t*, int32_t*> lines[] = {
      {L"dbdtltline", &dbdtltline},   {L"dbdtlbline", &dbdtlbline},   {L"dbdtlcline", &dbdtlcline},
      {L"dbdtllline", &dbdtllline},   {L"dbdtlrline", &dbdtlrline},   {L"dbdtlulline", &dbdtlulline},
      {L"dbdtlurline", &dbdtlurline}, {L"dbdbktline", &dbdbktline},   {L"dbdbkbline", &dbdbkbline},
      {L"dbdbkcline", &dbdbkcline},   {L"dbddttline", &dbddttline},   {L"dbddtbline", &dbddtbline},
      {L"dbddtcline", &dbddtcline},   {L"dbddtcarw", &dbddtcarw},     {L"dbddtlline", &dbddtlline},
      {L"dbddtrline", &dbddtrline},   {L"dbddtulline", &dbddtulline}, {L"dbddturline", &dbddturline},
  };
  for (const auto& [key, field] : lines) b.Get(key, *field);
  TitleFontDat.SetDrawFontDat(form, band, 0);
  b.Get(L"dbdtldir", dbdtldir);
  UnitFontDat.SetDrawFontDat(form, band, 1);
  b.Get(L"dbdutdir", dbdutdir);
  DataFontDat.SetDrawFontDat(form, band, 2);
  b.Get(L"dbddtdir", dbddtdir);
  b.Get(L"dbddtunit", dbddtunit);
  b.Get(L"dbddtbdist", dbddtbdist);
  b.Get(L"dbddtfigflg", dbddtfigflg);
  // The defaults come from the constructed DataRounding, so a record that gives just the number of
  // digits keeps the constructed rounding mode, and the other way round.
  DataRounding.Set(band->GetSubAttributeInt(L"dbddtfig", DataRounding.GetNumOfDigit()),
                   band->GetSubAttributeInt(L"dbddtfigmode", DataRounding.GetRoundingInt()));
  b.Get(L"dbdavedir", dbdavedir);
  b.Get(L"dbdavetldir", dbdavetldir);
  // The Gc and Kd groups have their own draw keys but share the line keys, so a change to
  // dbddtgline in the record affects both. The two manhole groups below share dbddtmline and
  // dbddtumline in the same way.
  LoadVLine(b, GcVLineFlg, L"dbdgcin", L"dbddtgline", L"dbddtugline");
  LoadVLine(b, KdVLineFlg, L"dbdkdin", L"dbddtgline", L"dbddtugline");
  // No draw key is given here, so this group's DrawFlg stays true whatever the record holds.
  LoadVLine(b, MholeVLineFlg, nullptr, L"dbddtmline", L"dbddtumline");
  LoadVLine(b, MidMholeVLineFlg, L"dbdmmin", L"dbddtmline", L"dbddtumline");
  int32_t* flags[] = {&dbdflg1, &dbdflg2, &dbdflg3, &dbdflg4, &dbdflg5, &dbdflg6, &dbdflg7, &dbdflg8, &dbdflg9};
  // Index 0 reads dbdflg1 and index 8 reads dbdflg9, so the array above must stay in numeric
  // order.
  for (int i = 0; i < 9; ++i) b.Get((L"dbdflg" + std::to_wstring(i + 1)).c_str(), *flags[i]);
  b.Get(L"dbdftext1", dbdftext1);
  b.Get(L"dbdatext1", dbdatext1);
  b.Get(L"dbdftext2", dbdftext2);
  b.Get(L"dbdatext2", dbdatext2);
  b.Get(L"dbdftext3", dbdftext3);
  b.Get(L"dbdatext3", dbdatext3);
  b.Get(L"dbdaveflg", dbdaveflg);
  b.Get(L"dbdavetl", dbdavetl);
  b.Get(L"dbdavetltx", dbdavetltx);
  b.Get(L"dbdrttype", dbdrttype);
  b.Get(L"dbdrtwsize", dbdrtwsize);
  b.Get(L"dbdrthsize", dbdrthsize);
  b.Get(L"dbdrevision", dbdrevision);
  b.Get(L"dbdrtwspace", dbdrtwspace);
  b.Get(L"dbdrtwline", dbdrtwline);
  b.Get(L"dbdrtwlineeda", dbdrtwlineeda);
  b.Get(L"dbdrtfra", dbdrtfra);
  // Falls back to the dbdrtfra read just before, not to 0: with dbdrtfra 2 and no dbdrtfraex, both
  // become 2. The two reads must keep this order.
  dbdrtfraex = band->GetSubAttributeInt(L"dbdrtfraex", dbdrtfra);
  b.Get(L"dbdrtfraexp1", dbdrtfraexp1);
  b.Get(L"dbdrtfraexp2", dbdrtfraexp2);
  b.Get(L"dbdrtfraexp3", dbdrtfraexp3);
  b.Get(L"dbdrtfraexp4", dbdrtfraexp4);
  b.Get(L"dbdrtfraexp5", dbdrtfraexp5);
  b.Get(L"dbdrtfraexp6", dbdrtfraexp6);
  b.Get(L"dbdkdgrnum", dbdkdgrnum);
  Revision1.Load(*band, CRevision::GROUP1);
  Revision2.Load(*band, CRevision::GROUP2);
  Revision3.Load(*band, CRevision::GROUP3);
  Revision4.Load(*band, CRevision::GROUP4);
  b.Get(L"dbdangtgap", dbdangtgap);
  b.Get(L"dbdangdgap", dbdangdgap);
  b.Get(L"dbdangdscl", dbdangdscl);
  const std::pair<const wchar_t*, std::wstring*> angles[] = {
      {L"dbdang30", &dbdang30},   {L"dbdang60", &dbdang60},   {L"dbdang90", &dbdang90},
      {L"dbdang120", &dbdang120}, {L"dbdang150", &dbdang150}, {L"dbdang180", &dbdang180},
      {L"dbdang210", &dbdang210}, {L"dbdang240", &dbdang240}, {L"dbdang270", &dbdang270},
      {L"dbdang300", &dbdang300}, {L"dbdang330", &dbdang330}, {L"dbdangst", &dbdangst},
      {L"dbdangend", &dbdangend},
  };
  for (const auto& [key, field] : angles) b.Get(key, *field);
  // The numbered groups take 0 for an absent key, not the constructed 4 digits.
  DataRounding1.Load(*band, L"dbddtfig1", L"dbddtfigmode1");
  DataRounding2.Load(*band, L"dbddtfig2", L"dbddtfigmode2");
  DataRounding3.Load(*band, L"dbddtfig3", L"dbddtfigmode3");
  DataRounding4.Load(*band, L"dbddtfig4", L"dbddtfigmode4");

  // The casts give both branches the common base type, so the conditional yields a reference to
  // the chosen record and not a temporary copy that the Reader would outlive.
  const Reader z{settingcodezeromholebeltline ? static_cast<const CPipeObject&>(*band)
                                               : static_cast<const CPipeObject&>(*form)};
  z.Get(L"sumcodezeromholemode", sumcodezeromholemode);
  // With no keys present the group keeps its own defaults: drawn, no lines inside the stretch,
  // lines at its ends. The edge pair has separate keys here, so LoadVLine does not fit.
  z.Get(L"drawcodezeromhole", ZeroMholeVLineFlg.DrawFlg);
  z.Get(L"drawcodezeromholebeltline", ZeroMholeVLineFlg.BeltFlg.LineFlg);
  z.Get(L"drawcodezeromholebeltinteritemline", ZeroMholeVLineFlg.BeltFlg.InteritemLineFlg);
  z.Get(L"drawcodezeromholebeltedgeline", ZeroMholeVLineFlg.BeltEdgeFlg.LineFlg);
  z.Get(L"drawcodezeromholebeltedgeinteritemline", ZeroMholeVLineFlg.BeltEdgeFlg.InteritemLineFlg);

  SetKdGroupNumbers(dbdkdgrnum);
  return true;
}

void CBeltDat::Copy(const CBeltDat& other) {
  if (&other == this) return;
  *this = other;
  // The pieces were copied with the rest, but the fields are public and other's text may have been
  // changed without cutting it again. Rebuilding makes the list match the text.
  SetKdGroupNumbers(dbdkdgrnum);
}

CRevision CBeltDat::GetRevision() const { return CRevision(dbdflg6 != 0, dbdflg7, dbdflg8, dbdrevision); }

CCustomRoutenumDivider CBeltDat::GetRoutenumDivider() const {
  // The first five values go through the constructor and the sixth through its setter. With no
  // keys in the band record they are 2, 1, "-", 1, false and mode 0.
  CCustomRoutenumDivider divider(dbdrtfraexp1, dbdrtfraexp2, dbdrtfraexp3, dbdrtfraexp4, dbdrtfraexp5);
  divider.SetDelimiterMode(dbdrtfraexp6);
  return divider;
}

void CBeltDat::SetKdGroupNumbers(const std::wstring& text) {
  // Load and Copy pass dbdkdgrnum itself, so text may be this very field; the assignment is then a
  // self-assignment and text stays valid for the cutting below.
  dbdkdgrnum = text;
  KdGroupNumbers.clear();
  // Without this return the loop would add one empty piece for an empty text.
  if (text.empty()) return;
  size_t start = 0;
  for (;;) {
    const size_t cut = text.find(L';', start);
    // "1; 2;;3" gives "1", "2", "" and "3". After a trailing ";" start equals the length, which
    // substr accepts, so "1;" gives "1" and an empty piece. Keeping empty pieces preserves the
    // position of those that follow.
    KdGroupNumbers.push_back(TrimBlanks(text.substr(start, cut == std::wstring::npos ? std::wstring::npos : cut - start)));
    if (cut == std::wstring::npos) break;
    start = cut + 1;
  }
}
