#pragma once
// The catalogue shapes a section code can name and the keys each keeps its dimensions under, so
// that the section columns, the node record and the house-connection record read one table.
#include <string>

namespace dw::flowtable {

struct ShapeKeys {
  const wchar_t* sectionKey;
  // Null where the shape has no such dimension.
  const wchar_t* diameter2;
  const wchar_t* diameter;
  const wchar_t* bottomThick;
  const wchar_t* topThick;
  const wchar_t* topWidth;
  const wchar_t* bottomWidth;
  const wchar_t* height;
  const wchar_t* base;
  const wchar_t* prefix;  // of the hydraulic keys ("pe" + "wamng")
};

// By kind word; every word other than the four named ones is an egg-shaped section.
inline const ShapeKeys& ShapeKeysOf(const std::wstring& kind) {
  static const ShapeKeys pipe{L"pesectionkey", L"pedia2", L"pedia", L"pethick", L"pethick", nullptr,
                              nullptr,         nullptr,   L"pebase", L"pe"};
  static const ShapeKeys cbox{L"cbsectionkey", nullptr, nullptr, L"cbbthick", L"cbtthick", L"cbwidth",
                              L"cbwidth",      L"cbheight", L"cbbase", L"cb"};
  static const ShapeKeys obox{L"obsectionkey", nullptr, nullptr, L"obbthick", L"obtthick", L"obtwidth",
                              L"obbwidth",     L"obheight", L"obbase", L"ob"};
  static const ShapeKeys ubox{L"ubsectionkey", nullptr, nullptr, L"ubbthick", L"ubtthick", L"ubtwidth",
                              L"ubbwidth",     L"ubheight", L"ubbase", L"ub"};
  static const ShapeKeys egg{L"egsectionkey", L"egdia2", L"egdia", L"egthick", L"egthick", nullptr,
                             nullptr,         nullptr,   L"egbase", L"eg"};
  if (kind == L"pipe") return pipe;
  if (kind == L"cbox") return cbox;
  if (kind == L"obox") return obox;
  if (kind == L"ubox") return ubox;
  return egg;
}

inline bool IsBoxKind(const std::wstring& kind) { return kind == L"cbox" || kind == L"obox" || kind == L"ubox"; }

}  // namespace dw::flowtable
