#pragma once
// dwxsect's own module and string table: the item names (2000-2014) and message templates
// (4000-4002) of the calculators' input checks, in Japanese and English. Other libraries use
// the same ids for other texts, so the calculators always load from this module explicitly.
#include <cstdint>
#include <string>

#include "base/app/module.h"

// The module from which the section calculators load their texts; null once the library has
// been unloaded.
dw::ModuleHandle GetDwxsectModuleHandle();

namespace dw::xsect {

// Item names of the input checks.
enum : uint32_t {
  IDS_XS_NV = 2000,         // roughness coefficients
  IDS_XS_BNV = 2001,        // bottom roughness coefficients
  IDS_XS_SNV = 2002,        // side roughness coefficients
  IDS_XS_TNV = 2003,        // top roughness coefficients
  IDS_XS_WIDTH = 2004,
  IDS_XS_TWIDTH = 2005,
  IDS_XS_BWIDTH = 2006,
  IDS_XS_HEIGHT = 2007,
  IDS_XS_DIA = 2008,
  IDS_XS_BRAD = 2009,       // bottom R (arched invert)
  IDS_XS_TRAD = 2010,       // top R (arched crown)
  IDS_XS_THUNCH = 2011,
  IDS_XS_THUNCHR = 2012,
  IDS_XS_BHUNCH = 2013,
  IDS_XS_BHUNCHR = 2014,
};

// Message templates; %1 stands for the item name.
enum : uint32_t {
  IDS_XS_NOT_NEGATIVE = 4000,  // must be zero or more
  IDS_XS_POSITIVE = 4001,      // must be more than zero
  IDS_XS_OUT_OF_RANGE = 4002,
};

// The template `templateId` with every "%1" replaced by the item name `itemId`, both loaded
// from dwxsect's module in the current language. The name is inserted as it is, never read as
// a format.
std::wstring FormatItemMessage(uint32_t templateId, uint32_t itemId);

}  // namespace dw::xsect
