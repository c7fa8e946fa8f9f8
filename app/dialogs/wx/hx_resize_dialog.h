#pragma once
// The base of the main program's dialogs, over the suite's resizable dialog CResizeDialog. It
// adds what every dialog of this program shares:
//   - its data are stored under the program's own registry key (the environment below), and
//     whether its position is remembered follows the program's "Save Dialog Pos" setting;
//   - its size and values are stored when it is cancelled (unless SetStoreOnCancel(false));
//   - an optional flat toolbar at its top, of square buttons (48 pixels at 96 dots per inch)
//     that show their 32 x 32 image over their label (in smaller type, on two lines or cut with
//     an ellipsis where the side is too small; the whole label is the button's tooltip), and
//     that are enabled and checked by update-UI handlers like menu items.
//
// A derived dialog that wants a toolbar calls SetToolbarResource before its first showing:
// the id of a toolbar registered with RegisterHxToolbarResource, and one string id per button
// for its label (1, or an id its module lacks, leaves that button without a label).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include "base/app/module.h"
#include "widgets/dialogs/resize_dialog.h"

class wxToolBar;

// What the dialogs take from the running program. The program installs it at start; without
// it the dialogs store nothing (no registry key) and remember their positions.
struct HxDialogEnvironment {
  std::function<std::wstring()> appRegistryKey;  // "<registry key>\<profile name>"
  std::function<bool()> saveDialogPos;           // the "Save Dialog Pos" setting
};
void SetHxDialogEnvironment(HxDialogEnvironment environment);
const HxDialogEnvironment& GetHxDialogEnvironment();

// One button of a dialog toolbar: its command id (0 makes a separator) and its 32 x 32 image.
struct HxToolbarButton {
  int32_t commandId = 0;
  wxBitmap image;
};
// Registers (or replaces) the buttons of a toolbar resource id; an empty list removes it.
void RegisterHxToolbarResource(uint32_t resourceId, std::vector<HxToolbarButton> buttons);
// The buttons of a resource id; false when none is registered.
bool LoadHxToolbarResource(uint32_t resourceId, std::vector<HxToolbarButton>& buttons);

// The side of a toolbar button in pixels: 48 at 96 dots per inch, scaled by the screen's
// horizontal resolution in two rounded multiply-divide steps (144 dpi gives 72).
int32_t HxToolbarButtonSide(int32_t dpiX);

// The least type a toolbar label is set in, in points.
inline constexpr double kHxToolbarLeastPoints = 6.0;

// How a button label is set in the room under the image: the largest type from the base font's
// size down to the least in half points in which the wrapped lines fit; where even the least
// does not hold the label, the lines that fit, the last ending in an ellipsis.
struct HxToolbarLabelLayout {
  wxFont font;
  int lineHeight = 0;
  std::vector<wxString> lines;
  bool truncated = false;
};
HxToolbarLabelLayout LayOutHxToolbarLabel(const wxString& label, const wxFont& baseFont, wxSize room);

// A button's face of the given size: the image centred over the label's lines, on a clear ground.
wxBitmap ComposeHxToolbarFace(const wxBitmap& image, const wxString& label, wxSize face, const wxFont& baseFont,
                              const wxColour& textColour);

class CHxResizeDialog : public CResizeDialog {
 public:
  static constexpr int32_t kImageSide = 32;  // toolbar images are never scaled
  static constexpr uint32_t kNoLabel = 1;    // a label id that leaves its button without text

  // Store-on-cancel on, no toolbar.
  explicit CHxResizeDialog(uint32_t templateId = 0);

  // The labels are strings of the given module (the dialogs' own table when none is given).
  void SetToolbarResource(uint32_t resourceId, const uint32_t* labelIds, int32_t labelCount,
                          dw::ModuleHandle labelModule = nullptr);
  uint32_t GetToolbarResourceId() const { return m_nToolbarId; }
  bool IsStoreOnCancel() const { return m_bStoreOnCancel; }
  void SetStoreOnCancel(bool on) { m_bStoreOnCancel = on; }

  // The toolbar once the dialog was first shown; null without one.
  wxToolBar* GetDialogToolbar() const { return m_pToolBar; }
  // The button side the toolbar was given (0 without a toolbar).
  int32_t GetToolbarButtonSide() const { return m_nButtonSide; }

  // Stores the layout data first when store-on-cancel is set, then cancels as the base does
  // (its save confirmation included) without storing a second time.
  void OnCancel() override;

  // As the base, and with the position setting off a position stored earlier is deleted from
  // the registry too (the base only leaves it out of what it writes).
  bool StorePixelData(HKEY root) override;

 protected:
  // Registry root, the base's initialisation, the position setting, then the toolbar.
  bool OnInitDialog() override;

 private:
  bool CreateDialogToolbar();

  wxToolBar* m_pToolBar = nullptr;  // a child window: the dialog destroys it
  uint32_t m_nToolbarId = 0;
  std::vector<uint32_t> m_labelIds;  // a copy: the caller's array need not outlive the call
  dw::ModuleHandle m_labelModule = nullptr;
  bool m_bStoreOnCancel = true;
  int32_t m_nButtonSide = 0;
};
