// The base of the main program's dialogs over the suite's resizable dialog: registry key, position
// and toolbars.
#include "app/dialogs/wx/hx_resize_dialog.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <map>
#include <utility>

#include <gtk/gtk.h>

#include <wx/dcscreen.h>
#include <wx/graphics.h>
#include <wx/settings.h>
#include <wx/toolbar.h>

#include "app/dialogs/dialog_strings.h"
#include "base/app/module.h"
#include "base/registry/reg_registry.h"

namespace {

HxDialogEnvironment& DialogEnvironment() {
  static HxDialogEnvironment environment;
  return environment;
}

std::map<uint32_t, std::vector<HxToolbarButton>>& ToolbarResources() {
  static std::map<uint32_t, std::vector<HxToolbarButton>> resources;
  return resources;
}

// a * b / c rounded to the nearest integer, halves away from zero (the usual multiply-divide).
int32_t MulDivRounded(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  int64_t product = static_cast<int64_t>(a) * b;
  int64_t divisor = c;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  return static_cast<int32_t>((product >= 0 ? product + divisor / 2 : product - divisor / 2) / divisor);
}

// The widget name that the dialog toolbars' style rule selects.
constexpr char kToolbarWidgetName[] = "dw-dialog-toolbar";

// Takes the theme's padding and least sizes off the dialog toolbars' buttons, so that a button is
// its face and frame: the faces are made to the button side. Installed once for the screen.
void InstallToolbarStyle() {
  static bool installed = false;
  if (installed || gdk_screen_get_default() == nullptr) return;
  installed = true;
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider,
                                  "#dw-dialog-toolbar button { padding: 0; min-width: 0; min-height: 0; }", -1,
                                  nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

// The toolkit's bar inside the wx toolbar's window (which may wrap it in an event box).
GtkToolbar* NativeToolbar(wxToolBar* toolbar) {
  GtkWidget* widget = toolbar->GetHandle();
  while (widget != nullptr && !GTK_IS_TOOLBAR(widget)) widget = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
  return widget != nullptr ? GTK_TOOLBAR(widget) : nullptr;
}

wxFont WithPointSize(wxFont font, double points) {
  font.SetFractionalPointSize(points);
  return font;
}

// The lines of a label in one type, each at most width wide: broken at spaces, and a word wider
// than a line (or text without spaces) between its characters.
std::vector<wxString> WrapLabel(wxGraphicsContext& gc, const wxString& label, double width) {
  auto fits = [&](const wxString& text) {
    double w = 0, h = 0;
    gc.GetTextExtent(text, &w, &h);
    return w <= width;
  };
  std::vector<wxString> lines;
  wxString line;
  for (const wxString& word : wxSplit(label, L' ', 0)) {
    if (word.empty()) continue;
    const wxString joined = line.empty() ? word : line + L" " + word;
    if (fits(joined)) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    for (wxUniChar c : word) {
      if (!line.empty() && !fits(line + c)) {
        lines.push_back(line);
        line.clear();
      }
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

HxToolbarLabelLayout LayOutHxToolbarLabel(const wxString& label, const wxFont& baseFont, wxSize room) {
  HxToolbarLabelLayout layout;
  layout.font = baseFont;
  if (label.empty() || room.x <= 0 || room.y <= 0) return layout;
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsRenderer::GetDefaultRenderer()->CreateMeasuringContext());
  if (!gc) return layout;
  const double largest = std::max(baseFont.GetFractionalPointSize(), kHxToolbarLeastPoints);
  for (double points = largest;; points -= 0.5) {
    const bool least = points - 0.5 < kHxToolbarLeastPoints;
    layout.font = WithPointSize(baseFont, least ? kHxToolbarLeastPoints : points);
    gc->SetFont(layout.font, *wxBLACK);
    double w = 0, h = 0, descent = 0, leading = 0;
    gc->GetTextExtent(L"Ag漢", &w, &h, &descent, &leading);
    layout.lineHeight = static_cast<int>(std::ceil(h));
    const size_t lineRoom = static_cast<size_t>(std::max(1, room.y / std::max(1, layout.lineHeight)));
    layout.lines = WrapLabel(*gc, label, room.x);
    if (layout.lines.size() <= lineRoom) return layout;
    if (!least) continue;
    // Even the least type does not hold it: the last line that fits ends in an ellipsis.
    layout.lines.resize(lineRoom);
    wxString& last = layout.lines.back();
    const wxString ellipsis = L"\u2026";
    for (;;) {
      gc->GetTextExtent(last + ellipsis, &w, &h);
      if (w <= room.x || last.empty()) break;
      last.RemoveLast();
    }
    last.Trim();
    last += ellipsis;
    layout.truncated = true;
    return layout;
  }
}

wxBitmap ComposeHxToolbarFace(const wxBitmap& image, const wxString& label, wxSize face, const wxFont& baseFont,
                              const wxColour& textColour) {
  wxImage picture(face.x, face.y);
  picture.InitAlpha();
  std::fill_n(picture.GetAlpha(), static_cast<size_t>(face.x) * face.y, 0);
  const int imageSide = CHxResizeDialog::kImageSide;
  constexpr int kGap = 1;  // between the image and the first line
  const HxToolbarLabelLayout layout =
      LayOutHxToolbarLabel(label, baseFont, wxSize(face.x - 2, face.y - imageSide - kGap));
  {
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(picture));
    if (gc) {
      const int textHeight = static_cast<int>(layout.lines.size()) * layout.lineHeight;
      const int content = imageSide + (textHeight > 0 ? kGap + textHeight : 0);
      int y = std::max(0, (face.y - content) / 2);
      if (image.IsOk()) gc->DrawBitmap(image, (face.x - imageSide) / 2, y, imageSide, imageSide);
      y += imageSide + kGap;
      gc->SetFont(layout.font, textColour);
      for (const wxString& line : layout.lines) {
        double w = 0, h = 0;
        gc->GetTextExtent(line, &w, &h);
        gc->DrawText(line, std::floor((face.x - w) / 2), y);
        y += layout.lineHeight;
      }
    }
  }
  return wxBitmap(picture);
}

void SetHxDialogEnvironment(HxDialogEnvironment environment) { DialogEnvironment() = std::move(environment); }
const HxDialogEnvironment& GetHxDialogEnvironment() { return DialogEnvironment(); }

void RegisterHxToolbarResource(uint32_t resourceId, std::vector<HxToolbarButton> buttons) {
  if (buttons.empty()) {
    ToolbarResources().erase(resourceId);
  } else {
    ToolbarResources()[resourceId] = std::move(buttons);
  }
}

bool LoadHxToolbarResource(uint32_t resourceId, std::vector<HxToolbarButton>& buttons) {
  const auto it = ToolbarResources().find(resourceId);
  if (it == ToolbarResources().end()) return false;
  buttons = it->second;
  return true;
}

int32_t HxToolbarButtonSide(int32_t dpiX) { return MulDivRounded(48, MulDivRounded(dpiX, 100, 96), 100); }

CHxResizeDialog::CHxResizeDialog(uint32_t templateId) : CResizeDialog(templateId) {}

void CHxResizeDialog::SetToolbarResource(uint32_t resourceId, const uint32_t* labelIds, int32_t labelCount,
                                         dw::ModuleHandle labelModule) {
  m_nToolbarId = resourceId;
  m_labelModule = labelModule != nullptr ? labelModule : dw::dialogs::GetDialogsModuleHandle();
  m_labelIds.clear();
  for (int32_t i = 0; labelIds && i < labelCount; ++i) m_labelIds.push_back(labelIds[i]);
}

bool CHxResizeDialog::OnInitDialog() {
  const HxDialogEnvironment& environment = GetHxDialogEnvironment();
  if (environment.appRegistryKey) SetAppRootKey(environment.appRegistryKey());
  CResizeDialog::OnInitDialog();
  SetSaveDlgPosFlg(environment.saveDialogPos ? environment.saveDialogPos() : true);
  if (m_nToolbarId != 0) CreateDialogToolbar();
  return true;
}

bool CHxResizeDialog::CreateDialogToolbar() {
  std::vector<HxToolbarButton> buttons;
  if (!LoadHxToolbarResource(m_nToolbarId, buttons)) return false;  // the dialog goes on without
  // The toolkit's window ids end below the standard toolbar id 0xE800: the dialog keeps the
  // bar itself (GetDialogToolbar) instead of finding it by id.
  //
  // Every button is a square of the scaled side. The toolkit would size a labelled button to its
  // whole label, so the label is drawn into the button's face under the image instead, in smaller
  // type and on two lines where the side allows, and the whole label is the button's tooltip.
  InstallToolbarStyle();
  auto* toolbar = new wxToolBar(this, wxID_ANY, wxPoint(0, 4), wxDefaultSize,
                                wxTB_FLAT | wxTB_HORIZONTAL | wxTB_NODIVIDER | wxBORDER_NONE);
  if (GtkToolbar* native = NativeToolbar(toolbar)) gtk_widget_set_name(GTK_WIDGET(native), kToolbarWidgetName);
  m_nButtonSide = HxToolbarButtonSide(wxScreenDC().GetPPI().x);
  const wxFont labelFont = GetFont().IsOk() ? GetFont() : *wxNORMAL_FONT;
  const wxColour labelColour = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
  struct Face {
    int commandId;
    wxBitmap image;
    wxString label;
  };
  std::vector<Face> faces;
  wxSize face(m_nButtonSide, m_nButtonSide);
  toolbar->SetToolBitmapSize(face);
  size_t buttonIndex = 0;
  for (const HxToolbarButton& button : buttons) {
    if (button.commandId == 0) {
      toolbar->AddSeparator();
      continue;
    }
    std::wstring label;
    if (buttonIndex < m_labelIds.size() && m_labelIds[buttonIndex] != kNoLabel) {
      label = dw::LoadResString(m_labelModule, m_labelIds[buttonIndex]);
    }
    ++buttonIndex;
    faces.push_back({button.commandId, button.image, label});
    toolbar->AddTool(button.commandId, label, ComposeHxToolbarFace(button.image, label, face, labelFont, labelColour),
                     label);
  }
  if (!toolbar->Realize()) {
    toolbar->Destroy();
    m_nButtonSide = 0;
    return false;
  }
  if (GtkToolbar* native = NativeToolbar(toolbar)) {
    // The button's frame comes round its face: the faces shrink by it, so that the buttons
    // come out at the side itself.
    wxSize frame;
    for (int i = 0; i < gtk_toolbar_get_n_items(native); ++i) {
      GtkToolItem* item = gtk_toolbar_get_nth_item(native, i);
      if (GTK_IS_SEPARATOR_TOOL_ITEM(item)) continue;
      GtkRequisition least{};
      gtk_widget_get_preferred_size(GTK_WIDGET(item), &least, nullptr);
      frame = wxSize(std::max(0, least.width - face.x), std::max(0, least.height - face.y));
      break;
    }
    if (frame != wxSize() && face.x - frame.x > kImageSide && face.y - frame.y > kImageSide) {
      face -= frame;
      for (const Face& f : faces) {
        toolbar->SetToolNormalBitmap(f.commandId, ComposeHxToolbarFace(f.image, f.label, face, labelFont, labelColour));
      }
    }
    for (int i = 0; i < gtk_toolbar_get_n_items(native); ++i) {
      GtkToolItem* item = gtk_toolbar_get_nth_item(native, i);
      if (!GTK_IS_SEPARATOR_TOOL_ITEM(item)) gtk_widget_set_size_request(GTK_WIDGET(item), m_nButtonSide, m_nButtonSide);
    }
  }
  // The bar is at least one button side high.
  const wxSize natural = toolbar->GetBestSize();
  const wxSize size(natural.x, std::max(natural.y, m_nButtonSide));
  toolbar->SetMinSize(size);
  toolbar->SetSize(0, 4, size.x, size.y);
  m_pToolBar = toolbar;
  SetMFCToolbar(toolbar);
  return true;
}

void CHxResizeDialog::OnCancel() {
  if (m_bStoreOnCancel) StorePixelData(HKEY_CURRENT_USER);
  // Stored above, or deliberately not: the base must not store on its own.
  SetSaveInCancelFlg(false);
  CResizeDialog::OnCancel();
}

bool CHxResizeDialog::StorePixelData(HKEY root) {
  const bool stored = CResizeDialog::StorePixelData(root);
  if (!IsSaveDlgPos() && IsKeyValid()) CRegistry::DeleteEntry(root, GetDialogKey(), L"NormalPosition");
  return stored;
}
