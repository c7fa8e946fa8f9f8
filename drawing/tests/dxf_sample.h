/*
 * Builds the input that the DXF tests write out. FillSamplePens puts pen records into a store, and
 * FillSamplePage adds entities that refer to them only by pen number, 1 to 4. The tests fill the
 * store, construct the page on it and then fill the page, which ends with FinishEntities. Handle
 * numbers, record counts and coordinates expected by the tests depend on this exact set and its
 * order.
 */
#pragma once
// The sample page of the DXF tests: pens with and without layers and one of each entity kind.
#include <memory>

#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "drawing_fixture.h"

namespace dw::drawing::test {

inline void FillSamplePens(CObjectManager& store) {
  AddPen(store, {{L"dpdtype", L"1"}, {L"dplayerdxf", L"FRAME"}, {L"dplcolordxf", L"5"}, {L"dplcolorlayer", L"3"},
                 {L"dpltypedxf", L"1"}});
  // Types 2 and 3 share the layer PIPE but differ in colour and line type, so a repeated layer
  // name is covered.
  AddPen(store, {{L"dpdtype", L"2"}, {L"dplayerdxf", L"PIPE"}, {L"dplcolordxf", L"1"}, {L"dpltypedxf", L"2"}});
  AddPen(store, {{L"dpdtype", L"3"}, {L"dplayerdxf", L"PIPE"}, {L"dplcolordxf", L"4"}, {L"dpltypedxf", L"3"}});
  AddPen(store, {{L"dpdtype", L"4"}});
}

inline CProfileFontDat SampleFont() {
  CProfileFontDat font;
  font.SetDftvtr(0);
  font.SetDftsize(2.5);
  font.SetDftlgap(2.5);
  return font;
}

inline void FillSamplePage(CProfileDrawPage& page) {
  page.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 0), CProfileEntPos(100, 0), 1, 0u));
  page.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 10), CProfileEntPos(100, 10), 2, 0u));
  page.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 20), CProfileEntPos(100, 20), 3, 0u));
  auto circle = std::make_unique<CProfileEntArc>(CProfileEntPos(50, 50), 10, 10, 0, CProfileEntArc::kFullTurn, 4);
  page.AddEnt(std::move(circle));
  page.AddEnt(std::make_unique<CProfileEntArc>(CProfileEntPos(80, 50), 10, 10, 0, 1.5707963, 4));
  auto ellipse = std::make_unique<CProfileEntArc>(CProfileEntPos(20, 50), 5, 10, 0, 3.0, 2);
  // Exploded before it is added; the tests count 25 VERTEX records for its 24 pieces.
  ellipse->ExplodeArc();
  page.AddEnt(std::move(ellipse));
  page.AddEnt(std::make_unique<CProfileEntRectangle>(CProfileEntPos(10, 80), 8, 4, 0.0, 1));
  page.AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(10, 90), L"1.5‰", 0, SampleFont(), 4));
  page.AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(30, 90), L"管渠A", 0, SampleFont(), 4));
  page.AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(50, 90), L"Aé\u0100", 0, SampleFont(), 4));
  page.FinishEntities();
}

}  // namespace dw::drawing::test
