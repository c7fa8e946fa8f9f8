#pragma once
// Band settings migration. Older drawing formats kept the display options of the bands ("bd..."
// attributes of the format record); newer ones keep them on each band ("dbd...") and on each
// range-value item ("dsid..."). Right after a project is read the options are copied from the
// store's first format record onto every band and item, once: the converted records carry
// "dbdgcin" / "dsidgcin", which is empty only in files written before the conversion existed.
//
// Only the first band's and the first item's markers (by "order") decide; the records change in
// the store only, and the modified flag is not touched.
#include <cstdint>

class CObjectManager;

namespace dw::viewer {

// One copy rule of the table: how a target attribute is made from the format record.
enum class MigrateOp : uint8_t {
  Copy,        // target = source
  CopyIfUnit,  // only when the record's unit flag is set: target = source
  UnitPrefix,  // target = (unit ? prefix : empty) + source
  Join,        // target = prefix + source, whatever the unit flag
  Set,         // target = the literal in source
};

struct MigrateRule {
  int32_t kind;
  const wchar_t* target;  // without its "dbd" / "dsid" prefix
  MigrateOp op;
  const wchar_t* source;
  const wchar_t* prefix = nullptr;
};

// True when the store's records were converted (a conversion was needed and a format exists).
bool MigrateBandSettings(CObjectManager& store);

}  // namespace dw::viewer
