// A test may hold the document's window and read its lines.
#include "app/grids/level_grid.h"

void ReadLines(CRecordingWindow& window) { window.AppendMessageLine(L"read", false); }
