#include <wx/frame.h>
#include <gtk/gtk.h>

#include "keeper/store/object_manager.h"
#include "widgets/frame.h"
