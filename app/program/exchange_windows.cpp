// The exchange windows the program lends its commands: Clone Web's copier and the conversion-set
// dialog.
#include "app/program/exchange_windows.h"

#include "app/exchange/wx/import_windows.h"

int32_t CProgramWebCloner::CloneWeb(CObjectManager& store) { return dw::exchange::ProgramCloneWeb(store); }

bool CProgramConversionSets::Choose(const std::wstring& parameterFile, int32_t& setNumber, int32_t& order) {
  return dw::exchange::ProgramChooseConversionSet(parameterFile, setNumber, order);
}
