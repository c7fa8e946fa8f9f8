// The DXF writer of a drawing page, release 14. The finished file is: the generated HEADER
// section ($ACADVER, $DWGCODEPAGE, $HANDSEED), the header template, the generated LAYER table, the table
// template, the ENTITIES section and the block template. Handles start at hexadecimal 75 (the
// templates use those below) and $HANDSEED is the first one not given out, which is known only
// at the end: so the body goes to a temporary file first (without a name, in the output's folder), and
// then header and body go to the output through an atomic save. A failure at any step removes
// the temporary files and leaves the output as it was.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "base/files/input_file.h"
#include "base/files/path_text.h"
#include "drawing/drawing_module.h"
#include "drawing/entities/dxf_file.h"
#include "drawing/page/draw_page.h"
#include "drawing/writers/dxf_template.h"
#include "drawing/writers/writer_shared.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/file_names.h"
#include "keeper/store/object_manager.h"
#include "platform/files/hidden_files.h"

namespace {

constexpr uint32_t kFirstHandle = 0x75;
constexpr int kRelease14 = 13;
constexpr int kRelease12 = 12;

// A temporary file beside the output that has no name: it is made under a hidden name of the
// writers' rule (platform/files/hidden_files.h, swept should the run be killed at once) and
// loses the name right away; its descriptor holds it until it goes out of scope.
class CBodyFile {
 public:
  explicit CBodyFile(const std::filesystem::path& output) {
    std::filesystem::path folder = output.parent_path();
    if (folder.empty()) folder = ".";
    namespace files = dw::platform::files;
    const std::string key = files::HiddenKeyOf(output);
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path name = files::HiddenEntryPath(folder, key, files::RandomHiddenTag(), files::HiddenKind::Temporary);
      m_fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (m_fd >= 0) {
        ::unlink(name.c_str());
        return;
      }
      if (errno != EEXIST && errno != EINTR) break;
    }
    m_error = errno;
  }
  ~CBodyFile() {
    if (m_fd >= 0) ::close(m_fd);
  }
  CBodyFile(const CBodyFile&) = delete;
  CBodyFile& operator=(const CBodyFile&) = delete;
  int Fd() const { return m_fd; }
  bool IsOpen() const { return m_fd >= 0; }
  // Why it could not be created (an errno value).
  int Error() const { return m_error; }

 private:
  int m_fd = -1;
  int m_error = 0;
};

// Where each template stands in the two releases' pages (see the writers below).
constexpr dw::drawing::DxfTemplateShape kHeader14{false, true, false};  // ends in the TABLES section
constexpr dw::drawing::DxfTemplateShape kTable14{true, false, false};   // closes it, then BLOCKS
constexpr dw::drawing::DxfTemplateShape kBlock14{false, false, true};   // OBJECTS and the EOF
constexpr dw::drawing::DxfTemplateShape kHeader12{false, false, false};  // the HEADER section
constexpr dw::drawing::DxfTemplateShape kTable12{false, true, false};    // opens TABLES
constexpr dw::drawing::DxfTemplateShape kBlock12{false, false, false};   // the BLOCKS section

// Copies a template line by line (each line written back with CR LF) once it has been read as DXF
// of its shape. False when it can't be read (damage empty: the caller names the template) or is
// no DXF of that shape (damage says what is wrong).
bool CopyTemplate(const std::wstring& path, const dw::drawing::DxfTemplateShape& shape, CDxfFile& out,
                  std::wstring& damage) {
  damage.clear();
  std::string bytes;
  std::wstring refused;  // the caller names the template that could not be read
  if (!dw::ReadCheckedInput(dw::PathFromText(path), dw::InputNoun::Drawing, bytes, refused)) return false;
  if (!dw::drawing::CheckDxfTemplate(bytes, shape, damage)) return false;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = bytes.size();
    std::string_view line(bytes.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.PutLine(line);
    start = end + 1;
  }
  return true;
}

// Reports the failure (the id's text with the path, and the system's reason when there is one)
// and gives the writers' result 0.
int DxfFailed(const CProfileDrawPage& page, uint32_t id, const std::wstring& path, const std::wstring& reason = {}) {
  page.ErrOut(id, dw::drawing::WithReason(dw::drawing::ReplaceArgument(dw::drawing::LoadDrawingString(id), path), reason));
  return 0;
}

// A template that could not be used: unreadable (the id's text), or damaged (what is wrong).
int TemplateFailed(const CProfileDrawPage& page, uint32_t id, const std::wstring& path, const std::wstring& damage) {
  if (damage.empty()) return DxfFailed(page, id, path);
  using namespace dw::drawing;
  page.ErrOut(IDS_DXF_TEMPLATE_DAMAGED, ReplaceArguments(LoadDrawingString(IDS_DXF_TEMPLATE_DAMAGED), {path, damage}));
  return 0;
}

const wchar_t* LineTypeName(int type) {
  switch (type) {
    case 2: return L"DASHED";
    case 3: return L"DOT";
    case 4: return L"DASHDOT";
    case 5: return L"DIVIDE";
    default: return L"CONTINUOUS";
  }
}

void LayerRecord(CDxfFile& f, uint32_t& handle, const std::wstring& name, int colour, const wchar_t* lineType) {
  f.Printf("  0\nLAYER\n  5\n%X\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n", handle++);
  f.PutGroup("  2", name);
  f.Printf(" 70\n     0\n 62\n%d\n", colour);
  f.PutGroup("  6", lineType);
}

}  // namespace

int CProfileDrawPage::DxfOutProfile13(const std::wstring& output, const std::wstring& headerTemplate,
                                      const std::wstring& tableTemplate, const std::wstring& blockTemplate) {
  CProfileDrawRcOverride guard;
  using namespace dw::drawing;
  std::wstring damage;
  auto fail = [this, &damage](uint32_t id, const std::wstring& path) { return TemplateFailed(*this, id, path, damage); };
  auto failWriting = [this, &output](const std::wstring& reason) {
    return DxfFailed(*this, IDS_DXF_WRITE_FAILED, output, reason);
  };
  const std::filesystem::path outputPath = dw::PathFromText(output);
  CBodyFile body(outputPath);
  if (!body.IsOpen()) return failWriting(dw::drawing::SystemReason(body.Error()));
  CDxfFile f(body.Fd());
  if (!CopyTemplate(headerTemplate, kHeader14, f, damage)) return fail(IDS_DXF_HEADER_FAILED, headerTemplate);

  m_layerNames.clear();
  m_dxfLayers.clear();
  dw::IdList penIds;
  if (m_store == nullptr || !m_store->GetDrawpendatIdList(penIds)) return 0;

  uint32_t handle = kFirstHandle;
  f.Put("  0\nTABLE\n  2\nLAYER\n  5\n2\n100\nAcDbSymbolTable\n 70\n     1\n");
  std::unordered_map<DrawPenType, const CDrawpendat*> penOfType;
  std::unordered_set<std::wstring> written;
  bool zeroWritten = false;
  for (int32_t id : penIds) {
    const CDrawpendat* pen = m_store->GetDrawpendatObjectOriginal(id);
    if (pen == nullptr) continue;
    const std::wstring name = pen->GetSubAttribute(L"dplayerdxf");
    if (name.empty()) continue;
    penOfType[pen->GetSubAttributeInt(L"dpdtype", 0)] = pen;
    if (!written.insert(name).second) continue;
    m_layerNames.push_back(name);
    if (name == L"0") zeroWritten = true;
    int colour = pen->IsSubAttribute(L"dplcolorlayer") ? pen->GetSubAttributeInt(L"dplcolorlayer", 0)
                                                       : pen->GetSubAttributeInt(L"dplcolordxf", 0);
    if (colour < 1 || colour > 255) colour = 7;
    const int lineType = pen->GetSubAttributeInt(L"dpltypedxf", 0);
    LayerRecord(f, handle, name, colour, LineTypeName(lineType));
    m_dxfLayers.push_back({name, colour, lineType});
  }
  if (!zeroWritten) LayerRecord(f, handle, L"0", 7, L"CONTINUOUS");
  f.Put("  0\nENDTAB\n");
  if (!CopyTemplate(tableTemplate, kTable14, f, damage)) return fail(IDS_DXF_TABLE_FAILED, tableTemplate);

  // Each entity looks its layer up once, by hash; the first row of a name counts.
  std::unordered_map<std::wstring, const tagDXFTBLLAY*> rowOfLayer;
  for (const tagDXFTBLLAY& row : m_dxfLayers) rowOfLayer.emplace(row.name, &row);
  f.Put("  0\nSECTION\n  2\nENTITIES\n");
  for (auto& entity : m_entities) {
    if (!penOfType.empty()) {
      const auto pen = penOfType.find(entity->GetDpdtype());
      if (pen != penOfType.end()) {
        entity->SetDplayerdxf(pen->second->GetSubAttribute(L"dplayerdxf"));
        entity->SetDplcolordxf(pen->second->GetSubAttributeInt(L"dplcolordxf", 0));
        entity->SetDpltypedxf(pen->second->GetSubAttributeInt(L"dpltypedxf", 0));
      }
    }
    bool colourByLayer = false, typeByLayer = false;
    const auto row = rowOfLayer.find(entity->GetDplayerdxf());
    if (row != rowOfLayer.end()) {
      colourByLayer = entity->GetDplcolordxf() == row->second->colour;
      typeByLayer = entity->GetDpltypedxf() == row->second->lineType;
    }
    entity->DxfOut(f, handle, colourByLayer, typeByLayer, kRelease14);
  }
  f.Put("  0\nENDSEC\n");
  if (!CopyTemplate(blockTemplate, kBlock14, f, damage)) return fail(IDS_DXF_BLOCK_FAILED, blockTemplate);
  if (!f.Flush()) return failWriting(dw::drawing::SystemReason(f.Error()));

  std::wstring why;
  dw::CAtomicFile out;
  if (!out.Open(outputPath, why)) return failWriting(why);
  try {
    CDxfFile header;
    // The texts are code page 932: a reader that trusts the header decodes them with it.
    header.Printf(
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1014\n  9\n$DWGCODEPAGE\n  3\nANSI_932\n"
        "  9\n$HANDSEED\n  5\n%X\n  0\nENDSEC\n",
        handle);
    out.WriteBytes(header.Buffer());
    if (::lseek(body.Fd(), 0, SEEK_SET) != 0) return failWriting(dw::drawing::SystemReason(errno));
    char buffer[1 << 16];
    for (;;) {
      const ssize_t n = ::read(body.Fd(), buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return failWriting(dw::drawing::SystemReason(errno));
      if (n == 0) break;
      out.WriteBytes(std::string_view(buffer, static_cast<size_t>(n)));
    }
  } catch (const dw::CFileWriteError& error) {
    return failWriting(error.Description());
  } catch (const std::exception&) {
    return failWriting(out.WriteFailure());
  }
  if (!out.Commit(why)) return failWriting(why);
  return 1;
}

int CProfileDrawPage::DxfOutProfile(const std::wstring& output, const std::wstring& headerTemplate,
                                    const std::wstring& tableTemplate, const std::wstring& blockTemplate) {
  CProfileDrawRcOverride guard;
  using namespace dw::drawing;
  std::wstring damage;
  auto fail = [this, &damage](uint32_t id, const std::wstring& path) { return TemplateFailed(*this, id, path, damage); };
  // The whole file is made in memory and saved atomically: a failure leaves the output as it was.
  CDxfFile f;
  if (!CopyTemplate(headerTemplate, kHeader12, f, damage)) return fail(IDS_DXF_HEADER_FAILED, headerTemplate);
  if (!CopyTemplate(tableTemplate, kTable12, f, damage)) return fail(IDS_DXF_TABLE_FAILED, tableTemplate);
  dw::IdList penIds;
  if (m_store == nullptr || !m_store->GetDrawpendatIdList(penIds)) return DxfFailed(*this, IDS_DXF_TABLE_FAILED, tableTemplate);
  m_layerNames.assign(1, L"0");
  std::unordered_set<std::wstring> listed{L"0"};
  for (int32_t id : penIds) {
    const CDrawpendat* pen = m_store->GetDrawpendatObjectOriginal(id);
    const std::wstring name = pen != nullptr ? pen->GetSubAttribute(L"dplayerdxf") : std::wstring();
    if (!name.empty() && listed.insert(name).second) m_layerNames.push_back(name);
  }
  f.Put("  0\nTABLE\n  2\nLAYER\n 70\n     1\n");
  for (const std::wstring& name : m_layerNames) {
    f.Put("  0\nLAYER\n");
    f.PutGroup("  2", name);
    f.Put(" 70\n     0\n 62\n     7\n  6\nCONTINUOUS\n");
  }
  f.Put("  0\nENDTAB\n  0\nENDSEC\n");
  if (!CopyTemplate(blockTemplate, kBlock12, f, damage)) return fail(IDS_DXF_BLOCK_FAILED, blockTemplate);
  f.Put("  0\nSECTION\n  2\nENTITIES\n");
  uint32_t handle = 0;
  for (auto& entity : m_entities) entity->DxfOut(f, handle, false, false, kRelease12);
  f.Put("  0\nENDSEC\n  0\nEOF\n");

  std::wstring why;
  dw::CAtomicFile out;
  auto failWriting = [this, &output](const std::wstring& reason) {
    return DxfFailed(*this, IDS_DXF_WRITE_FAILED, output, reason);
  };
  if (!out.Open(dw::AbsolutePathFromText(output), why)) return failWriting(why);
  try {
    out.WriteBytes(f.Buffer());
  } catch (const dw::CFileWriteError& error) {
    return failWriting(error.Description());
  } catch (const std::exception&) {
    return failWriting(out.WriteFailure());
  }
  if (!out.Commit(why)) return failWriting(why);
  return 1;
}
