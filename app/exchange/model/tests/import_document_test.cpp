// Import Data on the project document with the import's own port: a catalogue import writes
// records, so the document is marked modified, but it creates no web and no route, so the
// document neither rebuilds the project tree nor closes the open web and grid views.
#include <gtest/gtest.h>

#include "app/document/tests/network_fixture.h"
#include "app/exchange/model/import_exchange.h"
#include "app/exchange/model/tests/exchange_test_support.h"

namespace dw::exchange::test {
namespace {

TEST_F(ImportTest, ACatalogueImportThroughTheDocumentRefreshesNothing) {
  doc::test::CRecordingSettings settings;
  doc::test::CRecordingWindow window;
  doc::test::CRecordingViews views;
  doc::test::CRecordingFrames frames;
  doc::CHxDoc document(settings, &window);
  auto store = std::make_unique<CObjectManager>();
  store->CreateProject(Pairs({{L"prjname", L"P"}}));
  Set(*store, 1, L"dest");
  CObjectManager& projectStore = *store;
  document.SetObjectManager(std::move(store));
  document.SetViewPorts(&views, &frames);
  frames.views = {{1, 5, true, false, true}, {2, 5, false, true, true}};
  Set(source, 1, L"source");
  SaveSource();
  dialogs.flags = Flags(false, {CProjectDbFlags::ImportRaitoSet});
  CImportExchange port(dialogs);
  document.SetWebExchange(&port);

  ASSERT_TRUE(document.ImportWeb());
  EXPECT_EQ(2u, projectStore.GetRaitoSetDb().GetCount());
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(0, window.treeRebuilds);
  EXPECT_TRUE(frames.sent.empty());

  document.SetModifiedFlag(false);
  dialogs.modeEnd = kImportResultCancel;
  EXPECT_FALSE(document.ImportWeb());
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(2u, projectStore.GetRaitoSetDb().GetCount());
}

}  // namespace
}  // namespace dw::exchange::test
