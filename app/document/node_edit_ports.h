#pragma once
// What the manhole edits of the document need from around it: the end-point manhole dialog and
// the pipe-length reduction dialog (the window layer shows them over the spans-at-a-manhole
// grid, tests script them). Both work on copies; the document writes back what changed.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/network/hx_node.h"
#include "entities/network/hx_span.h"

namespace dw::doc {

class CHxDoc;

// A coordinate of a span's lower manhole typed in the spans grid. The grid keeps it until OK,
// so that Cancel writes nothing; the document stores it after the dialog's other values.
struct CNodeCoordEdit {
  int32_t spanId = 0;
  bool x = true;  // false: the Y coordinate
  double value = 0;
  bool operator==(const CNodeCoordEdit&) const = default;
};

// The end-point manhole dialog's data: the flow-end manhole, the spans meeting it (store
// order), the web's end-point name, and the coordinates typed in its grid.
struct CEndPointData {
  CHxNode node;
  std::vector<CHxSpan> spans;
  std::wstring endName;
  std::vector<CNodeCoordEdit> coordinates;
};

// The reduction dialog's data: the span leaving the manhole (an unbound wrapper when none does)
// and those entering it, in store order; the dialog keeps the array's length and order.
struct CReductionData {
  CHxSpan outflow;
  std::vector<CHxSpan> inflows;
  std::vector<CNodeCoordEdit> coordinates;
};

class INodeEditDialogs {
 public:
  virtual ~INodeEditDialogs() = default;
  // "End point manhole" on the data; true for OK, with the data edited. The dialog itself
  // refuses an empty or duplicate end-point name (message 2438) and stays open.
  virtual bool EndPointManhole(CHxDoc& doc, CEndPointData& data) = 0;
  // "Reduction of Pipe Length Settings"; true for OK, with the data edited.
  virtual bool PipeLengthReduction(CHxDoc& doc, CReductionData& data) = 0;
};

}  // namespace dw::doc
