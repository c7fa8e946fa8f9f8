#pragma once
// The two change-point dialogs over their headless values: automatic creation of ground-level
// change points at an interval along routes (916) and the station number transfer (917). Each
// resolves its route range and order into a list of route ids on OK; the opener runs the engine
// with it.
#include <cstdint>
#include <functional>
#include <string>

#include "app/calcdialogs/model/glchange_route_list.h"
#include "app/dialogs/wx/hx_resize_dialog.h"

class CObjectManager;
class wxCheckBox;
class wxSizer;
class wxStaticBoxSizer;
class wxString;
class wxRadioButton;
class wxTextCtrl;

namespace dw::calcdlg {

// What the two dialogs share: the store and web their route range is resolved on, the range's two
// route numbers, and the order and direction radios. The person's choice of search order and
// direction is set by the radios' clicks; the radios show the values the dialog opened with.
class CGlchangeRangeDlg : public CHxResizeDialog {
 public:
  enum : int { IDC_LENGTH = 10053, IDC_BRANCH = 10054, IDC_UPPER_TO_LOWER = 10055, IDC_LOWER_TO_UPPER = 10056 };

 protected:
  CGlchangeRangeDlg(uint32_t dialogId, const CObjectManager& store, int32_t webId)
      : CHxResizeDialog(dialogId), m_store(store), m_webId(webId) {}
  // The "Range" group: the lower and upper route numbers with their labels.
  wxStaticBoxSizer* MakeRangeGroup(int groupId, int lowerId, int upperId, int lowerLabelId, int upperLabelId,
                                   const std::wstring& lower, const std::wstring& upper);
  // The order group (its caption the dialog's) and the direction group side by side; a click
  // hands the radio's index to `setOrder` or `setDirection`.
  wxSizer* MakeOrderGroups(int orderId, const wxString& orderCaption, int directionId,
                           const std::function<void(int)>& setOrder, const std::function<void(int)>& setDirection);
  // The dialog's set-up under `name`, its height locked, the radios on the opening values.
  bool InitRangeDialog(const std::wstring& name, int32_t searchOrder, int32_t direction);

  const CObjectManager& m_store;
  int32_t m_webId;
  wxTextCtrl* m_lower = nullptr;
  wxTextCtrl* m_upper = nullptr;
  wxRadioButton* m_order[2] = {};
  wxRadioButton* m_direction[2] = {};
};

class CGlchangeAutoDlg : public CGlchangeRangeDlg {
 public:
  enum : int { IDC_RANGE = 10012, IDC_LOWER_LABEL = 10013, IDC_UPPER_LABEL = 10014, IDC_ORDER = 10015,
               IDC_DIRECTION = 10016, IDC_INTERVAL_LABEL = 10017, IDC_TYPE = 10018, IDC_UNIT = 10019,
               IDC_PLANNED = 10057, IDC_EXISTING = 10058, IDC_BOTH = 10059, IDC_LOWER = 10211, IDC_UPPER = 10212,
               IDC_INTERVAL = 10213 };
  CGlchangeAutoDlg(wxWindow* parent, const CObjectManager& store, int32_t webId, const CGlchangeAutoData& data);
  CGlchangeAutoData& Data() { return m_data; }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  CGlchangeAutoData m_data;
  wxTextCtrl* m_interval = nullptr;
  wxRadioButton* m_type[3] = {};
};

class CGlchangeReNumberDlg : public CGlchangeRangeDlg {
 public:
  enum : int { IDC_PREFIX = 10000, IDC_COUNT = 10001, IDC_SUFFIX = 10002, IDC_LOWER = 10003, IDC_UPPER = 10004,
               IDC_CRITERIA = 10012, IDC_PREFIX_LABEL = 10013, IDC_COUNT_LABEL = 10014, IDC_SUFFIX_LABEL = 10015,
               IDC_RANGE = 10016, IDC_LOWER_LABEL = 10017, IDC_UPPER_LABEL = 10018, IDC_ORDER = 10019,
               IDC_DIRECTION = 10020, IDC_CONTRAST = 10034 };
  CGlchangeReNumberDlg(wxWindow* parent, const CObjectManager& store, int32_t webId,
                       const CGlchangeReNumberData& data);
  CGlchangeReNumberData& Data() { return m_data; }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  CGlchangeReNumberData m_data;
  wxTextCtrl* m_prefix = nullptr;
  wxTextCtrl* m_count = nullptr;
  wxTextCtrl* m_suffix = nullptr;
  wxCheckBox* m_contrast = nullptr;
};

}  // namespace dw::calcdlg
