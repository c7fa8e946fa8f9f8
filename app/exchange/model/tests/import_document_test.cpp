// Import Data on the project document with the import's own port: a catalogue import writes
// records, so the document is marked modified, but it creates no web and no route, so the
// document neither rebuilds the project tree nor closes the open web and grid views.
#include <gtest/gtest.h>

#include "app/document/doc_files.h"
#include "app/document/doc_strings.h"
#include "app/document/tests/network_fixture.h"
#include "app/exchange/model/import_exchange.h"
#include "app/exchange/model/tests/exchange_test_support.h"

namespace dw::exchange::test {
namespace {

// The project document an import runs in, with its recording ports, over a store of its own
// that `prepare` fills (after its project record "P") before the document takes it.
struct ImportDocument {
  template <class Prepare>
  explicit ImportDocument(Prepare prepare) {
    auto owned = std::make_unique<CObjectManager>();
    owned->CreateProject(Pairs({{L"prjname", L"P"}}));
    prepare(*owned);
    store = owned.get();
    document.SetObjectManager(std::move(owned));
    document.SetViewPorts(&views, &frames);
  }
  doc::test::CRecordingSettings settings;
  doc::test::CRecordingWindow window;
  doc::test::CRecordingViews views;
  doc::test::CRecordingFrames frames;
  doc::CHxDoc document{settings, &window};
  CObjectManager* store = nullptr;
};

TEST_F(ImportTest, ACatalogueImportThroughTheDocumentRefreshesNothing) {
  ImportDocument d([&](CObjectManager& store) {
    Set(store, 1, L"dest");
  });
  doc::CHxDoc& document = d.document;
  CObjectManager& projectStore = *d.store;
  d.frames.views = {{1, 5, true, false, true}, {2, 5, false, true, true}};
  Set(source, 1, L"source");
  SaveSource();
  dialogs.flags = Flags(false, {CProjectDbFlags::ImportRaitoSet});
  CImportExchange port(dialogs);
  document.Files().SetWebExchange(&port);

  ASSERT_TRUE(document.Files().ImportWeb());
  EXPECT_EQ(2u, projectStore.GetRaitoSetDb().GetCount());
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(0, d.window.treeRebuilds);
  EXPECT_TRUE(d.frames.sent.empty());

  document.SetModifiedFlag(false);
  dialogs.modeEnd = kImportResultCancel;
  EXPECT_FALSE(document.Files().ImportWeb());
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(2u, projectStore.GetRaitoSetDb().GetCount());
}

// A web import that stops part-way (a source span without area sets: "Failed to retrieve area
// data.") and a parameter import that stops at its second group (a source web of another
// disposal type, after the project-wide settings of the first were copied) take back what they
// did: the project is as it was, record by record, and not marked modified; the message pane
// says so, and the tree is built again from the store.
TEST_F(NetworkImportTest, AWebImportThatStopsPartWayLeavesTheProjectAsItWas) {
  {
    const int32_t s = Web(source, L"S");
    const BuiltRoute r = Route(source, s, L"1", L"END", 0, Node(source), 1);
    IdList sets;
    source.GetAreaSetIdList(r.spans[0], sets);
    for (int32_t id : sets) source.DeleteAreaSetObject(id);
    SaveSource();

    ImportDocument d([&](CObjectManager& store) {
      store.GetProjectObjectOriginal()->SetSubAttribute(dest.GetProjectObjectOriginal()->GetSubAttribute());
      Furnish(store);
    });
    doc::CHxDoc& document = d.document;
    const std::wstring before = StoreSnapshot(*d.store);

    dialogs.entry = kModeWeb;
    dialogs.flags.SetAll(false);
    dialogs.webIds = {s};
    CImportExchange port(dialogs);
    document.Files().SetWebExchange(&port);
    EXPECT_FALSE(document.Files().ImportWeb());
    EXPECT_EQ((std::vector<std::wstring>{L"Web data importing.", L"Failed to retrieve area data.",
                                         LoadExchangeString(IDS_IMPORT_ROLLED_BACK)}),
              pane.shownTexts);
    EXPECT_EQ(before, StoreSnapshot(*d.store));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(1, d.window.treeRebuilds);
    EXPECT_TRUE(d.window.lines.empty());
  }
}

TEST_F(NetworkImportTest, AParameterImportThatStopsAfterItsFirstGroupLeavesTheProjectAsItWas) {
  {
    const int32_t s = Web(source, L"S", 2);
    Route(source, s, L"1", L"END", 0, Node(source), 1);
    source.GetProjectObjectOriginal()->WriteSubAttribute(L"timestep", L"7");
    SaveSource();

    int32_t destination = 0;
    ImportDocument d([&](CObjectManager& store) {
      store.GetProjectObjectOriginal()->SetSubAttribute(dest.GetProjectObjectOriginal()->GetSubAttribute());
      Furnish(store);
      destination = Web(store, L"D", 0);
      Route(store, destination, L"1", L"END", 0, Node(store), 1);
    });
    doc::CHxDoc& document = d.document;
    const std::wstring before = StoreSnapshot(*d.store);

    dialogs.entry = kModeParameters;
    dialogs.sourceWebId = s;
    dialogs.destWebIds = {destination};
    CImportExchange port(dialogs);
    document.Files().SetWebExchange(&port);
    EXPECT_FALSE(document.Files().ImportWeb());
    ASSERT_GE(pane.shownTexts.size(), 2u);
    EXPECT_EQ(L"Different treatment types of web.", pane.shownTexts[pane.shownTexts.size() - 2]);
    EXPECT_EQ(LoadExchangeString(IDS_IMPORT_ROLLED_BACK), pane.shownTexts.back());
    EXPECT_EQ(before, StoreSnapshot(*d.store));
    EXPECT_NE(L"7", d.store->GetProjectObjectOriginal()->GetSubAttribute(L"timestep"));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(1, d.window.treeRebuilds);
  }
}

}  // namespace
}  // namespace dw::exchange::test
