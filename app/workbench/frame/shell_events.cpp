// The main program's private messages as typed toolkit events.
#include "app/workbench/frame/shell_events.h"

wxDEFINE_EVENT(DW_EVT_SHELL_MESSAGE, CShellMessageEvent);
