/*
 * Gives each test its own store, output folder and message log, and short helpers that build a
 * project from the top down. The helpers return record ids, and each id is passed as the parent of
 * the next record: a web for a route, then a route and two nodes for a span. SetUp must run first,
 * so a derived fixture that overrides it calls the base version before creating records.
 */
#pragma once
// Small projects for the exporter's tests: a store with defaults for every kind, helpers that
// make webs, routes, nodes and spans, and an exporter whose protected passes the tests may call.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "emit/csv_export.h"
#include "keeper/files/ob_def_manager.h"
#include "test_support/scratch_folder.h"

namespace dw::test {

// Adds one definition per record kind in ascending order, so the position in the list equals the
// kind's number. The caller receives a raw pointer and hands it to ReSetDefManager.
inline CObDefManager* MakeEmptyDefaults() {
  auto* manager = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
    manager->GetDefList().push_back(
        std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
  return manager;
}

// A failed creation, which gives a null record, turns into id 0 here.
inline int32_t IdOf(const CPipeObject* record) { return record ? ObjectIdOf(*record) : 0; }

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.ReSetDefManager(MakeEmptyDefaults());
    folder = ScratchFolder(DW_TEST_OUT);
  }
  void TearDown() override { store.ReSetDefManager(new CObDefManager); }

  using Pairs = KeyValueArray;

  int32_t Web(int32_t disposal, Pairs pairs) { return IdOf(store.CreateWeb(disposal, pairs)); }
  int32_t Route(int32_t web, Pairs pairs) { return IdOf(store.CreateRoute(web, 0, pairs)); }
  int32_t Node(Pairs pairs = {}) { return IdOf(store.CreateNode(pairs)); }
  int32_t Span(int32_t upper, int32_t lower, int32_t route, Pairs pairs = {}) {
    return IdOf(store.CreateSpanNoarea(upper, lower, route, pairs));
  }
  int32_t AreaSet(int32_t span, Pairs pairs = {}) { return IdOf(store.CreateAreaSet(span, pairs)); }

  std::wstring PathText(const char* name) const { return TextFromPath(folder / name); }
  std::string Bytes(const char* name) const { return ReadWholeFile(folder / name); }
  bool Exists(const char* name) const { return std::filesystem::exists(folder / name); }

  CObjectManager store;
  std::filesystem::path folder;
  CScriptedMessageOutput log;
};

// Lets the tests reach the passes and lookups.
class CTestExport : public CCsvExport {
 public:
  using CCsvExport::GetLateralDir;
  using CCsvExport::GetSpanDat;
  using CCsvExport::GetVjointDir;
  // Sets the store without running an export. The pointer is not owned, so the store must outlive
  // the exporter.
  void Bind(CObjectManager& store) { m_pStore = &store; }
};

}  // namespace dw::test
