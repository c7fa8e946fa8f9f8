// The SFC and P21 writers of a drawing page: one design over the two call sets of the SXF writer
// layer (sxf_form.h). The layer writes the file in a folder of our own beside the output (it
// opens the name itself; private_folder.h), and the file takes the output's place only when the tables, the sheet and every entity were written; a feature the
// layer refused or a text too long for its record fails the output with a report of their
// number, and a layer or font name too long for its table entry refuses it before anything is
// written, naming the name.
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/files/path_text.h"
#include "base/files/private_folder.h"
#include "drawing/drawing_module.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "drawing/writers/sxf_form.h"
#include "drawing/writers/writer_shared.h"
#include "platform/sxf/sxf.h"
#include "platform/text/codepage.h"

namespace sxf = dw::platform::sxf;
using dw::drawing::SxfForm;

namespace {

const char* const kSxfColourNames[] = {"black",      "red",       "green",    "blue",      "yellow",    "magenta",
                                       "cyan",       "white",     "deeppink", "brown",     "orange",    "lightgreen",
                                       "lightblue",  "lavender",  "lightgray", "darkgray"};
const char* const kSxfLineTypeNames[] = {"continuous",
                                         "dashed",
                                         "dashed spaced",
                                         "long dashed dotted",
                                         "long dashed double-dotted",
                                         "long dashed triplicate-dotted",
                                         "dotted",
                                         "chain",
                                         "chain double dash",
                                         "dashed dotted",
                                         "double-dashed dotted",
                                         "dashed double-dotted",
                                         "double-dashed double-dotted",
                                         "dashed triplicate-dotted",
                                         "double-dashed triplicate-dotted"};
const double kSxfWidths[] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
constexpr const wchar_t* kVectorFontName = L"HX VECTOR";

template <size_t N>
void CopyName(char (&to)[N], const std::string& from) {
  std::memset(to, 0, N);
  std::memcpy(to, from.data(), std::min(from.size(), N - 1));
}

std::string Cp932(const std::wstring& text) { return dw::platform::text::ToCp932(text); }

bool FitsSxfText(const std::wstring& text) { return Cp932(text).size() < sxf::kTextBytes; }

// The font-table name of a text: the vector font's, its face, or the default face.
std::wstring SxfFontName(const CProfileEntText& text) {
  if (text.IsVfont()) return kVectorFontName;
  if (!text.GetDrawFont().GetDftname().empty()) return text.GetDrawFont().GetDftname();
  return dw::drawing::LoadDrawingString(dw::drawing::IDS_DEFAULT_FACE);
}

// The distinct codes from 1 to `last` of one pen attribute of the entities (texts left out when
// asked), in order of first use.
std::vector<int> SxfDistinctCodes(const std::vector<std::unique_ptr<CProfileEntBase>>& entities,
                                  int (CProfileEntBase::*attribute)() const, int last, bool skipTexts) {
  std::vector<int> codes;
  std::unordered_set<int> seen;
  for (const auto& entity : entities) {
    const int code = (entity.get()->*attribute)();
    if ((skipTexts && entity->GetType() == 2) || code < 1 || code > last) continue;
    if (seen.insert(code).second) codes.push_back(code);
  }
  return codes;
}

}  // namespace

int CProfileDrawPage::SfcOutProfile(const std::wstring& output, const std::wstring& creator,
                                    const std::wstring& affiliation, double tol1, double tol2) {
  return SxfOutProfile(dw::drawing::SfcForm(), output, creator, affiliation, tol1, tol2);
}

int CProfileDrawPage::P21OutProfile(const std::wstring& output, const std::wstring& creator,
                                    const std::wstring& affiliation, double tol1, double tol2) {
  return SxfOutProfile(dw::drawing::P21Form(), output, creator, affiliation, tol1, tol2);
}

int CProfileDrawPage::SxfOutProfile(const SxfForm& form, const std::wstring& output, const std::wstring& creator,
                                    const std::wstring& affiliation, double tol1, double tol2) {
  CProfileDrawRcOverride guard;
  using namespace dw::drawing;
  const std::filesystem::path outputPath = dw::AbsolutePathFromText(output);
  const std::string creatorBytes = Cp932(creator), affiliationBytes = Cp932(affiliation);
  if (!FitsSxfText(dw::TextFromPath(outputPath)) || creatorBytes.size() >= sxf::kTextBytes ||
      affiliationBytes.size() >= sxf::kTextBytes)
    return 0;
  if (!CollectSxfNames(form)) return 0;
  // The layer opens the name itself: a name in a folder of our own beside the output.
  dw::CPrivateWorkFolder temporary(outputPath);
  // The layer's report, naming the output where it names the file it wrote.
  auto reportLayer = [&] {
    char message[512] = "";
    int code = 0;
    form.pop(&code, message);
    std::string text = message;
    const std::string& written = temporary.FilePath();
    for (size_t at; !written.empty() && (at = text.find(written)) != std::string::npos;)
      text.replace(at, written.size(), outputPath.string());
    ErrOut(999, dw::platform::text::FromCp932(text));
  };
  auto failWriting = [&] {
    ErrOut(IDS_SXF_WRITE_FAILED,
           WithReason(ReplaceArgument(LoadDrawingString(IDS_SXF_WRITE_FAILED), output), SystemReason(temporary.Error())));
  };
  if (!temporary.IsMade()) {
    failWriting();
    return 0;
  }
  // The file is written under its temporary name; its header names the file it becomes.
  if (form.name(Cp932(dw::TextFromPath(outputPath.filename())).c_str()) < 0 ||
      form.open(temporary.FilePath().c_str(), 1, tol1, tol2, 0.0, 2, form.openForm, creatorBytes.c_str(),
                affiliationBytes.c_str(), "DRAIN WRIGHT", nullptr) < 0) {
    reportLayer();
    return 0;
  }
  if (!SxfLayerout(form) || !SxfColorout(form) || !SxfLinetypeout(form) || !SxfLinewidthout(form) ||
      !SxfFontout(form) || !SxfSheetout(form)) {
    reportLayer();
    form.close();
    return 0;
  }
  const CNamePositions layers(m_layerNames), fonts(m_fontNames);
  int refused = 0;
  for (auto& entity : m_entities) {
    const int layer = layers.Find((entity.get()->*form.layer)(), 1);
    int font = 1;
    if (entity->GetType() == 2) font = fonts.Find(SxfFontName(static_cast<const CProfileEntText&>(*entity)), 1);
    const int written = form.openForm == 1 ? entity->SfcOut(layer, font, tol1, tol2)
                                           : entity->P21Out(layer, font, tol1, tol2);
    if (written == 0) ++refused;
  }
  if (form.close() < 0) {
    reportLayer();
    return 0;
  }
  if (refused > 0) {
    ErrOut(IDS_SXF_REFUSED, ReplaceArguments(LoadDrawingString(IDS_SXF_REFUSED),
                                             {std::to_wstring(refused), output}));
    return 0;
  }
  if (!temporary.MoveTo(outputPath)) {
    failWriting();
    return 0;
  }
  return 1;
}

bool CProfileDrawPage::CollectSxfNames(const SxfForm& form) {
  using namespace dw::drawing;
  m_layerNames.clear();
  m_fontNames.clear();
  std::unordered_map<std::wstring, int> seenLayers, seenFonts;
  for (const auto& entity : m_entities) {
    const std::wstring& layer = (entity.get()->*form.layer)();
    AppendDistinct(m_layerNames, seenLayers, layer.empty() ? L"0" : layer);
    if (entity->GetType() != 2) continue;
    const auto& text = static_cast<const CProfileEntText&>(*entity);
    if (!text.GetText().empty()) AppendDistinct(m_fontNames, seenFonts, SxfFontName(text));
  }
  for (const std::wstring& name : m_layerNames) {
    if (FitsSxfText(name)) continue;
    ErrOut(IDS_SXF_LAYER_TOO_LONG, ReplaceArgument(LoadDrawingString(IDS_SXF_LAYER_TOO_LONG), name));
    return false;
  }
  for (const std::wstring& name : m_fontNames) {
    if (FitsSxfText(name)) continue;
    ErrOut(IDS_SXF_FONT_TOO_LONG, ReplaceArgument(LoadDrawingString(IDS_SXF_FONT_TOO_LONG), name));
    return false;
  }
  return true;
}

bool CProfileDrawPage::SxfLayerout(const SxfForm& form) {
  for (const std::wstring& name : m_layerNames) {
    sxf::Layer_Struct r{};
    CopyName(r.name, Cp932(name));
    r.lflag = 1;
    if (form.table(sxf::kTableLayer, &r) < 0) return false;
  }
  return true;
}

bool CProfileDrawPage::SxfColorout(const SxfForm& form) {
  for (int colour : SxfDistinctCodes(m_entities, form.colour, 16, false)) {
    sxf::Predefined_Colour_Struct r{};
    CopyName(r.name, kSxfColourNames[colour - 1]);
    if (form.table(sxf::kTableColour, &r) < 0) return false;
  }
  return true;
}

bool CProfileDrawPage::SxfLinetypeout(const SxfForm& form) {
  for (int type : SxfDistinctCodes(m_entities, form.lineType, 15, true)) {
    sxf::Predefined_Linetype_Struct r{};
    CopyName(r.name, kSxfLineTypeNames[type - 1]);
    if (form.table(sxf::kTableLineType, &r) < 0) return false;
  }
  return true;
}

bool CProfileDrawPage::SxfLinewidthout(const SxfForm& form) {
  for (int width : SxfDistinctCodes(m_entities, form.width, 9, true)) {
    sxf::Line_Width_Struct r{kSxfWidths[width - 1]};
    if (form.table(sxf::kTableLineWidth, &r) < 0) return false;
  }
  return true;
}

bool CProfileDrawPage::SxfFontout(const SxfForm& form) {
  for (const std::wstring& name : m_fontNames) {
    sxf::Text_Font_Struct r{};
    CopyName(r.name, Cp932(name));
    if (form.table(sxf::kTableFont, &r) < 0) return false;
  }
  return true;
}

bool CProfileDrawPage::SxfSheetout(const SxfForm& form) {
  const CDrawformdat* format = dw::drawing::WriterFormat(m_store);
  if (format == nullptr) {
    ErrOut(101);
    return false;
  }
  sxf::Sheet_Struct r{};
  const std::string name = Cp932(format->GetSubAttribute(L"dformname"));
  if (name.size() < sxf::kTextBytes) CopyName(r.name, name);
  r.type = 9;
  r.orient = 1;
  r.x = static_cast<int32_t>(format->GetSubAttributeDouble(L"dfdpaperwidth", 0));
  r.y = static_cast<int32_t>(format->GetSubAttributeDouble(L"dfdpaperhight", 0));
  return form.assembly(sxf::kAssemblySheet, &r) >= 0;
}
