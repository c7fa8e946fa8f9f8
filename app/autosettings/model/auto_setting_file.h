#pragma once
// The Auto Setting File: the rules of automatic range-data settings exported to and imported
// from a private-profile file. [AKControl] AKMax counts the rule sections; each rule is a
// section AKDAT1, AKDAT2, ... with its setting name, criterion, limits (13 decimals), pipe
// class, ground level and section character string. A rule's setting is the sections that share
// RAGRNAME. Keys are written into the file as it stands, so sections beyond AKMax stay in it and
// are not read back.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/holder/hx_auto_setting.h"

namespace dw::shell {

// Writes every rule not marked deleted, in the order of the rule set, in one rewrite of the
// file; false, and the file unchanged, when a key cannot be written or a limit is no finite
// number or one the file cannot hold.
bool ExportAutoSettingFile(const CHxRetainAutoData& data, const std::wstring& path);

// The text with each control character shown as its code ("<0x01>"), as a refusal names it.
std::wstring ShownWithControlCodes(const std::wstring& text);

// The most rule sections an import reads, whatever AKMax says.
inline constexpr int32_t kMaxAutoSettingSections = 10000;

// Reads the AKMax sections of the file and appends one new rule (id 0) per section to the rule
// set (AKMax bounded by kMaxAutoSettingSections, a negative one read as 0). Skipped: a section
// without a setting name, without a criterion or with one the program does not know (other
// than 1, 2, 3, 11, 12, 13 and 21), and a section whose setting existed before the import (its
// name goes to `duplicates`, once per section). A section whose lower or upper limit reads as
// no finite number ("inf", "nan", "1e999") or as one whose 13 decimals are longer than a settings
// value holds (beyond some 10^240), or whose setting name, ground-level text or section
// text holds a control character, is refused: "[section] key=value" goes to `refused` when given
// (a control character shown as "<0x01>"). The number of rules added.
int32_t ImportAutoSettingFile(CHxRetainAutoData& data, const std::wstring& path,
                              std::vector<std::wstring>& duplicates, std::vector<std::wstring>* refused = nullptr);

}  // namespace dw::shell
