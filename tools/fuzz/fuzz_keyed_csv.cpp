// The keyed-CSV import of every kind over any bytes, into an empty project (as the data manager
// reads a set of exported files): the one file stands for every kind's file, each kind finding
// its own key line in it; the first byte chooses the legacy or the current layout and whether
// the kinds that can delete do. Every number the import stored must be finite.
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
  const bool legacy = (data[0] & 1) != 0;
  const bool remove = (data[0] & 2) != 0;
  const dw::fuzz::CPlacedInput placedInput("keyed.csv", data + 1, size - 1, placed);
  const std::wstring file = dw::TextFromPath(placedInput.Path());
  CObjectManager store;
  store.CreateProject({CKeyValue(L"defsv", L"sanitary")});
  CCsvImport reader;
  reader.SetOutputhandle(&quiet);
  reader.ImportWeb();
  reader.SetWebCsv(file);
  reader.ImportAreainq(), reader.SetAreaInqCsv(file);
  reader.ImportAreaoutq(), reader.SetAreaOutqCsv(file);
  reader.ImportFixinq(), reader.SetFixInqCsv(file);
  reader.ImportMountinq(), reader.SetMountInqCsv(file);
  reader.ImportOutq(), reader.SetOutqCsv(file);
  reader.ImportInters(), reader.SetIntersCsv(file);
  reader.ImportGlchange(), reader.SetGlchangeCsv(file);
  reader.ImportLateral(), reader.SetLateralCsv(file);
  reader.ImportBelttx(), reader.SetBelttxCsv(file);
  reader.ImportSpdxfin(), reader.SetSpdxfinCsv(file);
  reader.ImportVjoint(), reader.SetVjointCsv(file);
  if (remove) {
    reader.DelteAreainq(), reader.DelteFixinq(), reader.DelteInters(), reader.DelteGlchange();
    reader.DelteLateral(), reader.DelteVjoint();
  }
  reader.ImportCSV(store, legacy);
  dw::fuzz::CheckStoredNumbers(store);
  return 0;
}
