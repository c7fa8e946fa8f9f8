#pragma once
// CDocLayouts: the layouts and pages of the longitudinal sections over the store — the layout
// groups and their page rows, the pages built from them with their drawing forms, the band
// texts of the spans with the Range Data that edits them, and the Graphic Data figures. The
// document holds one (CHxDoc::Layouts()).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_area.h"
#include "app/document/hx_doc.h"
#include "app/document/layout_ports.h"
#include "app/document/range_data_ports.h"

namespace dw {
class IProgress;
}

namespace dw::doc {

class CDocLayouts : public CDocArea {
 public:
  explicit CDocLayouts(CHxDoc& doc) : CDocArea(doc) {}

  // The number of rows of the output layout loaded for the open project.
  int32_t LoadProfileLayout();

  // ---- layout groups and page layouts (hx_doc_layouts.cpp) ----
  // Every listing, lookup and load creates the groups "OUTPROFILE" and "CHKPROFILE" when they
  // are missing. Failures go to the message pane (2370) and leave what was already written.
  void SetLayoutPorts(ILayoutPorts* ports) noexcept { m_pLayoutPorts = ports; }
  bool GetParangList(std::vector<CProfilearang*>& groups);
  int32_t FindParangId(const std::wstring& name);
  int32_t CreateLayoutGroup(const std::wstring& name);
  std::wstring GetCurrentParangName() const;
  // The current group, falling back to "OUTPROFILE"; writes "curparangname".
  int32_t GetCurrentParangId();
  bool GetProfileLayoutList(int32_t groupId, std::vector<CProfilelayout*>& rows) const;
  // Loads the current group into the page; the group id, or 0.
  int32_t LoadProfileLayout(CProfileDrawPage& page);
  // Writes the page's rows as new rows of the group (the group's old rows stay).
  // With a progress window (not owned) it is moved to `position` + the rows written after each
  // row, and pumped.
  bool SaveProfileLayout(CProfileDrawPage& page, int32_t groupId, IProgress* progress = nullptr, int32_t position = 0);
  // A copy of the row in the group (its own group for 0); the new id, or 0.
  int32_t CopyLayoutRow(const CProfilelayout& row, int32_t groupId);
  void DeleteLayoutGroups(const IdList& groupIds);
  // Rebuilds "CHKPROFILE" from the current route of the current web.
  bool CreateDefaultProfileLayout();
  // Rebuilds "CHKPROFILE" from that route of that web (a route of another web, or none, counts
  // as 0: the path the page gathers for the web alone).
  bool CreateDefaultProfileLayout(int32_t webId, int32_t routeId);
  // The web and route "CHKPROFILE" was last made from (0 before the first), so that the
  // confirmation view can make it again for them after the design changed.
  int32_t GetCheckWebId() const noexcept { return m_checkWebId; }
  int32_t GetCheckRouteId() const noexcept { return m_checkRouteId; }
  // The highest page of the current group; 0 without rows, -1 on failure.
  int32_t GetLayoutPageCount();
  // The webs the rows of one page (every page for 0 or less) reach, once per row.
  bool GetLayoutWebList(IdList& webs, int32_t page);
  // Layout Group (32995): the group dialog; name receives the current name.
  bool SelectProfileLayoutGroup(std::wstring& name);
  // Longitudinal Section Layout (32851).
  void EditProfileLayout();
  // "Page%d\t<web>\t<range>" for the group dialog.
  void FormatLayoutRowText(const CProfilelayout& row, std::wstring& text) const;
  static int CompareLayoutRowPage(const CProfilelayout* a, const CProfilelayout* b);
  static void LoadLayoutRowDefaults(CProfileLayoutDat& row);
  CProfileDrawPage& GetOutputPage();
  CProfileDrawPage& GetCheckPage();
  int32_t GetOutputPageNo() const noexcept { return m_outputPageNo; }
  void SetOutputPageNo(int32_t page) noexcept { m_outputPageNo = page; }
  int32_t GetCheckPageNo() const noexcept { return m_checkPageNo; }
  void SetCheckPageNo(int32_t page) noexcept { m_checkPageNo = page; }

  // ---- band texts of spans (hx_doc_band_texts.cpp) ----
  // They write the stored records and leave the modified flag to their callers. Group names
  // compare exactly.
  bool HasDrawbelttx(const CSpan& span, const std::wstring& group) const;
  // The group's texts on the span by start distance; their number, -1 without a web.
  int32_t GetDrawbelttxIdList(const CSpan& span, const std::wstring& group, IdList& ids) const;
  // The whole-span text that draws nothing.
  bool CreateDefaultDrawbelttx(const CSpan& span, int32_t order, const std::wstring& group, int32_t itemNumber);
  // Every span of the web gets a text of the group; the group is numbered 1.. in route order.
  bool PrepareDrawbelttxGroup(int32_t webId, const std::wstring& group);
  // Texts end at their span's length; texts of deleted spans go.
  bool ClampDrawbelttxToSpans(int32_t webId);

  // ---- range data of the version-6 form (hx_doc_range_data.cpp) ----
  // Old marks (start "dbttype" t, end t + 10, t 1 to 4) become band texts over intervals in the
  // group of their kind, and the marks go; 2691 is shown once when anything was converted.
  bool ConvertRangeDataV6();
  // The old marks of kind t on the span by position, end marks first at one position; -1
  // without a web.
  int32_t GetOldDrawbelttxIdList(const CSpan& span, int32_t kind, IdList& ids) const;
  bool ConvertSpanRangeDataV6(const CSpan& span, int32_t order, const IdList& ids);
  // Old automatic settings (kind 0 "retainauto", 1 "timberauto", 2 "founsecauto", 3
  // "founcovauto") become "retainauto" rules with ranges, one group per kind; all deletions
  // follow all creations.
  bool ConvertAutoRangeDataV6();
  bool NeedsAutoRangeDataV6() const;
  int32_t GetOldAutoRecordIdList(int32_t webId, int32_t kind, IdList& ids) const;
  bool ConvertAutoRecordsV6(int32_t webId, int32_t kind, const IdList& ids);

  // ---- Range Data and automatic range data (hx_doc_range_edit.cpp, hx_doc_auto_range.cpp) ----
  void SetRangeDataPorts(IRangeDataPorts* ports) noexcept { m_pRangeDataPorts = ports; }
  // Range Data (32999) on the current web: converts and tidies its texts, hands one container
  // per group to the dialog and applies them on OK, which marks the document modified.
  void EditRangeData();
  // The web's groups, each completed by a new full-span text on every span it lacks.
  void CollectDrawbelttxContainers(int32_t webId, CDrawbelttxGroupList& groups);
  // A new group (state 1) with one full-span text per span.
  std::unique_ptr<CDrawbelttxContainer> CreateDrawbelttxContainer(int32_t webId, const std::wstring& name,
                                                                  int32_t number);
  void ApplyDrawbelttxContainers(const CDrawbelttxGroupList& groups);
  // Auto-setting Range Data (33000): conversion, then the list/run loop on the current web.
  void AutoSettingRangeData();
  void AutoSetRangeData(int32_t webId);
  // The web's rules into the data, which adopts them; false when the web or a rule can't be read.
  bool LoadRetainAutoData(int32_t webId, CHxRetainAutoData& data);
  // Writes the rules by the sign of their ids; false at the first failed creation or deletion
  // (what was written before stays).
  bool SaveRetainAutoData(const CHxRetainAutoData& data);

  // ---- page building and drawing forms (hx_doc_page_build.cpp) ----
  // Kind 0 the check layout as it is, 1 the current output group, 2 the check layout rebuilt.
  // Kinds 1 and 2 clear the message pane first unless `clearMessages` is false (a view
  // following a change keeps what the change said there).
  bool CreatePageProfile(int32_t kind, bool clearMessages = true);
  void UpdateProfilePageLayout(CProfileDrawPage& page, int32_t groupId, int32_t pageNo, int32_t pageCount);
  bool GetLayoutDrawFormName(std::wstring& name, int32_t page);
  std::wstring GetCurrentDrawFormName() const;
  const CDrawformdat* GetDrawFormRecord() const;
  bool GetDrawFormFileName(std::wstring& name) const;
  // Rebuilds the program's list of drawing-form files of the folder (the "Longitudinal format
  // Folder" when empty): tag the path as found, value the form's name or the file title.
  static bool EnumDrawFormFiles(const std::wstring& folder, const std::wstring& defaultFolder = {});
  // The same list without touching the program's: what a section view's worker reads.
  static std::vector<CTagValueStr> ListDrawFormFiles(const std::wstring& folder);
  static std::vector<CTagValueStr> GetDrawFormFiles();
  // To every open section view: WM_CLOSE closes the first frame met; other messages reach every
  // view but the confirmation view.
  static void SendToRavidViews(uint32_t message, int64_t wParam, int64_t lParam);

  // ---- Graphic Data (hx_doc_graphic_data.cpp) ----
  // Command 33012 on the current web: 2436 without one; on OK the edits are written and the
  // document is marked modified. False when nothing was written or a write failed.
  bool EditGraphicData();
  // The web's figure entries; an entry whose span is gone is deleted from the store. Always true.
  bool CollectGraphicData(int32_t webId, std::vector<std::unique_ptr<CHxSpdxfin>>& items);
  // Ids above 0 rewritten (reals with 13 decimals), 0 created, below 0 deleted. A store failure
  // stops the writing, shows a line in the message pane and returns false. Empties the list.
  bool ApplyGraphicData(std::vector<std::unique_ptr<CHxSpdxfin>>& items);

 private:
  // The message for the first row of the group's page that names its start and end spans but
  // whose spans no longer make a run downstream (a span gone or moved): the page cannot be drawn
  // as laid out. Empty when every such row of the page holds.
  std::wstring UnlinkedLayoutRowText(int32_t groupId, const std::wstring& groupName, int32_t page) const;
  // The same over the page's rows of the group, in stored order.
  std::wstring UnlinkedRowTextOf(const std::vector<const CProfilelayout*>& pageRows, const std::wstring& groupName,
                                 int32_t page) const;
  // GetLayoutDrawFormName over the page's rows of the current group, in stored order.
  bool LayoutDrawFormNameOf(const std::vector<const CProfilelayout*>& pageRows, std::wstring& name);
  ILayoutPorts* m_pLayoutPorts = nullptr;
  IRangeDataPorts* m_pRangeDataPorts = nullptr;
  // Created on first use; shared_ptr so that this header needs no page definition.
  std::shared_ptr<CProfileDrawPage> m_outputPage;
  std::shared_ptr<CProfileDrawPage> m_checkPage;
  int32_t m_checkWebId = 0;
  int32_t m_checkRouteId = 0;
};

}  // namespace dw::doc
