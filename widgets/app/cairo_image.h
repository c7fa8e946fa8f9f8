#pragma once
// A Cairo image surface (the off-screen pictures of the drawing views) as a toolkit image.
#include <cairo.h>

#include <wx/image.h>

// The top-left width by height pixels of an RGB or opaque ARGB image surface (premultiplied
// words; the pictures are opaque, so the colour is taken as it stands).
wxImage ImageFromCairoSurface(cairo_surface_t* surface, int width, int height);
