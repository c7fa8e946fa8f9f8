#pragma once
// The two rule tables of the longitudinal design in their dialogs: span division (CSpanDivGrid:
// up to a main-pipe diameter, the longest interval before a span is divided) and drop pipes
// (CSubSectGrid: up to a main-pipe diameter, the drop pipe's diameter). The host hands its
// list of rows in before setup and takes the grid's list back on OK. The ids tell the host's
// write-back what happened: positive a stored row, negative a row made here (-1, -2, ...), 0 a
// stored row the user removed. A row made here and removed again is freed at once; rows made
// here and never taken back are freed with the grid, so a cancelled dialog leaks nothing.
#include <list>
#include <memory>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/holder/hx_span_lists.h"

namespace dw {

// The rows of one rule grid: the host's list (its rows borrowed) and the rows made here.
template <class Row>
class CRuleRowList {
 public:
  void Set(std::list<Row*> rows) { m_rows = std::move(rows); }
  std::list<Row*>& Rows() { return m_rows; }
  const std::list<Row*>& Rows() const { return m_rows; }
  Row* Make(std::int32_t id) {
    m_made.push_back(std::make_unique<Row>());
    m_made.back()->SetID(id);
    m_rows.push_back(m_made.back().get());
    return m_made.back().get();
  }
  // A stored row stays with id 0; a row made here goes from the list and is freed.
  void Remove(Row* row) {
    if (row->GetID() >= 0) {
      row->SetID(0);
      return;
    }
    m_rows.remove(row);
    std::erase_if(m_made, [row](const std::unique_ptr<Row>& made) { return made.get() == row; });
  }
  // The list for the host, who owns every row in it from here on.
  std::list<Row*> Take() {
    for (auto& made : m_made) (void)made.release();
    m_made.clear();
    return std::move(m_rows);
  }

 private:
  std::list<Row*> m_rows;
  std::vector<std::unique_ptr<Row>> m_made;
};

class CSpanDivGrid : public CZunDlgGrid {
 public:
  CSpanDivGrid();
  void SetRows(std::list<CSpanDivDataRec*> rows) { m_rows.Set(std::move(rows)); }
  const std::list<CSpanDivDataRec*>& GetRows() const { return m_rows.Rows(); }
  // Hands the list back; the caller owns the rows made here from then on (the rows leave the
  // grid's cells).
  std::list<CSpanDivDataRec*> TakeRows();

  void OnSetup() override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;

 private:
  CSpanDivDataRec* RowData(long row) const { return reinterpret_cast<CSpanDivDataRec*>(GetRowObject(row)); }
  CRuleRowList<CSpanDivDataRec> m_rows;
};

class CSubSectGrid : public CZunDlgGrid {
 public:
  CSubSectGrid();
  void SetRows(std::list<CSubSectDataRec*> rows) { m_rows.Set(std::move(rows)); }
  const std::list<CSubSectDataRec*>& GetRows() const { return m_rows.Rows(); }
  std::list<CSubSectDataRec*> TakeRows();

  void OnSetup() override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;

 private:
  CSubSectDataRec* RowData(long row) const { return reinterpret_cast<CSubSectDataRec*>(GetRowObject(row)); }
  CRuleRowList<CSubSectDataRec> m_rows;
};

}  // namespace dw
