#pragma once
// The texts of the macro catalogues (object names, descriptions, coded values) in dwkeeper's
// string table, in Japanese and English. Ids of the resolvers that come later are added to the
// same table.
#include <cstdint>

namespace dw {

// Adds the macro texts to dwkeeper's module once; every later call does nothing. The library
// calls it when it is loaded and before it loads a macro text.
void RegisterMacroStrings();

// Ids the resolvers and value functions name in code.
inline constexpr uint32_t kIdsMacroYes = 101;
inline constexpr uint32_t kIdsMacroNo = 102;
inline constexpr uint32_t kIdsObjectProject = 300;
inline constexpr uint32_t kIdsObjectWeb = 301;
inline constexpr uint32_t kIdsObjectRoute = 302;
inline constexpr uint32_t kIdsObjectSpan = 303;
inline constexpr uint32_t kIdsObjectManhole = 304;
inline constexpr uint32_t kIdsDisposalTypeFirst = 750;  // + the disposal type 0 to 5
inline constexpr uint32_t kIdsAreaUnitRoute = 571;
inline constexpr uint32_t kIdsAreaUnitSpan = 572;
inline constexpr uint32_t kIdsRouteMain = 800;
inline constexpr uint32_t kIdsRouteBranch = 801;
inline constexpr uint32_t kIdsPlanned = 802;
inline constexpr uint32_t kIdsNew = 804;
inline constexpr uint32_t kIdsOld = 805;
inline constexpr uint32_t kIdsNoSubsidy = 811;
inline constexpr uint32_t kIdsSubsidy = 812;
inline constexpr uint32_t kIdsRangeSign = 901;

}  // namespace dw
