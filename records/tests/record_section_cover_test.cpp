// Cross-section specifications of the five shapes and the cover writers of a span.
#include <gtest/gtest.h>

#include <cfloat>

#include "records/kinds/record_classes.h"

namespace {

// Checks values that records work out from their attributes: the sizes LoadSpec derives for a
// cross-section, and the covers and flags a span's writers carry over to related attributes. A
// loaded specification is kept for the record's current id until a reload is forced, the id
// changes or it is cleared. The cover writers take a mode, where 0 stands for the planned ground
// and 1 for the existing one, and store text with 13 decimals. DBL_MIN marks a size that the shape
// doesn't set, which keeps it apart from a 0 read from a missing attribute.
constexpr double kNotSet = DBL_MIN;

TEST(RecordSection, PipeDerivesOuterSizes) {
  CPipe pipe(10);
  pipe.WriteSubAttribute(L"pesectionkey", L"P300");
  pipe.WriteSubAttribute(L"pename", L"φ300");
  pipe.WriteSubAttribute(L"pedia", L"0.3");
  pipe.WriteSubAttribute(L"pethick", L"0.05");
  ASSERT_TRUE(pipe.LoadSpec(false));
  ASSERT_TRUE(pipe.IsValidSpec());
  // The one diameter serves as both widths and the height, and the one thickness as top and
  // bottom. Outer width is 0.3 + 2 * 0.05 = 0.4, outer top height 0.3 + 0.05 = 0.35, and the
  // bottom wall brings the outer height to 0.4.
  const CPipeSection::tagSPEC& s = pipe.GetSpec();
  EXPECT_EQ(L"P300", s.sectionKey);
  EXPECT_EQ(L"φ300", s.name);
  EXPECT_EQ(10u, s.ownerId);
  EXPECT_EQ(L"pipe", s.kindName);
  EXPECT_DOUBLE_EQ(0.3, s.topWidth);
  EXPECT_DOUBLE_EQ(0.3, s.bottomWidth);
  EXPECT_DOUBLE_EQ(0.3, s.height);
  EXPECT_DOUBLE_EQ(0.05, s.topThickness);
  EXPECT_DOUBLE_EQ(0.05, s.bottomThickness);
  EXPECT_DOUBLE_EQ(0.4, s.outerWidth);
  EXPECT_DOUBLE_EQ(0.35, s.outerTopHeight);
  EXPECT_DOUBLE_EQ(0.4, s.outerHeight);
  EXPECT_DOUBLE_EQ(0.0, s.secondDiameter);  // the pipe sets it; missing reads as 0
  EXPECT_DOUBLE_EQ(0.0, s.baseThickness);
}

TEST(RecordSection, EachShapeReadsItsOwnAttributes) {
  CObox obox(1);
  obox.WriteSubAttribute(L"obtwidth", L"1.0");
  obox.WriteSubAttribute(L"obbwidth", L"0.8");
  obox.WriteSubAttribute(L"obheight", L"0.6");
  obox.WriteSubAttribute(L"obtthick", L"0.1");
  obox.WriteSubAttribute(L"obbthick", L"0.15");
  ASSERT_TRUE(obox.LoadSpec(false));
  // Outer width starts from the bottom width and adds the top thickness on both sides: 0.8 + 2 *
  // 0.1 = 1.0.
  EXPECT_DOUBLE_EQ(1.0, obox.GetSpec().outerWidth);
  EXPECT_DOUBLE_EQ(0.7, obox.GetSpec().outerTopHeight);
  // The height gains both walls: 0.6 + 0.1 + 0.15 = 0.85.
  EXPECT_DOUBLE_EQ(0.85, obox.GetSpec().outerHeight);
  EXPECT_EQ(kNotSet, obox.GetSpec().secondDiameter);
  EXPECT_EQ(L"obox", obox.GetSpec().kindName);

  CCbox cbox(2);
  cbox.WriteSubAttribute(L"cbwidth", L"2");
  cbox.WriteSubAttribute(L"cbheight", L"1.5");
  cbox.WriteSubAttribute(L"cbtthick", L"0.2");
  cbox.WriteSubAttribute(L"cbbthick", L"0.3");
  cbox.WriteSubAttribute(L"cbbase", L"0.1");
  ASSERT_TRUE(cbox.LoadSpec(false));
  EXPECT_DOUBLE_EQ(2.0, cbox.GetSpec().topWidth);
  EXPECT_DOUBLE_EQ(2.0, cbox.GetSpec().bottomWidth);
  // 2 + 2 * 0.2 = 2.4; the thicker bottom of 0.3 counts in the height alone, 1.5 + 0.2 + 0.3 =
  // 2.0.
  EXPECT_DOUBLE_EQ(2.4, cbox.GetSpec().outerWidth);
  EXPECT_DOUBLE_EQ(2.0, cbox.GetSpec().outerHeight);
  EXPECT_DOUBLE_EQ(0.1, cbox.GetSpec().baseThickness);
  EXPECT_EQ(kNotSet, cbox.GetSpec().secondDiameter);

  CUbox ubox(3);
  ubox.WriteSubAttribute(L"ubtwidth", L"0.5");
  ubox.WriteSubAttribute(L"ubbwidth", L"0.4");
  ubox.WriteSubAttribute(L"ubname", L"U500");
  ASSERT_TRUE(ubox.LoadSpec(false));
  EXPECT_DOUBLE_EQ(0.5, ubox.GetSpec().topWidth);
  // No thickness is given and it reads as 0, so the outer width equals the bottom width of 0.4,
  // not the wider top.
  EXPECT_DOUBLE_EQ(0.4, ubox.GetSpec().outerWidth);
  EXPECT_EQ(L"U500", ubox.GetSpec().name);

  CEgg egg(4);
  egg.WriteSubAttribute(L"egdia", L"0.9");
  egg.WriteSubAttribute(L"egdia2", L"1.35");
  egg.WriteSubAttribute(L"egbase", L"0.2");
  ASSERT_TRUE(egg.LoadSpec(false));
  EXPECT_DOUBLE_EQ(1.35, egg.GetSpec().secondDiameter);
  // The height follows egdia; egdia2 goes into secondDiameter without changing it.
  EXPECT_DOUBLE_EQ(0.9, egg.GetSpec().height);
  EXPECT_DOUBLE_EQ(0.2, egg.GetSpec().baseThickness);
  EXPECT_EQ(L"egg", egg.GetSpec().kindName);
}

TEST(RecordSection, LoadIsCachedPerIdAndFailsWithoutId) {
  // Without an id there is nothing to tie a cached specification to, so loading fails even though
  // the diameter is there.
  CPipe pipe;
  pipe.WriteSubAttribute(L"pedia", L"0.3");
  EXPECT_FALSE(pipe.LoadSpec(false));
  EXPECT_FALSE(pipe.IsValidSpec());
  EXPECT_FALSE(pipe.LoadSpec(false));  // the failed load is not taken for a cached one

  pipe.SetObjectId(5);
  ASSERT_TRUE(pipe.LoadSpec(false));
  pipe.WriteSubAttribute(L"pedia", L"0.6");
  ASSERT_TRUE(pipe.LoadSpec(false));  // cached: the attributes are not read again
  EXPECT_DOUBLE_EQ(0.3, pipe.GetSpec().height);
  // Passing true skips the cache; that is how a changed attribute reaches the specification while
  // the id stays the same.
  ASSERT_TRUE(pipe.LoadSpec(true));
  EXPECT_DOUBLE_EQ(0.6, pipe.GetSpec().height);

  pipe.SetObjectId(6);  // a new id makes the cache stale
  EXPECT_FALSE(pipe.IsValidSpec());
  pipe.WriteSubAttribute(L"pedia", L"0.9");
  ASSERT_TRUE(pipe.LoadSpec(false));
  EXPECT_DOUBLE_EQ(0.9, pipe.GetSpec().height);
  pipe.ClearSpec();
  EXPECT_FALSE(pipe.IsValidSpec());
}

TEST(RecordSection, CopyTakesOnlyAValidSpecification) {
  CPipe loaded(7);
  loaded.WriteSubAttribute(L"pedia", L"0.3");
  ASSERT_TRUE(loaded.LoadSpec(false));

  CPipe target(8);
  // Copy, the copy constructor and assignment each have to carry the specification over, so the
  // three are checked separately.
  target.Copy(&loaded);
  EXPECT_TRUE(target.IsValidSpec());
  EXPECT_DOUBLE_EQ(0.3, target.GetSpec().height);
  CPipe copied(loaded);
  EXPECT_TRUE(copied.IsValidSpec());
  CPipe assigned;
  assigned = loaded;
  EXPECT_TRUE(assigned.IsValidSpec());

  const CPipe neverLoaded(9);
  target.Copy(&neverLoaded);  // the source has none: the target is left without one
  EXPECT_FALSE(target.IsValidSpec());
  // The id is copied even when there is no specification to take.
  EXPECT_EQ(9u, target.GetObjectId());
  // The old height of 0.3 is reset, so no size of the former section lingers under the new id.
  EXPECT_EQ(kNotSet, target.GetSpec().height);
}

TEST(RecordCover, UpperCentreCoverDerivesTheOtherGround) {
  struct Case {
    int32_t mode;
    const wchar_t* fixName;  // a fixed ground cover, or null
    const wchar_t* centre;
    const wchar_t* planned;
    const wchar_t* existing;
  };
  // The planned ground lies 10.5 - 10.0 = 0.5 above the existing one. In mode 0 the centre cover
  // is the planned cover and the existing one is 1.2 - 0.5 = 0.7; in mode 1 it is the existing
  // cover and the planned one is 1.2 + 0.5 = 1.7. A fix flag protects the derived cover, but not
  // the one the mode writes directly.
  const Case cases[] = {
      {0, nullptr, L"1.2000000000000", L"1.2000000000000", L"0.7000000000000"},
      {1, nullptr, L"1.2000000000000", L"1.7000000000000", L"1.2000000000000"},
      {0, L"upcoveroldfixflg", L"1.2000000000000", L"1.2000000000000", L"keep"},
      {1, L"upcovernewfixflg", L"1.2000000000000", L"keep", L"1.2000000000000"},
      {0, L"upcovernewfixflg", L"1.2000000000000", L"1.2000000000000", L"0.7000000000000"},  // design ground always
  };
  for (const Case& c : cases) {
    CSpan span(1);
    span.WriteSubAttribute(L"newgl", L"10.5");
    span.WriteSubAttribute(L"oldgl", L"10.0");
    // A text no cover writer would produce, so an untouched attribute can be told from a rewritten
    // one.
    span.WriteSubAttribute(L"upcovernew", L"keep");
    span.WriteSubAttribute(L"upcoverold", L"keep");
    if (c.fixName) span.WriteSubAttributeInt(c.fixName, 1);
    span.WriteUPPERCENTCOVER(1.2, c.mode);
    EXPECT_EQ(c.centre, span.GetSubAttribute(L"uppercentcover"));
    EXPECT_EQ(c.planned, span.GetSubAttribute(L"upcovernew")) << c.mode;
    EXPECT_EQ(c.existing, span.GetSubAttribute(L"upcoverold")) << c.mode;
  }
}

TEST(RecordCover, LowerCentreCoverUsesTheGroundOfTheNextSpanOrNode) {
  CSpan next(2);
  next.WriteSubAttribute(L"newgl", L"8.0");
  next.WriteSubAttribute(L"oldgl", L"7.5");
  CNode node(3);
  node.WriteSubAttribute(L"ndnewgl", L"9.0");
  node.WriteSubAttribute(L"ndoldgl", L"8.75");

  CSpan span(1);
  span.WriteSubAttribute(L"newgl", L"100");  // this span's own ground is not the lower end's
  // The next span takes precedence over the node: its grounds differ by 8.0 - 7.5 = 0.5, giving
  // 1.0 - 0.5 = 0.5. The node's difference of 0.25 would have given 0.75.
  span.WriteLOWERCENTCOVER(1.0, 0, &next, &node);
  EXPECT_EQ(L"1.0000000000000", span.GetSubAttribute(L"lowercentcover"));
  EXPECT_EQ(L"1.0000000000000", span.GetSubAttribute(L"lowcovernew"));
  EXPECT_EQ(L"0.5000000000000", span.GetSubAttribute(L"lowcoverold"));
  // With no next span the node's grounds are used: 9.0 - 8.75 = 0.25, so the planned cover is 1.0
  // + 0.25 = 1.25.
  span.WriteLOWERCENTCOVER(1.0, 1, nullptr, &node);
  EXPECT_EQ(L"1.2500000000000", span.GetSubAttribute(L"lowcovernew"));
  EXPECT_EQ(L"1.0000000000000", span.GetSubAttribute(L"lowcoverold"));
  // With neither a span nor a node there is no ground difference to apply, and both covers take
  // the centre value.
  span.WriteLOWERCENTCOVER(2.0, 0, nullptr, nullptr);
  EXPECT_EQ(L"2.0000000000000", span.GetSubAttribute(L"lowcovernew"));
  EXPECT_EQ(L"2.0000000000000", span.GetSubAttribute(L"lowcoverold"));
}

TEST(RecordCover, SingleCoverAndFlagWriters) {
  CSpan span(1);
  // Mode 2 selects neither ground, so these two calls store their own cover and leave the centre
  // cover unwritten.
  span.WriteUPCOVEROLD(0.9, 2);
  span.WriteUPCOVERNEW(0.8, 2);
  EXPECT_EQ(L"0.9000000000000", span.GetSubAttribute(L"upcoverold"));
  EXPECT_EQ(L"0.8000000000000", span.GetSubAttribute(L"upcovernew"));
  EXPECT_FALSE(span.IsSubAttribute(L"uppercentcover"));
  // The existing cover belongs to mode 1, so here it is carried on to the centre cover.
  span.WriteUPCOVEROLD(0.9, 1);
  EXPECT_EQ(L"0.9000000000000", span.GetSubAttribute(L"uppercentcover"));
  span.WriteLOWCOVERNEW(1.1, 0);
  EXPECT_EQ(L"1.1000000000000", span.GetSubAttribute(L"lowercentcover"));
  // The mode selects the planned ground, so an existing cover leaves the centre cover at 1.1.
  span.WriteLOWCOVEROLD(1.3, 0);
  EXPECT_EQ(L"1.1000000000000", span.GetSubAttribute(L"lowercentcover"));

  // The working flag is passed on to the flag of the ground the mode selects, here the planned
  // one.
  span.WriteUPPERCOVERFIXFLG(1, 0);
  EXPECT_EQ(L"1", span.GetSubAttribute(L"uppercoverfixflg"));
  EXPECT_EQ(L"1", span.GetSubAttribute(L"upcovernewfixflg"));
  EXPECT_FALSE(span.IsSubAttribute(L"upcoveroldfixflg"));
  span.WriteLOWERCOVERFIXFLG(1, 2);  // any mode but 0 is the existing ground
  EXPECT_EQ(L"1", span.GetSubAttribute(L"lowcoveroldfixflg"));
  EXPECT_FALSE(span.IsSubAttribute(L"lowcovernewfixflg"));
  span.WriteUPCOVEROLDFIXFLG(0, 2);  // only mode 1 touches the working flag
  EXPECT_EQ(L"1", span.GetSubAttribute(L"uppercoverfixflg"));
  span.WriteUPCOVEROLDFIXFLG(0, 1);
  EXPECT_EQ(L"0", span.GetSubAttribute(L"uppercoverfixflg"));
  // The way back: the flag of the selected ground also sets the working flag.
  span.WriteLOWCOVERNEWFIXFLG(1, 0);
  EXPECT_EQ(L"1", span.GetSubAttribute(L"lowercoverfixflg"));
  EXPECT_EQ(L"1", span.GetSubAttribute(L"lowcovernewfixflg"));
  span.WriteUPCOVERNEWFIXFLG(0, 1);
  EXPECT_EQ(L"0", span.GetSubAttribute(L"upcovernewfixflg"));
  EXPECT_EQ(L"0", span.GetSubAttribute(L"uppercoverfixflg"));
}

TEST(RecordCover, CheckCoverSetsAndClearsTheBit) {
  CSpan span(1);
  span.SetStatus(0x1);
  span.WriteSubAttribute(L"spmincover", L"1.0");
  EXPECT_FALSE(span.CheckCover(0.9, 8));
  // Bit 8 is added to the 0x1 already there, giving 0x9; a passing check with the same bit takes
  // it out again and leaves 0x1 alone.
  EXPECT_EQ(0x9, span.GetStatus());
  EXPECT_TRUE(span.CheckCover(0.99999, 8));  // within the tolerance
  EXPECT_EQ(0x1, span.GetStatus());
  // Falls short by 0.00002, where 0.00001 still passed, so the tolerance lies between the two. 256
  // is 0x100, which gives 0x101.
  EXPECT_FALSE(span.CheckCover(0.99998, 256));
  EXPECT_EQ(0x101, span.GetStatus());

  // A missing minimum counts as 0, so a cover of 0 passes and the same small tolerance applies
  // just below it.
  CSpan noMinimum(2);
  EXPECT_TRUE(noMinimum.CheckCover(0.0, 16));
  EXPECT_TRUE(noMinimum.CheckCover(-0.00001, 16));
  EXPECT_FALSE(noMinimum.CheckCover(-0.001, 16));
  EXPECT_EQ(16, noMinimum.GetStatus());
}

}  // namespace
