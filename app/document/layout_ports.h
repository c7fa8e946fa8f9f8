#pragma once
// What the layout commands take from the program around the document: the Select Layout and
// Longitudinal layout dialogs, and the open longitudinal-section views, which join a
// program-wide relay while they exist. The support paths come from the application's settings
// (IDocSettings::GetSupportPath), which the document always has.
#include <cstdint>
#include <string>
#include <vector>

#include "app/document/select_layout_data.h"

class CObjectManager;
class CProfileDrawPage;
class CProfileLayoutDat;

namespace dw::doc {

class CHxDoc;

// The end of the Longitudinal layout dialog by its button that shows the section view.
inline constexpr int32_t kCommandShowSectionView = 32826;

class ILayoutPorts {
 public:
  virtual ~ILayoutPorts() = default;
  // Select Layout (layout groups): edits the entries and the chosen name; true for OK.
  virtual bool SelectLayoutGroups(std::vector<CSelectLayoutData>& entries, std::wstring& name) = 0;
  // Longitudinal layout on the group and the output page, new rows starting from `defaults`:
  // kDialogOk, kDialogCancel or kCommandShowSectionView, and the number of rows it saved.
  virtual int32_t EditProfileLayout(CObjectManager& store, int32_t groupId, CHxDoc& doc, CProfileDrawPage& page,
                                    const CProfileLayoutDat& defaults, int32_t& savedRows) = 0;
  // A command sent to the main window.
  virtual void SendCommandToMain(int32_t command) = 0;
};

// An open longitudinal-section view as the relay sees it.
class ISectionView {
 public:
  virtual ~ISectionView() = default;
  virtual bool IsFrameVisible() const = 0;
  // The confirmation view (the check layout), which relayed messages skip.
  virtual bool IsConfirmationView() const = 0;
  virtual void ReceiveMessage(uint32_t message, int64_t wParam, int64_t lParam) = 0;
  virtual void CloseFrame() = 0;
  // Rebuilds the page shown, recalculated and redrawn.
  virtual void UpdateProfileView() = 0;
};

// The views in the order the relay walks them, the active one first: a view joins at the front
// when it is created or activated and leaves when it is destroyed.
void JoinSectionViews(ISectionView* view);
void LeaveSectionViews(ISectionView* view);
std::vector<ISectionView*> SectionViews();

}  // namespace dw::doc
