// The design scan over project files as they are saved: every web of disposal type 0 to 3 is
// calculated without an error in the message pane, and a project without a manhole catalogue
// is refused with a message that says what is missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "solver/design/profile_sim.h"

namespace dw::test {
namespace {

class DesignProjectFile : public ::testing::Test {
 protected:
  void SetUp() override { SetUiLanguage(Language::English); }

  bool Load(const std::string& path) { return Load(store, path); }
  static bool Load(CObjectManager& into, const std::string& path) {
    std::wstring message;
    const bool ok = CreatePipeObjectFromFile(into, platform::text::FromUtf8(path), message, false);
    EXPECT_TRUE(ok) << platform::text::ToUtf8(message);
    return ok;
  }
  int32_t Scan(int32_t web) { return Scan(store, web); }
  int32_t Scan(CObjectManager& of, int32_t web) {
    CProfileSim engine{1};
    engine.SetRegKey(L"Software\\Test");
    engine.SetSendMesWnd(&pane);
    CUserInterfaceScope scope(ui);
    return engine.CalcScan(&of, web, L"");
  }
  std::string Errors() const {
    std::string errors;
    for (const std::wstring& text : pane.shownTexts)
      if (text.find(L"Error:") != std::wstring::npos) errors += platform::text::ToUtf8(text) + "\n";
    return errors;
  }
  std::string All() const {
    std::string all;
    for (const std::wstring& text : pane.shownTexts) all += platform::text::ToUtf8(text) + "\n";
    return all;
  }

  CObjectManager store;
  CScriptedMessageOutput pane;
  CScriptedUserInterface ui;
};

const std::string kProfile3 = std::string(DW_TEST_DATA) + "/../../../drawing/tests/data/profile/profile3.hxx";

TEST_F(DesignProjectFile, TheThreePageProfileProjectCalculates) {
  ASSERT_TRUE(Load(kProfile3));
  IdList webs;
  ASSERT_TRUE(store.GetWebIdList(webs));
  int32_t calculated = 0;
  for (const int32_t web : webs) {
    const CWeb* record = store.GetWebObjectOriginal(web);
    ASSERT_NE(nullptr, record);
    if (record->GetDisposalType() > 3) continue;
    pane.shownTexts.clear();
    EXPECT_EQ(0, Scan(web)) << All();
    EXPECT_EQ("", Errors());
    // The design wrote its results: every span of the web has a section and a fall.
    IdList spans;
    ASSERT_TRUE(store.GetSpanFromWeb(web, spans));
    for (const int32_t id : spans) {
      const CSpan* span = store.GetSpanObjectOriginal(id);
      EXPECT_FALSE(span->GetSubAttribute(L"spsecrecname").empty()) << id;
      EXPECT_GT(span->GetSubAttributeDouble(L"spslant", 0.0), 0.0) << id;
    }
    ++calculated;
  }
  EXPECT_EQ(1, calculated);
}

TEST_F(DesignProjectFile, NoManholeCatalogueIsNamedAsTheCause) {
  ASSERT_TRUE(Load(kProfile3));
  IdList holes;
  ASSERT_TRUE(store.GetManHoleIdList(holes));
  for (const int32_t id : holes) store.DeleteManHoleObject(id);
  IdList webs;
  ASSERT_TRUE(store.GetWebIdList(webs));
  EXPECT_NE(0, Scan(webs.front()));
  const std::string errors = Errors();
  EXPECT_NE(std::string::npos, errors.find("Failed to get data manhole record.")) << All();
  EXPECT_NE(std::string::npos, errors.find("no manhole")) << All();
}

// A method that cannot be set up is named with what it lacks, on the span it stopped at.
TEST_F(DesignProjectFile, AMethodThatCannotBeSetUpIsNamedWithWhatItLacks) {
  struct Case {
    const char* what;
    const wchar_t* style;  // the span's method name; nullptr keeps it
    int32_t ratioSet;      // the method's coefficient-set number; 0 keeps it
    const char* said;
  } const cases[] = {
      {"no name", L"", 0, "The span names no flow calculation method"},
      {"unknown name", L"SV9", 0, "No flow calculation method is named \"SV9\""},
      {"missing set", nullptr, 7, "names coefficient set 7, which the project does not hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CObjectManager project;
    ASSERT_TRUE(Load(project, kProfile3));
    IdList webs;
    ASSERT_TRUE(project.GetWebIdList(webs));
    IdList spans;
    ASSERT_TRUE(project.GetSpanFromWeb(webs.front(), spans));
    // Every span of the web: the first one a route starts with as much as the later ones.
    for (const int32_t id : spans)
      if (c.style != nullptr) project.GetSpanObjectOriginal(id)->WriteSubAttribute(L"calcstylename", c.style);
    if (c.ratioSet != 0) {
      RecordPtrList<CSvperarea> methods;
      ASSERT_TRUE(project.GetSvperareaObjectList(methods));
      for (CSvperarea* method : methods) method->WriteSubAttributeInt(L"saratiosetnum", c.ratioSet);
    }
    pane.shownTexts.clear();
    EXPECT_NE(0, Scan(project, webs.front()));
    const std::string errors = Errors();
    EXPECT_NE(std::string::npos, errors.find("Failed to initialize Flow calculation method.")) << All();
    EXPECT_NE(std::string::npos, errors.find(c.said)) << All();
    EXPECT_NE(std::string::npos, errors.find("Route number [")) << All();
  }
}

// The two-web project of the calculation journeys (app/journeys/calc/tests/data/two_webs.hxx:
// webs, routes, spans, nodes, area sets and one pipe, and nothing else) is refused for what it
// lacks, one thing at a time, each named with what the engineer has to give: first the manhole
// catalogue (with the codes the nodes name), then the pipe-section group of the web's lines.
TEST_F(DesignProjectFile, AProjectWithoutCataloguesNamesWhatEachWebLacks) {
  const std::string twoWebs = std::string(DW_TEST_DATA) + "/../../../app/journeys/calc/tests/data/two_webs.hxx";
  using Change = std::function<void(CObjectManager&, const IdList&)>;
  // The records are created bare (this test program reads no defaults file) and then given
  // their attributes.
  const auto fill = [](CPipeObject* record, const KeyValueArray& attributes) {
    ASSERT_NE(nullptr, record);
    record->AddSubAttribute(attributes);
  };
  const Change manhole = [=](CObjectManager& p, const IdList&) {
    const KeyValueArray attributes{CKeyValue(L"order", L"1"),     CKeyValue(L"mhcode", L"1"),
                                   CKeyValue(L"mhheight", L"0.9"), CKeyValue(L"mhwidth", L"0.9"),
                                   CKeyValue(L"mhinminus", L"0.45"), CKeyValue(L"mhoutminus", L"0.45")};
    p.CreateManHole(attributes);
    IdList ids;
    ASSERT_TRUE(p.GetManHoleIdList(ids));
    fill(p.GetManHoleObjectOriginal(ids.back()), attributes);
  };
  const auto groups = [](const wchar_t* main, const wchar_t* sub) {
    return [=](CObjectManager& p, const IdList& webs) {
      for (int32_t web : webs) {
        p.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbsecgroupnamemain", main);
        p.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbsecgroupnamesub", sub);
      }
    };
  };
  const auto group = [=](const wchar_t* sectionKey) {
    return [=](CObjectManager& p, const IdList&) {
      const KeyValueArray named{CKeyValue(L"order", L"1"), CKeyValue(L"sgname", L"STD")};
      const KeyValueArray range{CKeyValue(L"order", L"1"), CKeyValue(L"srsecgroupname", L"STD"),
                                CKeyValue(L"srsectionkey", sectionKey), CKeyValue(L"srstsecname", L"D300"),
                                CKeyValue(L"srendsecname", L"D300")};
      p.CreateSectGroup(named);
      p.CreateSectGroupRec(range);
      IdList groups, ranges;
      ASSERT_TRUE(p.GetSectGroupIdList(groups) && p.GetSectGroupRecIdList(ranges));
      fill(p.GetSectGroupObjectOriginal(groups.back()), named);
      fill(p.GetSectGroupRecObjectOriginal(ranges.back()), range);
    };
  };
  struct Case {
    const char* what;
    std::vector<Change> changes;
    std::vector<std::string> said;  // in every web's errors
  } const cases[] = {
      {"as it is", {}, {"Failed to get data manhole record.", "its nodes name manhole code \"1\".", "New Project"}},
      {"a manhole of the nodes' code", {manhole},
       {"Failed to get the selection list Pipe cross-section.", "names no pipe-section group for its main lines"}},
      {"a group the project lacks", {manhole, groups(L"STD", L"STD")},
       {"Failed to get the selection list Pipe cross-section.", "main lines use the pipe-section group \"STD\", which the project does not hold"}},
      {"the branch group lacking", {manhole, group(L"FP"), groups(L"STD", L"SUB")},
       {"branch lines use the pipe-section group \"SUB\""}},
      {"a group of no catalogue section", {manhole, group(L"HP"), groups(L"STD", L"STD")},
       {"The pipe-section group \"STD\" of the main lines gives no section of the catalogue"}},
      {"a group of the catalogue's pipe", {manhole, group(L"FP"), groups(L"STD", L"STD")},
       {"Failed to initialize Flow calculation method.", "The span names no flow calculation method"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CObjectManager project;
    ASSERT_TRUE(Load(project, twoWebs));
    IdList webs;
    ASSERT_TRUE(project.GetWebIdList(webs));
    ASSERT_EQ(2u, webs.size());
    for (const Change& change : c.changes) ASSERT_NO_FATAL_FAILURE(change(project, webs));
    for (int32_t web : webs) {
      pane.shownTexts.clear();
      EXPECT_NE(0, Scan(project, web));
      const std::string errors = Errors();
      for (const std::string& said : c.said) EXPECT_NE(std::string::npos, errors.find(said)) << said << "\n" << All();
    }
  }
}

}  // namespace
}  // namespace dw::test
