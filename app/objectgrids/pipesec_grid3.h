#pragma once
// CPipesecGrid3: the grid of the pipe-section database view. It owns the catalogue (every pipe
// class with its codes, every section group with its ranges) as wrappers over the stored
// records, shows the codes of one class at a time with the columns of that class's shape, and
// writes every edit to the store at once. It recalculates a row's water area, wetted perimeter
// and gradients through the section calculators after a dimension edit (when the document's
// switch is on) or for all rows on request, and carries the class, group, duplicate and
// percolation operations of the view. Each row's heading cell holds the wrapper of its code.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/document/catalogue_templates.h"
#include "app/grids/zun_grid.h"
#include "app/objectgrids/objectgrid_common.h"
#include "entities/section/hx_section.h"

namespace dw::doc {
class CHxDoc;
}

namespace dw::objectgrids {

// The class dialog's answer that stores the class and asks for every row to be recalculated.
inline constexpr int32_t kClassDialogCalculate = 10475;

// The dialogs the grid's operations open (windows in the program, scripts in tests).
class IPipesecDialogs {
 public:
  virtual ~IPipesecDialogs() = default;
  // The class dialog on `section` (a copy the caller takes back on OK or Calculate); `classes`
  // for its keyword check. Answers 1 (OK), 2 (Cancel) or kClassDialogCalculate.
  virtual int32_t EditClass(CHxSection& section, const CHxSectionPtrList& classes, bool isNew) = 0;
  // The group dialog on a deep copy of the groups; 1 (OK) or 2 (Cancel).
  virtual int32_t EditGroups(CHxSectGroupList& groups, const CHxSectGroup& defaultGroup,
                             const CHxSectGroupRec& defaultRange) = 0;
  // The percolation dialog (presets a 3.093, c 1.34, d 0.677, H 1.5, W 1.5); K on OK.
  virtual bool PercolationK(double& k) = 0;
};

// One pipe code found by the duplicate check: its class, the class text and the code.
struct DANMENCODE {
  const CHxSection* section = nullptr;
  std::wstring classText;
  std::wstring code;
};

// What the duplicate check found: the entries in the order the pairwise walk lists them.
struct CodeCheckResult {
  std::vector<DANMENCODE> duplicates;
  bool allInCurrent = true;
};
// The walk over every class not marked deleted and every code of it: for each code that an
// earlier entry already has, that first entry and then this one. One look-up per code.
CodeCheckResult FindDuplicateCodes(const CHxPipeData& data, const CHxSection* current);

// Widens every column whose heading (its widest line, in the grid's font) does not fit.
void FitColumnsToHeadings(CHxGrid& grid);

class CPipesecGrid3 : public CZunGridX {
 public:
  explicit CPipesecGrid3(doc::CHxDoc& doc);
  // Frees the catalogue's wrappers; the records stay the store's.
  ~CPipesecGrid3() override;

  void SetDialogs(IPipesecDialogs* dialogs) { m_dialogs = dialogs; }
  // Which columns of a set show (the user's column settings); all of them without a filter.
  using ColumnFilter = std::function<bool(int32_t setId, int32_t heading)>;
  void SetColumnFilter(ColumnFilter filter) { m_filter = std::move(filter); }
  // Told when the column set changes (the view keeps a layout per set).
  void SetColumnSetListener(std::function<void(int32_t)> listener) { m_setListener = std::move(listener); }

  CHxPipeData& Data() { return m_data; }
  const doc::CPipeTemplates& Templates() const { return m_templates; }
  CHxSection* GetCurrentClass() const { return m_current; }
  void SetCurrentClass(CHxSection* section) { m_current = section; }
  int32_t GetColumnSetId() const;
  int32_t KeyOf(int col) const;
  int FindColumn(int32_t key) const;
  CHxPipeParent* RowObject(long row) const { return static_cast<CHxPipeParent*>(GetRowObject(row)); }
  const std::wstring& GetLastMessage() const { return m_lastMessage; }

  void OnSetup() override;
  // The current class's rows again (columns built anew when asked).
  void LoadRows(bool rebuildColumns);
  void BuildColumns();

  // Every row of the class in turn; stops at the first failure. The message is 2302 or 2301
  // with the line and the calculator's text.
  bool CalcAllRows(CHxSection* section, std::wstring& message);
  // One code's hydraulic values as the class's flags and formulas ask (not written).
  static bool AutoCalcSectionValues(int32_t shape, const CHxSection& section, CHxPipeParent& object,
                                    std::wstring& message);

  // The class operations of the view. AddSection: the new class (stored, current, its first
  // code not yet made), or null on Cancel. EditSection: whether keyword or name changed; sets
  // `recalculated` with the message shown after Calculate. DeleteSection: whether it went.
  CHxSection* AddSection();
  bool EditSection(CHxSection* section);
  bool DeleteSection(CHxSection* section);
  // Asks nothing: takes a class out of the data (another frame deleted it).
  void ForgetSection(CHxSection* section);
  // Another view of the catalogue made, edited or deleted a class and wrote the store: this
  // grid's own wrappers follow without writing anything, so that a later edit here does not
  // write back what the other view changed. AdoptSection: a copy of the made class appended.
  // TakeEditedSection: the class's values taken, and a new keyword into its codes and the
  // ranges that named the old one. ForgetDeletedSection: the classes after it lowered by one
  // and the class taken out.
  CHxSection* FindSection(int32_t id) const;
  CHxSection* AdoptSection(const CHxSection& created);
  void TakeEditedSection(CHxSection& mine, const CHxSection& edited);
  void ForgetDeletedSection(CHxSection* mine);
  void EditSectGroups();
  void CheckSecrecname();
  bool SetPaneRatioOfSelection(double k);
  // The first code of a class that has none (the new-class road): the placeholder row filled.
  void AddFirstRow();

  long GetRowObjectId(long row) override;
  long GetObjectIdOfParam(CUGCell::Param param) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellInt(int col, long row, long value, bool show) override;
  bool SetCellDouble(int col, long row, double value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  bool CanProcessRows(const std::vector<long>& rows) override;
  bool IsRowProcessable(long row) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  void OnUpdateEditCut(HxCmdState* state) override;
  void OnEditPaste() override;
  bool CanPasteObjects(const std::vector<long>& ids) override;

 private:
  void Message(const std::wstring& text, bool beep);
  void ShowRows();
  bool WriteValue(CHxPipeParent& object, const std::wstring& key, const std::wstring& text);
  std::wstring ValueOf(const CHxPipeParent& object, const std::wstring& key) const;
  std::unique_ptr<CHxPipeParent> NewOfShape(int32_t shape) const;
  std::vector<int32_t> ClipboardObjectIds();

  doc::CHxDoc& m_doc;
  CHxPipeData m_data;
  CHxSection* m_current = nullptr;
  doc::CPipeTemplates m_templates;
  IPipesecDialogs* m_dialogs = nullptr;
  ColumnFilter m_filter;
  std::function<void(int32_t)> m_setListener;
  std::vector<int32_t> m_keys;  // the shown columns' keys
  int m_orderCol = -1;
  int m_paneCol = -1;
  int32_t m_shownShape = -1;
  std::wstring m_lastMessage;
};

}  // namespace dw::objectgrids
