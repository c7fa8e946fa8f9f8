/*
 * Passes the base guard the address of dwkeeper's module, which is made on first use.
 */
#include "keeper/store/keeper_resource_override.h"

#include "keeper/store/keeper_module.h"

CDwkeeperResourceOverride::CDwkeeperResourceOverride() : ZUResourceOverride(&dw::GetKeeperModule()) {}

CDwkeeperResourceOverride::~CDwkeeperResourceOverride() = default;
