// The SIMA survey import over any bytes, into a web of one route of two spans (as the data
// manager reads a survey into a project's routes): its first byte chooses how a route is named,
// which ground and which value are set and the point type taken, the rest is the file. Every
// number the import stored must be finite.
#include <cstdint>

#include "base/files/path_text.h"
#include "intake/csv_import.h"
#include "keeper/store/object_manager.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  if (size == 0) return 0;
  dw::fuzz::InstallShippedDefaults();
  static dw::fuzz::CQuietOutput quiet;
  dw::SetMessageOutput(&quiet);
  const uint8_t options = data[0];
  const dw::fuzz::CPlacedInput placedInput("survey.sim", data + 1, size - 1, placed);
  const auto file = placedInput.Path();
  CObjectManager store;
  store.CreateProject({});
  const int32_t web = dw::ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", L"T")}));
  const int32_t route = dw::ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"7")}));
  int32_t nodes[3];
  for (int i = 0; i < 3; ++i)
    nodes[i] = dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"mholeno", L"N" + std::to_wstring(i + 1))}));
  store.CreateSpanNoarea(nodes[0], nodes[1], route, {CKeyValue(L"spno", L"1"), CKeyValue(L"splength", L"50")});
  store.CreateSpanNoarea(nodes[1], nodes[2], route, {CKeyValue(L"spno", L"2"), CKeyValue(L"splength", L"50")});
  CCsvImport reader;
  reader.SetOutputhandle(&quiet);
  reader.ImportSimaRavid();
  reader.SetSIMARavid(dw::TextFromPath(file));
  reader.SetSimaWebID(web);
  reader.SetSimaSeekmode(options & 1);
  reader.SetSimaTargetType((options >> 1) & 3);
  reader.SetSimaGlSetMode((options >> 3) & 3);
  reader.SetSimaGlSetVale((options >> 5) & 1);
  if (options & 0x40) reader.SetSimaPointName();
  reader.ImportSIMA(store);
  dw::fuzz::CheckStoredNumbers(store);
  return 0;
}
