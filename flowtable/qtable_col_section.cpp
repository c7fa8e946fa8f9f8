// The section columns of the span record: the main and the sub section of the span, their size
// texts, dimension columns and section texts, and the expansion of the dimension macros of a
// section's plane text. Sizes are stored in metres and printed in millimetres.
#include <cwctype>

#include "base/text/format.h"
#include "flowtable/qtable_out.h"
#include "flowtable/qtable_shape.h"
#include "keeper/store/object_manager.h"

using dw::flowtable::ShapeKeysOf;

namespace {

// The format rounds to whole millimetres without decimals: 0.25 gives "250", and 0.2504 gives
// "250" too.
std::wstring Millimetres(double metres) { return dw::FormatW(L"%.0f", metres * 1000.0); }

// The text is taken by value, so the caller's string stays as it was. ch_pipemacro uses this to
// match macros whatever their case.
std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return text;
}

// The value of a dimension macro ("[M:DIACM]" ...) of a shape; false when the macro is not
// defined for the shape's kind.
bool MacroValue(const std::wstring& macro, const CPipeObject& shape, const std::wstring& kind, std::wstring& value) {
  // A null key means that the shape kind has no such dimension. Each row combines with every unit
  // below, so a new row defines three macros at once.
  struct Dimension {
    const wchar_t* name;  // between "[M:" and the unit
    const wchar_t* pipe;
    const wchar_t* egg;
    const wchar_t* cbox;
    const wchar_t* obox;
    const wchar_t* ubox;
  };
  static const Dimension kDimensions[] = {
      {L"DIA", L"pedia", L"egdia", nullptr, nullptr, nullptr},
      {L"DDIA", L"pedia2", L"egdia2", nullptr, nullptr, nullptr},
      {L"HEI", nullptr, nullptr, L"cbheight", L"obheight", L"ubheight"},
      {L"WID", nullptr, nullptr, L"cbwidth", nullptr, nullptr},
      {L"TWID", nullptr, nullptr, nullptr, L"obtwidth", L"ubtwidth"},
      {L"BWID", nullptr, nullptr, nullptr, L"obbwidth", L"ubbwidth"},
  };
  struct Unit {
    const wchar_t* suffix;
    double scale;
    const wchar_t* format;
  };
  // A stored 0.45 prints as "0.450" without a suffix, "45" with CM and "450" with MM.
  static const Unit kUnits[] = {{L"", 1.0, L"%.3f"}, {L"CM", 100.0, L"%.0f"}, {L"MM", 1000.0, L"%.0f"}};
  for (const Dimension& d : kDimensions) {
    for (const Unit& u : kUnits) {
      // The whole macro is compared, brackets included, so DIA can never match inside DDIA.
      if (macro != std::wstring(L"[M:") + d.name + u.suffix + L"]") continue;
      const wchar_t* key = kind == L"pipe"   ? d.pipe
                           : kind == L"egg"  ? d.egg
                           : kind == L"cbox" ? d.cbox
                           : kind == L"obox" ? d.obox
                           : kind == L"ubox" ? d.ubox
                                             : nullptr;
      // The name is known but the kind lacks the dimension, so the search ends here and value is
      // left untouched.
      if (key == nullptr) return false;
      value = dw::FormatW(u.format, shape.GetSubAttributeDouble(key, 0) * u.scale);
      return true;
    }
  }
  return false;
}

}  // namespace

// The text is copied piece by piece, with each bracketed part replaced by its value. For a pipe
// whose pedia is 0.3, "D[M:DIAMM]x" becomes "D300x". An unknown kind or id leaves shape null, and
// then no macro is replaced.
bool CQtableOut::ch_pipemacro(const std::wstring& text, uint32_t shapeId, const std::wstring& kind,
                              std::wstring& result) const {
  result.clear();
  const CPipeObject* shape = nullptr;
  const auto id = static_cast<int32_t>(shapeId);
  if (kind == L"pipe") shape = m_objMan->GetPipeObjectOriginal(id);
  else if (kind == L"cbox") shape = m_objMan->GetCboxObjectOriginal(id);
  else if (kind == L"obox") shape = m_objMan->GetOboxObjectOriginal(id);
  else if (kind == L"ubox") shape = m_objMan->GetUboxObjectOriginal(id);
  else if (kind == L"egg") shape = m_objMan->GetEggObjectOriginal(id);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find(L'[', at);
    if (open == std::wstring::npos) break;
    result += text.substr(at, open - at);
    const std::size_t close = text.find(L']', open);
    if (close == std::wstring::npos) {
      // An unclosed bracket is no macro: the rest of the text stays as it is.
      result += text.substr(open);
      return true;
    }
    // The macro runs from the first opening bracket to the next closing one, so an opening bracket
    // in between becomes part of it and prevents a match.
    const std::wstring macro = Upper(text.substr(open, close - open + 1));
    std::wstring value;
    // A bracket without a value goes back into the text in its upper-case form: "[note]" comes out
    // as "[NOTE]".
    result += shape != nullptr && MacroValue(macro, *shape, kind, value) ? value : macro;
    at = close + 1;
  }
  if (at < text.size()) result += text.substr(at);
  return true;
}

// Besides filling the texts, the call for the main section (which = 0) writes the dimension
// columns. A missing span or shape is no error: it returns true with an empty sectionKey. False is
// kept for a shape that has no section.
bool CQtableOut::get_danmen(const CSpan* span, int which, std::wstring& sectionKey, std::wstring& sizeText,
                            std::wstring& extraText, std::wstring& planeText) {
  sectionKey.clear();
  sizeText.clear();
  extraText.clear();
  if (span == nullptr) return true;
  std::wstring kind;
  uint32_t shapeId = 0;
  const CPipeObject* shape = GetShape(span->GetSubAttribute(which == 1 ? L"spsecrecnamesub" : L"spsecrecname"), kind, shapeId);
  if (shape == nullptr) return true;
  const dw::flowtable::ShapeKeys& keys = ShapeKeysOf(kind);
  sectionKey = shape->GetSubAttribute(keys.sectionKey);
  // Keys that a kind does not have are null and read as 0, so the code below can ask for any
  // dimension.
  auto value = [shape](const wchar_t* key) { return key != nullptr ? shape->GetSubAttributeDouble(key, 0) : 0.0; };
  if (kind == L"cbox") {
    sizeText = Millimetres(value(keys.topWidth)) + L"x" + Millimetres(value(keys.height));
  } else if (kind == L"obox" || kind == L"ubox") {
    const double top = value(keys.topWidth);
    const double bottom = value(keys.bottomWidth);
    // Equal widths need only one figure. Otherwise the bottom width goes into the size and the top
    // width into the extra text: top 0.5, bottom 0.4 and height 0.6 give "400x600" and "500".
    if (top == bottom) {
      sizeText = Millimetres(top) + L"x" + Millimetres(value(keys.height));
    } else {
      sizeText = Millimetres(bottom) + L"x" + Millimetres(value(keys.height));
      extraText = Millimetres(top);
    }
  } else {
    sizeText = Millimetres(value(keys.diameter2));
  }

  if (which == 0) {
    auto column = [this](double v, int c, int digits) { WriteDouble(v, c, digits); };
    const std::wstring p = keys.prefix;
    // The attribute name is built from the shape's prefix and the suffix, which lets one set of
    // calls serve all kinds.
    auto hydraulic = [&](const wchar_t* suffix) { return shape->GetSubAttributeDouble(p + suffix, 0); };
    if (keys.diameter2 != nullptr) column(value(keys.diameter2), 930, 4);
    if (keys.diameter != nullptr) column(value(keys.diameter), 931, 4);
    if (keys.topWidth != nullptr) {
      column(value(keys.topWidth), 934, 4);
      column(value(keys.bottomWidth), 935, 4);
      column(value(keys.height), 936, 4);
    }
    // These three columns are written for every kind, with 0 where the key is null, while those
    // above depend on the key being there.
    column(value(keys.bottomThick), 932, 4);
    column(value(keys.topThick), 933, 4);
    column(value(keys.base), 937, 4);
    // Shapes with a diameter have a single nv value; the others have separate bnv and snv values,
    // and a cbox a tnv value as well.
    if (keys.diameter != nullptr) {
      column(hydraulic(L"nv"), 1777, 13);
    } else {
      column(hydraulic(L"bnv"), 1778, 13);
      column(hydraulic(L"snv"), 1779, 13);
      if (kind == L"cbox") column(hydraulic(L"tnv"), 1780, 13);
    }
    column(hydraulic(L"wamng"), 1785, 13);
    column(hydraulic(L"wpmng"), 1786, 13);
    column(hydraulic(L"waktr"), 1787, 13);
    column(hydraulic(L"wpktr"), 1788, 13);
  }

  const CSection* section = GetShapeSection(*shape, kind);
  if (section == nullptr) return false;
  ch_pipemacro(section->GetSubAttribute(L"seplanetext"), shapeId, kind, planeText);
  return true;
}

// The main section comes first, and without one the record ends successfully before the sub
// section is looked at. A section id of 0 stands for not found.
bool CQtableOut::output_record_danmen(bool) {
  std::wstring key, size, extra, plane;
  if (!get_danmen(m_curSpan, 0, key, size, extra, plane)) return false;
  const int32_t sectionId = m_objMan->GetSectionId(key);
  const CSection* section = sectionId != 0 ? m_objMan->GetSectionObjectOriginal(sectionId) : nullptr;
  if (section == nullptr) return true;
  // The texts of a section: size, extra size, plane text, mark, mark picture, keyword and the
  // code of attribute and shape kind, in the main or the sub section's columns.
  struct TextColumns {
    // The column lists below fill these fields by position, so a change of order here would send
    // texts to the wrong columns.
    int size, extra, plane, mark, markFile, keyword, code;
  };
  auto texts = [this](const CSection& s, const std::wstring& sizeText, const std::wstring& extraText,
                      const std::wstring& planeText, const TextColumns& c) {
    WriteString(sizeText, c.size);
    WriteString(extraText, c.extra);
    WriteString(planeText, c.plane);
    WriteString(s.GetSubAttribute(L"sesheetmk"), c.mark);
    WriteString(FindMarkFile(s.GetSubAttribute(L"sesheetfile")), c.markFile);
    WriteString(s.GetSubAttribute(L"sekeyword"), c.keyword);
    // Both numbers share one code: attribute 1 with type 3 gives 31. They can be told apart only
    // while the attribute stays within 0 to 9.
    WriteInt(s.GetSubAttributeInt(L"seattib", 0) + 10 * s.GetSeType(), c.code);
  };
  texts(*section, size, extra, plane, {71, 66, 957, 72, 65, 64, 866});
  // The main section's keyword goes to column 64 through texts and to 928 here; the sub section
  // has no counterpart to columns 926 to 929.
  WriteString(section->GetSubAttribute(L"sekeyword"), 928);
  WriteString(section->GetSubAttribute(L"sename"), 926);
  WriteInt(section->GetSubAttributeInt(L"seattib", 0), 927);
  WriteInt(section->GetSeType(), 929);

  std::wstring subKey, subSize, subExtra, subPlane;
  if (!get_danmen(m_curSpan, 1, subKey, subSize, subExtra, subPlane)) return false;
  // An empty key means that the span has no sub section, so the lookup is skipped and its columns
  // stay unwritten.
  const int32_t subId = subKey.empty() ? 0 : m_objMan->GetSectionId(subKey);
  if (const CSection* sub = subId != 0 ? m_objMan->GetSectionObjectOriginal(subId) : nullptr)
    texts(*sub, subSize, subExtra, subPlane, {884, 887, 958, 885, 886, 888, 889});
  return true;
}
