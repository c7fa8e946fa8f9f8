// The requests between the format editor's panes, passed on by the main frame.
#include "layouter/windows/pane_events.h"

#include <utility>

namespace dw::layouter {

wxDEFINE_EVENT(DW_EVT_LAYOUTER_SHOW_PROPERTIES, CShowPropertiesEvent);
wxDEFINE_EVENT(DW_EVT_LAYOUTER_LIST_FORMATS, wxCommandEvent);

CShowPropertiesEvent::CShowPropertiesEvent(std::optional<std::wstring> path)
    : wxEvent(0, DW_EVT_LAYOUTER_SHOW_PROPERTIES), m_path(std::move(path)) {}

}  // namespace dw::layouter
