#pragma once
// The command images of the ribbon, the toolbars and the menus, drawn here: a rounded tile in
// the colour of the command's group with the first letters of its English label. Each id
// gets the same picture everywhere and in both languages.
#include <cstdint>
#include <string>

#include <wx/bitmap.h>

wxBitmap CommandBitmap(int32_t id, const std::wstring& englishLabel, int size);
// The application button's picture: a drain cover.
wxBitmap ApplicationBitmap(int size);
// The picture of a command as the ribbon shows it (its English label's initials on its
// colour), for a document tab of the view the command opens; null for a command the ribbon
// does not hold.
wxBitmap CommandTabBitmap(int32_t id, int size);
