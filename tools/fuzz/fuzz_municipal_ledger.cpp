// The municipal sewer-ledger import over any bytes: the file is read into a project with one
// web, and every level, depth and length the import wrote must read back as a finite number.
#include <cstdint>
#include <memory>

#include "base/files/path_text.h"
#include "intake/csv_import.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

// Gives each record kind a definition built from its kind number alone, with no defaults file
// read. The static initializer runs once per process, so later inputs reuse the same set.
void InstallDefaults() {
  static const bool installed = [] {
    auto* defaults = new CObDefManager;
    for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
      defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
    // This store lives only for the hand-over; the stores of later runs count on the definitions
    // outlasting it.
    CObjectManager owner;
    owner.ReSetDefManager(defaults);
    return true;
  }();
  (void)installed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Moves data and size past a placement byte: 0xFA, 'a', 'b' becomes a named pipe with two bytes
  // left.
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  InstallDefaults();
  // Static because the pointer registered below stays set after this call returns.
  static dw::fuzz::CQuietOutput quiet;
  dw::SetMessageOutput(&quiet);
  const dw::fuzz::CPlacedInput placedInput("ledger.csv", data, size, placed);
  const auto file = placedInput.Path();
  CObjectManager store;
  store.CreateProject({CKeyValue(L"defsv", L"sanitary")});
  CCsvImport reader;
  reader.SetOutputhandle(&quiet);
  reader.set_Nagasakicsv(dw::TextFromPath(file));
  // Whatever the import returns is ignored, since records from a partial read must pass the checks
  // too.
  reader.ImportNagasaki(store);
  // An empty value passes, but "12x" stops the run: the whole text must parse.
  for (const CNode* node : store.GetNodeDb())
    for (const wchar_t* key : {L"ndnewgl", L"ndoldgl", L"mholedepth"})
      dw::fuzz::CheckFiniteNumber(node->GetSubAttribute(key), "a node");
  for (const CSpan* span : store.GetSpanDb())
    for (const wchar_t* key : {L"splength", L"newgl", L"oldgl", L"uppercentinv", L"lowercentinv"})
      dw::fuzz::CheckFiniteNumber(span->GetSubAttribute(key), "a span");
  for (const CGlChange* point : store.GetGlChangeDb())
    for (const wchar_t* key : {L"glindist", L"glinhi"}) dw::fuzz::CheckFiniteNumber(point->GetSubAttribute(key), "a change point");
  return 0;
}
