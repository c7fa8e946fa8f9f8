#pragma once
// CPipeGroupGird: the grid of the group dialog. One sheet (and one tab, chosen through the
// dialog's combo box) per live group, one row per live range of the group. It edits the group
// list in place and never touches the store: new groups and ranges get temporary ids -1, -2, …
// (the list creates their records when the edit is applied); a stored group or range that is
// deleted keeps its place in the list with id 0 (the apply deletes its record); a new one that
// is deleted leaves the list at once.
//
// Row keys are the ids of the rows' ranges, unique over the list while the dialog is open.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "conduit/gridbase/qc_grid.h"
#include "conduit/model/qc_records.h"

namespace dw::conduit {

class CQcGroupList;

class CPipeGroupGird : public qcgrid::CQcCmnGrid {
 public:
  static constexpr int kMaxGroups = 64;
  static constexpr int kOrderColumn = 0;

  CPipeGroupGird();
  ~CPipeGroupGird() override;

  // The list the grid edits (the caller keeps it, with every object in it).
  void SetGroupList(CQcGroupList* list) { m_list = list; }
  CQcGroupList* GetGroupList() const { return m_list; }
  // The pattern of new ranges (its record is never shared).
  void SetRangeTemplate(const CQcSectGroupRec& range);

  // ---- base hooks
  void OnSetup() override;
  void OnTabSelected(int id) override;
  bool RefreshCell(int sheet, int col, long row, int32_t key) override;
  bool CommitText(int sheet, int col, long row, const std::wstring& text) override;
  bool OnRowAdded(long row) override;
  bool OnRowDeleting(long row) override;
  bool IsRowClipboardEmpty() const override { return m_rowClipboard.empty(); }
  void CopyRowToRowClipboard(long row) override;
  void PasteRowClipboardAt(long row) override;
  void ClearRowClipboard() override { m_rowClipboard.clear(); }

  // ---- operations of the dialog
  // False (nothing added) with 64 tabs.
  bool AddGroupTab(const std::wstring& name);
  bool DeleteCurrentGroup();
  bool RenameCurrentGroup(const std::wstring& name);
  int GetGroupTabCount() const { return GetNumberTabs(); }
  long GetCurrentTabId() const { return GetCurrentTab(); }
  int32_t GetCurrentGroupId() const;
  std::wstring GetCurrentGroupName() const;
  int CountLiveGroups() const;
  static int CountLiveRanges(const CQcSectGroup& group);
  CQcSectGroup* CurrentGroup() const;
  // The range a row shows, or null.
  CQcSectGroupRec* RangeOfRow(long row) const;

 private:
  int32_t NextTemporaryId() { return m_nextId--; }
  bool SortedByOrder() const;
  void RenumberAllRows();
  void FillRow(long row);
  CQcSectGroupRec* NewRange(const CQcSectGroupRec& pattern, CQcSectGroup& group);

  CQcGroupList* m_list = nullptr;
  CQcSectGroupRec m_template;
  std::deque<CQcSectGroupRec> m_rowClipboard;
  // The group of each tab, by tab position.
  std::vector<CQcSectGroup*> m_tabGroups;
  int32_t m_nextId = -1;
};

}  // namespace dw::conduit
