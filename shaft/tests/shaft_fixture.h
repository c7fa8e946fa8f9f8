#pragma once
// The manhole editor's tests: a document over the shipped defaults file, a user interface that
// records every message, and builders of catalogue contents.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "records/base/pipe_object.h"
#include "shaft/model/shaft_doc.h"
#include "test_support/recorded_document_test.h"

namespace dw::shaft::test {

using CShaftRecordingUi = dw::test::CRecordingUserInterface;

// The store creates records with the defaults of the process-wide manager, as in the program.
inline const CObDefManager& ShaftDefaults() {
  static const bool read = [] {
    std::wstring message;
    return gpObDefManager->ReadDefFile(std::wstring(L"" DW_SUPPORT_SOURCE) + L"/zudata_default.txt", message);
  }();
  EXPECT_TRUE(read);
  return *gpObDefManager;
}

inline ShaftAppInfo ShaftInfo() { return {L"dwshaft", L"19.0.0N", L"Drain Wright", L"19.0.0", 13}; }

// A document whose store refuses the deletion of one record id.
class CRefusingShaftDoc : public CDwshaftDoc {
 public:
  using CDwshaftDoc::CDwshaftDoc;
  int32_t refuse = -1;
  bool DeleteManholeRecord(int32_t id) override { return id != refuse && CDwshaftDoc::DeleteManholeRecord(id); }
};

// A document with the user interface swapped in for the test's life.
struct ShaftDocTest : dw::test::RecordedDocumentTest<CRefusingShaftDoc> {
  std::unique_ptr<CRefusingShaftDoc> MakeDoc() override {
    return std::make_unique<CRefusingShaftDoc>(ShaftInfo(), &ShaftDefaults());
  }

  // Manholes of the orders given, coded M<order>; their ids.
  std::vector<int32_t> AddManholes(const std::vector<int32_t>& orders, const std::wstring& prefix = L"M") {
    std::vector<int32_t> ids;
    for (int32_t order : orders) {
      CMhManhole m = doc->GetDefaultManhole();
      m.SetMhcode(prefix + std::to_wstring(order));
      EXPECT_TRUE(doc->CreateManholeRecord(order, m, true));
      ids.push_back(m.GetId());
    }
    return ids;
  }
  std::vector<int32_t> StoredOrders() {
    IdList ids;
    doc->GetSortedManholeIds(ids);
    std::vector<int32_t> orders;
    for (int32_t id : ids) {
      CMhManhole m;
      doc->ReadManholeRecord(id, m);
      orders.push_back(m.GetOrder());
    }
    return orders;
  }
  std::wstring Stored(int32_t id, const wchar_t* key) { return doc->ManholeRecord(id)->GetSubAttribute(key); }
};

}  // namespace dw::shaft::test
