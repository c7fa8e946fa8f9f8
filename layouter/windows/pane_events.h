#pragma once
// The two requests between the format editor's panes, passed on by the main frame:
//   DW_EVT_LAYOUTER_SHOW_PROPERTIES (0x404)  the format-file pane asks the properties pane to
//       show a file (or, without a path, the format folder). The event owns its copy of the
//       path, so that a list filled again before the event is handled takes nothing from it.
//   DW_EVT_LAYOUTER_LIST_FORMATS (0x405)     list the format folder again (the options sheet
//       queues it on the main frame after the format folder changed).
#include <optional>
#include <string>

#include <wx/event.h>

namespace dw::layouter {

class CShowPropertiesEvent : public wxEvent {
 public:
  explicit CShowPropertiesEvent(std::optional<std::wstring> path = std::nullopt);
  const std::optional<std::wstring>& Path() const { return m_path; }
  wxEvent* Clone() const override { return new CShowPropertiesEvent(*this); }

 private:
  std::optional<std::wstring> m_path;
};

wxDECLARE_EVENT(DW_EVT_LAYOUTER_SHOW_PROPERTIES, CShowPropertiesEvent);
wxDECLARE_EVENT(DW_EVT_LAYOUTER_LIST_FORMATS, wxCommandEvent);

}  // namespace dw::layouter
