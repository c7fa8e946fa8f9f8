// The conversion-file import over any bytes: the input is a conversion parameter file (its set 1)
// and, after the first NUL byte, the file to import. Whatever is imported, every numeric value it
// stored must read back as a finite number.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "tabular/convert.h"
#include "tabular/convert_set.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

// The initialiser of a function-local static runs once per process, so the first input builds the
// defaults and later calls do nothing. One default is pushed per record kind, in ascending kind
// order, before the list is handed over.
void InstallDefaults() {
  static const bool installed = [] {
    auto* defaults = new CObDefManager;
    for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
      defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
    CObjectManager owner;
    owner.ReSetDefManager(defaults);
    return true;
  }();
  (void)installed;
}

// The attributes the import writes from numeric fields.
constexpr const wchar_t* kNumericKeys[] = {
    L"splength", L"spslant", L"uppercentinv", L"lowercentinv", L"newgl", L"oldgl", L"uppercentcover",
    L"lowercentcover", L"mholedepth", L"asarea", L"ashousel", L"ashouser", L"subsecfai", L"minstep", L"cx", L"cy",
    L"csx", L"csy", L"cex", L"cey", L"ndnewgl", L"ndoldgl", L"glinhi", L"glindist", L"glgap", L"ipindist",
    L"itwidth", L"itheight", L"ipinv", L"ipinhi", L"iptgap", L"ipbgap", L"rtsewageratio", L"rtpopularatio",
    L"rtmanratio", L"rtrainratio", L"ararrivetime", L"arlength", L"arinv", L"fxinv", L"fxinq", L"mtarea",
    L"mtlength", L"mtslant", L"mtrainratio", L"mtlateratio", L"mhheight", L"mhwidth", L"mhinminus", L"mhoutminus",
    L"mhmidfai", L"mhcrsfai", L"iasarea"};

// The headless answers (each button's default), without the texts on standard error.
class CQuietInterface : public dw::CHeadlessUserInterface {
 public:
  dw::MsgResult MessageBox(const std::wstring&, const std::wstring&, dw::MsgButtons, dw::MsgIcon,
                           dw::MsgResult defaultResult) override {
    // Returning the caller's own default lets an import that asks a question carry on without
    // waiting for anyone.
    return defaultResult;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  InstallDefaults();
  // Both objects are static because the pointers registered below stay set after this call
  // returns.
  static dw::fuzz::CQuietOutput quiet;
  static CQuietInterface ui;
  dw::SetMessageOutput(&quiet);
  dw::SetUserInterface(&ui);
  // The first NUL is the only separator. Input without one, empty input included, ends here.
  const auto* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
  if (nul == nullptr) return 0;
  const dw::fuzz::CPlacedInput placedInput("convert.ini", data, static_cast<size_t>(nul - data), placed);
  const auto set = placedInput.Path();
  // With the five bytes "AB\0CD" the set file gets 2 bytes and the records get 5 - 2 - 1 = 2,
  // "CD". The length is explicit, so later NUL bytes stay in the records.
  const std::string records(reinterpret_cast<const char*>(nul + 1), size - static_cast<size_t>(nul - data) - 1);

  // A new store for each input keeps records of one run out of the next run's check.
  CObjectManager store;
  store.CreateProject({});
  const CWeb* web = store.CreateWeb(0, {CKeyValue(L"webname", L"W")});
  if (web == nullptr) return 0;
  dw::tabular::CConvert convert;
  convert.m_strIniPath = dw::platform::text::FromUtf8(set.string());
  convert.m_nSetNumber = 1;
  convert.m_nWebId = ObjectIdOf(*web);
  convert.m_pStore = &store;
  // The path and set number must be in place before this call. A zero result ends the run before
  // any record is read.
  if (convert.ReadSet() == 0) return 0;
  dw::tabular::CLineReader reader(records);
  convert.ImportRecords(reader);
  dw::RecordPtrList<CPipeObject> stored;
  store.GetAllObject(stored);
  // Every record is asked for all the keys whatever its kind, so the check must also accept what a
  // record returns for a key it does not carry.
  for (const CPipeObject* record : stored)
    for (const wchar_t* key : kNumericKeys) dw::fuzz::CheckFiniteNumber(record->GetSubAttribute(key), "an imported record");
  return 0;
}
