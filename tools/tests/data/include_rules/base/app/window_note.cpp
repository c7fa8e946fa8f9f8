#include "base/app/window_note.h"

#include <wx/msgdlg.h>
#include <string>

#include "../records/base/pipe_object.h"
#include "platform/text/codepage.h"
#include "records/base/pipe_object.h"
