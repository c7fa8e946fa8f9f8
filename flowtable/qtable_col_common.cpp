// Helpers the column groups and record writers share: the two roundings, the catalogue shape
// of a section code, the section record of a shape, the mark picture and ratio-set lookups.
#include <filesystem>

#include "base/files/path_text.h"
#include "flowtable/qtable_out.h"
#include "flowtable/qtable_shape.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"

// Builds the names of two sheet settings from the stem: "area" reads "sfareafig" for the digits
// and "sfareamode" for the rounding mode.
double CQtableOut::RoundSheet(double value, const wchar_t* stem) const {
  const std::wstring fig = std::wstring(L"sf") + stem + L"fig";
  const std::wstring mode = std::wstring(L"sf") + stem + L"mode";
  return FRoundColF(value, fig.c_str(), mode.c_str(), true);
}

// Rounds and prints with the same digits setting, so the formatting does not round the value a
// second time to a different length.
bool CQtableOut::WriteR(double value, int column, const wchar_t* stem) {
  const std::wstring fig = std::wstring(L"sf") + stem + L"fig";
  return WriteDouble2(RoundSheet(value, stem), column, fig.c_str());
}

// Takes digits and mode from the span's calculation settings ("cf" names) and not from the
// sheet's.
double CQtableOut::RoundCalc(const CSpanCale& cale, double value, const wchar_t* stem) const {
  return FRoundCol(value, cale.GetClacFig(std::wstring(L"cf") + stem + L"fig"),
                   cale.GetClacFig(std::wstring(L"cf") + stem + L"mode"));
}

// Resolves a section code to its catalogue record. Kind and id are reset first, so an empty or
// unknown code returns null with id 0. A kind other than the four tested is looked up as an egg
// shape.
const CPipeObject* CQtableOut::GetShape(const std::wstring& code, std::wstring& kind, uint32_t& id) const {
  kind.clear();
  id = code.empty() ? 0 : m_objMan->GetSectRecId(code, kind, nullptr);
  if (id == 0) return nullptr;
  const auto at = static_cast<int32_t>(id);
  if (kind == L"pipe") return m_objMan->GetPipeObjectOriginal(at);
  if (kind == L"cbox") return m_objMan->GetCboxObjectOriginal(at);
  if (kind == L"obox") return m_objMan->GetOboxObjectOriginal(at);
  if (kind == L"ubox") return m_objMan->GetUboxObjectOriginal(at);
  return m_objMan->GetEggObjectOriginal(at);
}

const CSection* CQtableOut::GetShapeSection(const CPipeObject& shape, const std::wstring& kind) const {
  const int32_t id = m_objMan->GetSectionId(shape.GetSubAttribute(dw::flowtable::ShapeKeysOf(kind).sectionKey));
  return id != 0 ? m_objMan->GetSectionObjectOriginal(id) : nullptr;
}

// Tries the stored path, then its bare file name in the mark folder. If neither exists the stored
// text comes back unchanged. The error_code overloads make a failed check count as not found
// instead of throwing.
std::wstring CQtableOut::FindMarkFile(const std::wstring& stored) const {
  if (stored.empty()) return stored;
  std::error_code error;
  const std::filesystem::path given = dw::PathFromText(stored);
  if (std::filesystem::exists(given, error)) return stored;
  // The marks shipped with the program: <beside the support folder>/sheet/mark/<name>.
  const std::filesystem::path candidate =
      dw::PathFromText(m_supportPath).lexically_normal().parent_path() / "sheet" / "mark" / given.filename();
  return std::filesystem::exists(candidate, error) ? dw::TextFromPath(candidate) : stored;
}

const CPipeObject* CQtableOut::RatioSet(int number) const {
  const uint32_t id = m_objMan->GetRaitoSetId(number);
  return id != 0 ? m_objMan->GetRaitoSetObjectOriginal(static_cast<int32_t>(id)) : nullptr;
}

// SpanCaleInit signals failure with 0. In that case the state is freed here; after a true result
// the caller has to call SpanCaleFree.
bool CQtableOut::InitSpanState(CSpanCale& cale, int32_t spanId) {
  cale.SetMapSpan(&m_webSpansByLowerNode);
  cale.SetStoreReadOnly(true);
  if (cale.SpanCaleInit(m_objMan, nullptr, spanId, false, false, m_routeCache.get()) != 0) return true;
  cale.SpanCaleFree();
  return false;
}
