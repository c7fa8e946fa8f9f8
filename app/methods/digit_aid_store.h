#pragma once
// What the longitudinal parameters' buttons "Computation digit..." and "Subsidy/No Subsidy auto
// mode..." need of the store: the web's digit record ("calcfig") as a holder with one item per
// setting row, written back after OK, and the subsidy criteria written into the web record.
#include <cstdint>

#include "entities/method/hx_calc.h"

class CObjectManager;

namespace dw::methods {

// The web's first digit record into the holder (the record kept in it); false without one.
bool ReadCalcFig(CObjectManager& store, int32_t webId, CHxCalcFig& holder);
// The holder's slope and items into its record; false without a record.
bool WriteCalcFig(const CHxCalcFig& holder);
// "aidflg" and "aidinareaflg" as "1"/"0", "aidfai", "aidqr" and "aidarea" with 13 decimals;
// false without the web.
bool WriteAidData(CObjectManager& store, int32_t webId, const CHxAidData& data);

}  // namespace dw::methods
