#include "widgets/controls/control_events.h"

wxDEFINE_EVENT(DW_EVT_COMBO_BROWSE, wxCommandEvent);
wxDEFINE_EVENT(DW_EVT_COLORLIST_CHANGED, CColorListEvent);
