// The BFO writer of a drawing page: pages collect in one file through the BFO writer layer, the
// first call beginning it (head with the layer table of the pens' DXF layers) and the last one
// finishing it. A call that fails drops the unfinished file, so the output keeps what it held.
#include <ctime>
#include <unordered_map>

#include "base/files/path_text.h"
#include "drawing/drawing_module.h"
#include "drawing/page/draw_page.h"
#include "drawing/writers/writer_shared.h"
#include "keeper/store/object_manager.h"
#include "platform/bfo/bfo.h"
#include "platform/text/codepage.h"

namespace bfo = dw::platform::bfo;

// Writes the page's entities under the given page number through a handle that the caller keeps
// between calls: start sets it, later calls need the same one, and the end or a failure after
// opening clears it. Each call first rebuilds m_layerNames from the pens, because the
// configuration lists these names and the entities refer to their positions. The list goes into
// the file only at start, so the pens must keep their layers until the last call. Returns 1 on
// success and 0 on failure.
int CProfileDrawPage::BfoOutProfile(const std::wstring& output, void*& handle, int page, bool start, bool end) {
  CProfileDrawRcOverride guard;
  auto drop = [&] {
    bfo::BfoAbort(handle);
    handle = nullptr;
    return 0;
  };
  if (start) {
    handle = nullptr;
    if (bfo::BfoStart(dw::AbsolutePathFromText(output).c_str(), &handle) == 0) return 0;
    BfoInformationout(handle);
    BfoElementParaout(handle);
  }
  if (handle == nullptr) return 0;
  if (!create_layerlist()) {
    ErrOut(110);
    return drop();
  }
  if (start) {
    if (!BfoConfigout(handle)) return drop();
    BfoDrawPartsout(handle);
    bfo::ElementInWriteHandle(handle);
  }
  const dw::drawing::CNamePositions layers(m_layerNames);
  for (auto& entity : m_entities) entity->BfoOut(handle, layers.Find(entity->GetDplayerdxf(), 1), page);
  if (!end) return 1;
  bfo::ElementOutWriteHandle(handle);
  const int finished = bfo::BfoEnd(handle);
  handle = nullptr;
  return finished != 0 ? 1 : 0;
}

bool CProfileDrawPage::BfoInformationout(void* handle) {
  bfo::BfoInformation information;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // If the time cannot be read, the date fields keep their defaults and the record is still
  // written.
  if (now != static_cast<std::time_t>(-1) && localtime_r(&now, &local) != nullptr) {
    information.year = static_cast<int16_t>(local.tm_year + 1900);
    information.month = static_cast<int16_t>(local.tm_mon + 1);
    information.day = static_cast<int16_t>(local.tm_mday);
  }
  return bfo::InformationWriteHandle(handle, information) != 0;
}

bool CProfileDrawPage::BfoElementParaout(void* handle) { return bfo::ElementParameterTableWriteHandle(handle) != 0; }

// Collects each layer name once, in the order of the pen ids. That order decides the layer
// numbers, so it has to be the same in every call for one file.
bool CProfileDrawPage::create_layerlist() {
  m_layerNames.clear();
  dw::IdList penIds;
  if (m_store == nullptr || !m_store->GetDrawpendatIdList(penIds)) return false;
  std::unordered_map<std::wstring, int> seen;
  for (int32_t id : penIds) {
    const CDrawpendat* pen = m_store->GetDrawpendatObjectOriginal(id);
    // Ids without a pen object are skipped and take no layer number.
    if (pen == nullptr) continue;
    const std::wstring name = pen->GetSubAttribute(L"dplayerdxf");
    dw::drawing::AppendDistinct(m_layerNames, seen, name.empty() ? L"0" : name);
  }
  return true;
}

bool CProfileDrawPage::BfoConfigout(void* handle) {
  const CDrawformdat* format = dw::drawing::WriterFormat(m_store);
  if (format == nullptr) {
    ErrOut(101);
    return false;
  }
  bfo::BfoConfig config;
  const double width = format->GetSubAttributeDouble(L"dfdpaperwidth", 0);
  const double height = format->GetSubAttributeDouble(L"dfdpaperhight", 0);
  config.originX = width * 0.5;
  config.originY = height * 0.5;
  // The casts cut off fractions while the origin keeps them: a width of 420.5 gives a paper width
  // of 420 and an origin of 210.25.
  config.paperWidth = static_cast<int32_t>(width);
  config.paperHeight = static_cast<int32_t>(height);
  // Layer numbers in the file start at 1, one above the index in m_layerNames.
  for (size_t i = 0; i < m_layerNames.size(); ++i)
    config.layers.push_back({static_cast<int32_t>(i) + 1, dw::platform::text::ToCp932(m_layerNames[i])});
  return bfo::ConfigWriteHandle(handle, config) != 0;
}

bool CProfileDrawPage::BfoDrawPartsout(void* handle) {
  // Stops at the first table that cannot be written.
  return bfo::DrawPartsTableWriteHandle(handle) != 0 && bfo::SubsetTableWriteHandle(handle) != 0 &&
         bfo::PrivateWriteHandle(handle, 0) != 0;
}
