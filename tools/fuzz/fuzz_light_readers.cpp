// The light readers over any bytes: the catalogue lists' section and manhole readers, the
// drawing-format reader (with all keys or the format's own) and the header readers, as the
// programs read a file's records or its profile without a store. The first byte chooses the
// reader; the rest is the file.
#include <cstdint>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/light_readers.h"
#include "records/base/file_profile.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  if (size == 0) return 0;
  dw::fuzz::InstallShippedDefaults();
  dw::CScriptedUserInterface ui;  // every question answered with its default, nothing shown
  dw::CUserInterfaceScope scope(ui);
  const uint8_t reader = data[0] % 6;
  static const char* const kNames[6] = {"input.hxs", "input.hxm", "input.hxd", "input.hxd", "input.hxx", "input.hxf"};
  const dw::fuzz::CPlacedInput placedInput(kNames[reader], data + 1, size - 1, placed);
  const std::wstring file = dw::TextFromPath(placedInput.Path());
  std::wstring message;
  dw::OwnedRecordList records;
  bool read = false;
  switch (reader) {
    case 0:
      read = dw::ReadSectionFile(file, records, message);
      break;
    case 1:
      read = dw::ReadManholeFile(file, records, message);
      break;
    case 2:
    case 3:
      read = dw::ReadDrawformdatFile(file, records, message, reader == 3);
      break;
    default: {
      CFileProfile profile;
      read = reader == 4 ? dw::ReadProfileFile(file, profile, message) : dw::ReadProfileHeader(file, profile, message);
      // A header value is a text or a whole number: no check beyond the reader's own.
      (void)read;
      return 0;
    }
  }
  // The records hold no kind of their own to check their numbers by: the sanitizers' word on
  // the reading (and on freeing what was read) is this target's check.
  (void)read;
  records.clear();
  return 0;
}
