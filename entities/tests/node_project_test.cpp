// The node, manhole-catalogue, project and profile-area wrappers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app/module.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_project.h"

namespace {

// The interface language is a global setting, so each test restores Japanese for whatever runs
// after it. googletest builds a new fixture for each test, so the choice list also starts empty.
class English : public ::testing::Test {
 protected:
  void SetUp() override { dw::SetUiLanguage(dw::Language::English); }
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }
  std::vector<std::wstring> values;
};

TEST(NodeSetters, CodesOutsideTheirRangeAreRefused) {
  CHxNode node;
  // The accepted range is 0 to 1 for the type and 0 to 2 for the division number. Refused codes
  // return 0 and leave the last accepted one.
  EXPECT_EQ(1, node.SetNdtype(1));
  EXPECT_EQ(0, node.SetNdtype(2));
  EXPECT_EQ(0, node.SetNdtype(-1));
  EXPECT_EQ(1, node.GetNdtype());
  EXPECT_EQ(1, node.SetDivno(2));
  EXPECT_EQ(0, node.SetDivno(3));
  EXPECT_EQ(0, node.SetDivno(-1));
  EXPECT_EQ(2, node.GetDivno());

  CNode record(1);
  record.WriteSubAttribute(L"ndtype", L"5");
  record.WriteSubAttribute(L"divno", L"2");
  node = record;
  // A stored code outside the range behaves differently from a refused setter: assigning the
  // record replaces the earlier 1 with 0 and does not keep it.
  EXPECT_EQ(0, node.GetNdtype());
  EXPECT_EQ(2, node.GetDivno());
}

TEST(NodeEquality, DepthsWithinTheTolerance) {
  CHxNode a, b;
  b.SetMholedepth(0.00001);  // exactly the tolerance away (2.0 and 2.00001 lie a hair further apart)
  EXPECT_TRUE(a == b);
  b.SetMholedepth(0.00002);
  EXPECT_TRUE(a != b);
}

TEST_F(English, NodeDisplay) {
  CNode record(1);
  record.WriteSubAttribute(L"ndtype", L"1");
  record.WriteSubAttribute(L"planesetflg", L"3");
  record.WriteSubAttribute(L"divno", L"7");
  record.WriteSubAttribute(L"ndcomments", L"c");
  CHxNode node(&record);
  // The call returns the label and display text and also fills the vector with the permitted
  // choices; for "1" that is the second of them, "Existing".
  stTRANSFORMEDSUBATTRIB r = node.GetTransformedSubAttribute(L"ndtype", values);
  EXPECT_EQ(2244, r.nameid);
  EXPECT_EQ(L"Type", r.name);
  EXPECT_EQ(L"Existing", r.dispvalue);
  EXPECT_EQ((std::vector<std::wstring>{L"New", L"Existing"}), values);
  // A key without a label of its own falls back to the key as its name and to the stored text as
  // its display value.
  r = node.GetTransformedSubAttribute(L"planesetflg", values);
  EXPECT_EQ(L"planesetflg", r.name);
  EXPECT_EQ(L"3", r.dispvalue);
  r = node.GetTransformedSubAttribute(L"ndcomments", values);
  EXPECT_EQ(2254, r.nameid);
  EXPECT_EQ(L"Comment", r.name);
  EXPECT_EQ(1, node.GetTransformedSubAttribute(L"cz", values).kind);
  // "7" has no display text, and the lookup throws for it and does not fall back to a default.
  // Callers showing stored values have to expect this.
  EXPECT_THROW(node.GetTransformedSubAttribute(L"divno", values), dw::CInvalidArgException);

  EXPECT_EQ(L"New", CHxNode::GetNdtypeString(0));
  EXPECT_THROW(CHxNode::GetNdtypeString(2), dw::CInvalidArgException);
}

TEST_F(English, NodeAndSpanLabelsInJapanese) {
  // The fixture has already switched to English, so the test changes back itself before it asks
  // for any label.
  dw::SetUiLanguage(dw::Language::Japanese);
  CNode record(1);
  record.WriteSubAttribute(L"ndtype", L"0");
  CHxNode node(&record);
  const stTRANSFORMEDSUBATTRIB r = node.GetTransformedSubAttribute(L"ndtype", values);
  EXPECT_EQ(L"種別", r.name);
  EXPECT_EQ(L"新設", r.dispvalue);
}

TEST(Manhole, ReadsOnlyWhatTheMapHoldsAndCopiesByItsOwnRules) {
  CManHole catalogue(40);
  catalogue.WriteSubAttribute(L"mhcode", L"No.1");
  catalogue.WriteSubAttribute(L"mhfaiflg", L"7");
  catalogue.WriteSubAttribute(L"order", L"9");
  CHxManhole row;
  row.SetMhname(L"kept");
  row.set_maxdepth(3.5);
  row.SetMhstepfixflg(1);
  // Keys missing from the map leave their members alone, hence "kept" and 3.5. A flag of "7" is
  // reduced to 1, and the map's order of "9" is ignored.
  row.Initialize(catalogue.GetSubAttribute());
  EXPECT_EQ(L"No.1", row.GetMhcode());
  EXPECT_EQ(L"kept", row.GetMhname());
  EXPECT_EQ(3.5, row.get_maxdepth());
  EXPECT_EQ(1, row.get_mhfaiflg());
  EXPECT_EQ(0, row.GetOrder());

  row.SetManHoleObject(&catalogue);
  row.SetManHoleObjectID(40);
  // Copy construction takes the record pointer along with the values and the stored ID.
  const CHxManhole copy(row);
  EXPECT_EQ(&catalogue, copy.GetManHoleObject());
  EXPECT_EQ(1, copy.GetMhstepfixflg());
  EXPECT_EQ(40, copy.GetManHoleObjectID());

  CManHole other(41);
  CHxManhole assigned;
  assigned.SetManHoleObject(&other);
  // Assignment follows another rule than copy construction: the target keeps its own record
  // pointer but takes the values and the ID, so it ends up pointing to record 41 while its ID
  // reads 40.
  assigned = row;
  EXPECT_EQ(&other, assigned.GetManHoleObject());
  EXPECT_EQ(L"No.1", assigned.GetMhcode());
  EXPECT_EQ(40, assigned.GetManHoleObjectID());

  // Not written back through the wrapper: a flush gives "order" only.
  std::vector<CKeyValue> list;
  row.GetSubAttrib(list);
  ASSERT_EQ(1u, list.size());
  EXPECT_EQ(L"order", list[0].GetKeyRef());
}

TEST(Project, NameAndRangedOptions) {
  CProject record(1);
  record.WriteSubAttribute(L"sheetstepfig", L"2");
  record.WriteSubAttribute(L"sheetwlinefig", L"2");
  record.WriteSubAttribute(L"prjname", L"Harbour");
  CHxProject project(&record);
  // "2" is stored for both options, but only the second accepts it; the first allows 0 and 1 and
  // reads as 0.
  EXPECT_EQ(0, project.GetSheetstepfig());
  EXPECT_EQ(2, project.GetSheetwlinefig());
  EXPECT_EQ(5.0, project.GetVgap());  // no "veropara": its default
  EXPECT_EQ(1, project.SetSheetstepfig(1));
  EXPECT_EQ(0, project.SetSheetstepfig(2));
  EXPECT_EQ(1, project.GetSheetstepfig());
  // An empty name is refused, so a project that has a name cannot lose it this way. Copying from
  // an unnamed project, further down, leaves the name standing as well.
  EXPECT_EQ(0, project.SetPrjname(L""));
  EXPECT_EQ(L"Harbour", project.GetPrjname());
  EXPECT_FALSE(project.SetSheetoutarec(2));
  EXPECT_TRUE(project.SetSheetiinqrec(1));

  CHxProject unnamed;
  project.Copy(&unnamed);
  EXPECT_EQ(L"Harbour", project.GetPrjname());
  EXPECT_EQ(5.0, project.GetVgap());

  record.WriteSubAttribute(L"veropara", L"0");
  project = record;
  // A stored "0" is a real value. The default of 5.0 applies only when the key is missing, so
  // absence and zero must not be treated alike.
  EXPECT_EQ(0.0, project.GetVgap());

  std::vector<CKeyValue> list;
  project.GetSubAttrib(list);
  EXPECT_EQ(55u, list.size());  // "order" and 54 attributes
}

TEST_F(English, ProjectDisplay) {
  CProject record(1);
  record.WriteSubAttribute(L"sheetouttype", L"1");
  record.WriteSubAttribute(L"dwgpapersize", L"10");
  record.WriteSubAttribute(L"drawforms", L"a.hxd");
  CHxProject project(&record);
  stTRANSFORMEDSUBATTRIB r = project.GetTransformedSubAttribute(L"sheetouttype", values);
  EXPECT_EQ(L"By Span", r.dispvalue);
  EXPECT_EQ((std::vector<std::wstring>{L"By Route", L"By Span"}), values);
  // The paper size is stored as a number, and "10" is shown as the user-defined entry.
  EXPECT_EQ(L"User", project.GetTransformedSubAttribute(L"dwgpapersize", values).dispvalue);
  r = project.GetTransformedSubAttribute(L"drawforms", values);
  // A file attribute is marked twice, by its kind and by the separate file flag.
  EXPECT_EQ(3, r.kind);
  EXPECT_EQ(1, r.fileflg);
  EXPECT_EQ(L"Longitudinal section format file name(Sanitary)", r.name);
  EXPECT_EQ(1, project.GetTransformedSubAttribute(L"cx", values).kind);
  // An unknown key does not throw; its own text serves as the name.
  EXPECT_EQ(L"notaproject", project.GetTransformedSubAttribute(L"notaproject", values).name);
}

TEST(ProfileArea, CopyLeavesTheBaseAssignmentTakesIt) {
  CProfilearea record(12);
  record.WriteSubAttribute(L"pareawebid", L"3");
  record.WriteSubAttribute(L"pareastrouteid", L"4x");
  record.WriteSubAttribute(L"order", L"8");
  CHxProfileArea area;
  // The cast selects the overload that takes a record, which binds the area to it as well as
  // reading it: id() becomes 12. "4x" reads as 4, the leading digits only.
  area.Copy(static_cast<CPipeObject*>(&record));
  area.SetPareastroute(L"R1");
  // This ID is a separate member from the id() of the base; the two hold 5 and 12 side by side.
  area.SetID(5);
  EXPECT_EQ(3, area.GetPareawebid());
  EXPECT_EQ(4, area.GetPareastrouteid());
  EXPECT_EQ(12, area.id());

  // Copy construction takes the area's own members only, leaving the base without a record and
  // with id 0. The assignment below carries the record and its id over too.
  const CHxProfileArea copied(area);
  EXPECT_EQ(nullptr, copied.object());
  EXPECT_EQ(0, copied.id());
  EXPECT_EQ(5, copied.GetID());
  EXPECT_EQ(L"R1", copied.GetPareastroute());

  CHxProfileArea assigned;
  assigned = area;
  EXPECT_EQ(&record, assigned.object());
  EXPECT_EQ(12, assigned.id());
  EXPECT_EQ(3, assigned.GetPareawebid());
}

}  // namespace
