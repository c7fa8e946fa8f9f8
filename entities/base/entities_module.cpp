#include "entities/base/entities_module.h"

namespace dw {
namespace {

const StringResource kEntityStrings[] = {
#include "entities/generated/entity_strings.inc"
};

// Attaches the module when the library is loaded, as the library entry did on Windows.
const bool kAttachedAtLoad = (GetEntitiesModule(), true);

}  // namespace

CModule& GetEntitiesModule() {
  static CModule module("dwentities", kEntityStrings);
  return module;
}

}  // namespace dw

dw::ModuleHandle GetDwentitiesModuleHandle() { return &dw::GetEntitiesModule(); }
