#pragma once
// The exchange windows the program lends to its commands: Clone Web's copier and the
// conversion-set dialog of Import/Export Conversion File, over the exchange library's windows.
#include "app/program/conversion_commands.h"
#include "app/program/port_commands.h"

class CProgramWebCloner : public IWebCloner {
 public:
  int32_t CloneWeb(CObjectManager& store) override;
};

class CProgramConversionSets : public IConversionSetDialog {
 public:
  bool Choose(const std::wstring& parameterFile, int32_t& setNumber, int32_t& order) override;
};
