#pragma once
// The module of dwentities: its string table (ids 2001 to 2472, Japanese and English), the
// labels and value lists of the wrappers' attributes. The rows come from
// entities/tables/strings.tsv through tools/gen-entity-tables.py. The texts follow the
// program's language setting (dw::SetUiLanguage).
#include "base/app/module.h"

namespace dw {

// The module, attached to the search chain when the library is loaded.
CModule& GetEntitiesModule();

}  // namespace dw

// The module whose resources dwentities uses (for ZUResourceOverride).
dw::ModuleHandle GetDwentitiesModuleHandle();
