// The viewer's print size without a window: a magnification or as displayed, and the print job.
#include "viewer/model/print_size.h"

#include <cwctype>

#include "base/registry/reg_value.h"
#include "base/text/number_text.h"
#include "platform/device/dc.h"
#include "platform/registry/registry.h"
#include "viewer/model/output_strings.h"
#include "viewer/model/ravid_settings.h"
#include "drawing/page/draw_page.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/model/ravid_view_model.h"

namespace dw::viewer {

namespace reg = dw::platform::registry;

namespace {

// Keeps the user's print size choice in the registry and turns it into a plan that places pages on
// the paper. Loading and saving share one key path, so what one writes the other finds. A print
// job copies the choice, makes its plan in Begin and then draws with that plan whatever page is
// asked for. Begin therefore has to come before the first PrintPage.
std::wstring PrintSizeKeyPath(const std::wstring& profileName) {
  return GetInstallKeyPath(profileName) + L"\\" + LoadRavidString(IDS_SECTION_SETTINGS);
}

}  // namespace

bool ParseMagnification(const std::wstring& text, int32_t& value) {
  // Read whole as the grids read their cells: "１００" is 100, "100,0" no number.
  const std::optional<int32_t> typed = dw::TypedFieldInt(text);
  if (!typed || *typed < kMinMagnification || *typed > kMaxMagnification) return false;
  value = *typed;
  return true;
}

PrintSizeChoice LoadPrintSize(const std::wstring& profileName) {
  PrintSizeChoice choice;
  HKEY key = nullptr;
  // Without a key the defaults stand. The two values are read independently, so a missing one
  // leaves just its own default.
  if (reg::OpenKey(HKEY_CURRENT_USER, PrintSizeKeyPath(profileName), reg::kRead, key) != reg::Status::Ok) return choice;
  int32_t value = 0;
  if (zun_get_reg_int2(key, LoadRavidString(IDS_VALUE_USE_MAGNIFICATION).c_str(), value))
    choice.useMagnification = value != 0;
  if (zun_get_reg_int2(key, LoadRavidString(IDS_VALUE_MAGNIFICATION).c_str(), value))
    choice.magnification = value >= kMinMagnification && value <= kMaxMagnification ? value : kMaxMagnification;
  reg::CloseKey(key);
  return choice;
}

bool SavePrintSize(const std::wstring& profileName, const PrintSizeChoice& choice) {
  HKEY key = nullptr;
  if (reg::CreateKey(HKEY_CURRENT_USER, PrintSizeKeyPath(profileName), reg::kAllAccess, key) != reg::Status::Ok)
    return false;
  bool ok = zun_write_reg_int(key, LoadRavidString(IDS_VALUE_USE_MAGNIFICATION).c_str(), choice.useMagnification ? 1 : 0);
  // Joined with &= so that the magnification is still written when the first write failed; the
  // result is true only when both succeeded.
  ok &= zun_write_reg_int(key, LoadRavidString(IDS_VALUE_MAGNIFICATION).c_str(), choice.magnification);
  reg::CloseKey(key);
  return ok;
}

outputs::SectionPrintPlan PlanViewerPrint(const outputs::SectionPrinterMetrics& metrics, const PrintSizeChoice& choice,
                                          const outputs::CRect& visible) {
  return outputs::PlanSectionPrint(metrics, choice.useMagnification, choice.magnification, visible);
}

void PrintViewerPage(platform::device::CDC& dc, const CRavidViewModel& model, CProfileDrawPage& page,
                     const outputs::SectionPrintPlan& plan, int32_t deviceOriginX, int32_t deviceOriginY) {
  dc.SetMapMode(platform::device::MM_LOMETRIC);
  // In GDI the fixed metric mode sets extents for 0.1 mm units; switching to isotropic keeps them
  // but lets later code change them to zoom.
  dc.SetMapMode(platform::device::MM_ISOTROPIC);
  outputs::CRect target = plan.target;
  target.NormalizeRect();
  // The origin is zeroed so that LPtoDP gives the corner's bare pixel position. A corner at pixel
  // (100, -50) with device origin (0, 0) then sets the viewport origin to (-100, 50), which brings
  // the corner to (0, 0).
  dc.SetViewportOrg(0, 0);
  POINT corner{target.left, target.bottom};
  dc.LPtoDP(&corner);
  dc.SetViewportOrg(deviceOriginX - corner.x, deviceOriginY - corner.y);
  model.PrintPage(dc, page, target, plan.zoom, plan.byScaling);
}

// The document and the model are held by reference and must outlive the job.
CViewerPrintJob::CViewerPrintJob(CRavidDoc& doc, const CRavidViewModel& model, const PrintSizeChoice& choice)
    : m_doc(doc), m_model(model), m_choice(choice) {}

void CViewerPrintJob::Begin(const outputs::SectionPrinterMetrics& metrics) {
  m_plan = PlanViewerPrint(metrics, m_choice, m_model.GetVisibleRegion());
}

bool CViewerPrintJob::PrintPage(int32_t page, platform::device::CDC& dc, int32_t deviceOriginX, int32_t deviceOriginY) {
  CProfileDrawPage* object = m_doc.PageForOutput(page, false);
  // A page whose build failed still comes back as an object, so the entity count is what tells.
  if (object == nullptr || object->GetEntSize() < 1) return false;
  PrintViewerPage(dc, m_model, *object, m_plan, deviceOriginX, deviceOriginY);
  return true;
}

}  // namespace dw::viewer
