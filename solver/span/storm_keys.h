#pragma once
// The settings a storm method's record keeps under its kind's two-letter prefix ("qr" for
// "qrrational", "qe" for "qrexperiment", "ql" for "qrline", "qv" for "qrriver"), as name
// handles: the flow questions of a span read them several times a span, and composing the
// prefixed name text for each read cost more than the read.
#include <string>

#include "records/base/attribute_name.h"

namespace dw::solver {

struct StormKeys {
  dw::CAttributeName name;         // <p>name
  dw::CAttributeName ratioSetNum;  // <p>ratiosetnum
  dw::CAttributeName supVeMode;    // <p>supvemode
  dw::CAttributeName timeIn;       // <p>timein
  dw::CAttributeName arrTime;      // <p>arrtime
  dw::CAttributeName supVeMain;    // <p>supvemain
  dw::CAttributeName supVeSub;     // <p>supvesub
  dw::CAttributeName veMode;       // <p>vemode
};

template <dw::CAttributeLiteral Name, dw::CAttributeLiteral RatioSetNum, dw::CAttributeLiteral SupVeMode,
          dw::CAttributeLiteral TimeIn, dw::CAttributeLiteral ArrTime, dw::CAttributeLiteral SupVeMain,
          dw::CAttributeLiteral SupVeSub, dw::CAttributeLiteral VeMode>
const StormKeys& StormKeysTable() {
  static const StormKeys keys{dw::AttrKey<Name>(),    dw::AttrKey<RatioSetNum>(), dw::AttrKey<SupVeMode>(),
                              dw::AttrKey<TimeIn>(),  dw::AttrKey<ArrTime>(),     dw::AttrKey<SupVeMain>(),
                              dw::AttrKey<SupVeSub>(), dw::AttrKey<VeMode>()};
  return keys;
}

// The keys of a storm method kind; null for any other kind.
inline const StormKeys* StormKeysOf(const std::wstring& kind) {
  if (kind == L"qrrational")
    return &StormKeysTable<L"qrname", L"qrratiosetnum", L"qrsupvemode", L"qrtimein", L"qrarrtime", L"qrsupvemain",
                           L"qrsupvesub", L"qrvemode">();
  if (kind == L"qrexperiment")
    return &StormKeysTable<L"qename", L"qeratiosetnum", L"qesupvemode", L"qetimein", L"qearrtime", L"qesupvemain",
                           L"qesupvesub", L"qevemode">();
  if (kind == L"qrline")
    return &StormKeysTable<L"qlname", L"qlratiosetnum", L"qlsupvemode", L"qltimein", L"qlarrtime", L"qlsupvemain",
                           L"qlsupvesub", L"qlvemode">();
  if (kind == L"qrriver")
    return &StormKeysTable<L"qvname", L"qvratiosetnum", L"qvsupvemode", L"qvtimein", L"qvarrtime", L"qvsupvemain",
                           L"qvsupvesub", L"qvvemode">();
  return nullptr;
}

}  // namespace dw::solver
