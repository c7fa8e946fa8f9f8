#pragma once
// The pipe-section editor's tests: a document over the shipped defaults file, a scripted user
// interface that records every message, and small builders of catalogue contents.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "conduit/model/conduit_doc.h"
#include "conduit/model/qc_records.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "test_support/recorded_document_test.h"

namespace dw::conduit::test {

using CRecordingUi = dw::test::CRecordingUserInterface;

// The store creates records with the defaults of the process-wide manager, as in the program.
inline const CObDefManager& ConduitDefaults() {
  static const bool read = [] {
    std::wstring message;
    return gpObDefManager->ReadDefFile(std::wstring(L"" DW_SUPPORT_SOURCE) + L"/zudata_default.txt", message);
  }();
  EXPECT_TRUE(read);
  return *gpObDefManager;
}

inline CatalogueAppInfo ConduitInfo() { return {L"dwconduit", L"19.0.0N", L"Drain Wright", L"19.0.0", 12}; }

// A document whose store refuses the deletion of one record id.
class CRefusingDoc : public CDwconduitDoc {
 public:
  using CDwconduitDoc::CDwconduitDoc;
  int32_t refuse = -1;
  bool DeleteRowByShape(int32_t shape, int32_t id) override {
    return id != refuse && CDwconduitDoc::DeleteRowByShape(shape, id);
  }
};

// A document with the user interface swapped in for the test's life.
struct ConduitDocTest : dw::test::RecordedDocumentTest<CRefusingDoc> {
  std::unique_ptr<CRefusingDoc> MakeDoc() override {
    return std::make_unique<CRefusingDoc>(ConduitInfo(), &ConduitDefaults());
  }

  // A pipe class of the shape with rows of the orders given (names R1, R2...); its id.
  int32_t AddClass(const std::wstring& keyword, int32_t shape, const std::vector<int32_t>& orders, int32_t classOrder = 2) {
    CQcSection section = doc->GetDefaultSection();
    section.SetSekeyword(keyword);
    section.SetType(shape);
    EXPECT_TRUE(doc->CreateSectionRecord(classOrder, section, true));
    int n = 1;
    for (int32_t order : orders) {
      std::unique_ptr<CQcPipeParent> row = QcNewShapeObject(shape);
      doc->LoadRowDefaults(*row);
      row->SetSectionkey(keyword);
      row->SetName(keyword + std::to_wstring(n++));
      EXPECT_TRUE(doc->CreateRowByShape(shape, order, *row));
    }
    return section.GetId();
  }
  std::vector<int32_t> StoredOrders(int32_t classId) {
    IdList ids;
    doc->GetSortedRowIds(classId, ids);
    CQcSection section;
    doc->ReadSection(classId, section);
    const int32_t shape = section.GetType();
    std::vector<int32_t> orders;
    for (int32_t id : ids) orders.push_back(doc->ReadRowByShape(shape, id)->GetOrder());
    return orders;
  }
};

}  // namespace dw::conduit::test
