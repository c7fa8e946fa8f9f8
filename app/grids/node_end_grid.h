#pragma once
// CNodeEndGrid: the spans meeting one manhole, in the end-point manhole and pipe-length
// reduction dialogs: route number, span number and the span's reduction ("Decreasing in
// length", fixable), and with coordinate input on, the X and Y of the span's lower manhole.
// Everything typed stays in the grid (the reductions in its span copies, the coordinates in a
// list of its own) until the dialog's OK hands both to the document; Cancel drops them.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/document/node_edit_ports.h"
#include "app/grids/zun_grid.h"
#include "entities/network/hx_span.h"

namespace dw::doc {
class CHxDoc;
}

namespace dw {

class CNodeEndGrid : public CZunGridX {
 public:
  // inputCoord: the grid setting "Input coord flag" (five columns instead of three).
  CNodeEndGrid(doc::CHxDoc& document, std::vector<CHxSpan> spans, bool inputCoord);
  const std::vector<CHxSpan>& GetSpans() const { return m_spans; }
  std::vector<CHxSpan>& GetSpans() { return m_spans; }
  const std::vector<doc::CNodeCoordEdit>& GetCoordinates() const { return m_coordinates; }
  int FindColumn(int headingId) const;

  void OnSetup() override;
  void OnFix() override;
  void OnUpdateFix(HxCmdState* state) override;
  bool GetCellFixFlag(long row, int col) override;
  void SetCellFixFlag(bool fix, long row, int col) override;
  long GetRowObjectId(long row) override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;

 private:
  CHxSpan* RowSpan(long row) const { return reinterpret_cast<CHxSpan*>(GetCellParam(-1, row)); }
  std::optional<double> PendingCoordinate(int32_t spanId, bool x) const;

  doc::CHxDoc& m_doc;
  std::vector<CHxSpan> m_spans;
  bool m_inputCoord;
  std::vector<doc::CNodeCoordEdit> m_coordinates;
};

}  // namespace dw
