#pragma once
// Which installed font draws a face that a drawing asks for. Drawings and settings name Windows
// faces ("ＭＳ ゴシック", "MS UI Gothic", "Arial"...); one table maps each to installed
// families in order of preference. The Japanese faces land on the IPA fonts that the dependency
// script installs, so text measures are the same on every machine built from it.
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace dw::platform::device {

struct FontFaceMapping {
  std::wstring_view face;        // as drawings name it
  std::wstring_view candidates;  // installed families to try, comma-separated, best first
};

// The table itself (also shown in docs/drawing-device.md).
std::span<const FontFaceMapping> FontFaceTable();

// The families tried for faces the table does not know, best first: "IPAGothic", "DejaVu Sans".
std::wstring_view DefaultFontCandidates();

// The family that draws `face`: the face itself when `installed` says it exists; else the first
// installed candidate of its table row (faces compare without regard to case, full-width Latin
// letters and a leading '@' of vertical-writing names); else the first installed default; else
// "Sans", which fontconfig always resolves.
std::wstring ResolveFontFace(std::wstring_view face,
                             const std::function<bool(std::wstring_view)>& installed);

// The same against the families installed on this machine (listed once, through Pango).
std::wstring ResolveInstalledFontFace(std::wstring_view face);

// True when fontconfig knows a family of that name (case-insensitive).
bool IsFontFamilyInstalled(std::wstring_view family);

}  // namespace dw::platform::device
