#pragma once
// CDocCatalogues: the project's catalogues over the store — the pipe sections with their
// shapes and section groups, the manholes, and the master records a merge of catalogues leaves
// twice. The document holds one (CHxDoc::Catalogues()).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/document/doc_area.h"
#include "app/document/doc_ports.h"
#include "app/document/hx_doc.h"
#include "keeper/store/store_types.h"

class CHxCBox;
class CHxEgg;
class CHxManhole;
class CHxOBox;
class CHxPipe;
class CHxPipeData;
class CHxPipeParent;
class CPipeSection;
class CSection;
class CHxSection;
class CHxSectGroup;
class CHxSectGroupRec;
class CHxUBox;

namespace dw::doc {

struct CPipeTemplates;

class CDocCatalogues : public CDocArea {
 public:
  explicit CDocCatalogues(CHxDoc& doc) : CDocArea(doc) {}

  // ---- section records by shape (hx_doc_sections.cpp) ----
  // Shapes: 0 pipe, 1 rectangular culvert, 2 open box, 3 U-shaped, 4 egg.
  CPipeSection* GetSectionKindObject(int32_t id, int32_t shapeKind) const;
  // The section record a span's section name resolves to, its pipe class and its kind (7 to
  // 11); false when the name or any part asked for is not found.
  bool FindSectionRecord(const std::wstring& name, CSection** section, CPipeSection** record, int32_t* kind) const;
  // Creation passes the wrapper's attributes to the store unchecked.
  bool CreateSection(const CHxSection& section, int32_t& id);
  bool CreatePipeParent(const CHxPipeParent& shape, int32_t& id);
  // Marks the document modified when a record went.
  bool DeleteSectionKindObject(int32_t kind, int32_t id);

  // ---- master records after a merge (hx_doc_masters.cpp) ----
  // The records of one kind by their match key, kept current while duplicates go.
  class CMasterIndex;
  // Appends ("kind", "id") for every record of the kind, or of all eight master kinds for an
  // empty kind; never clears the list.
  bool GetMasterIdList(KeyValueArray& list, const std::wstring& kind) const;
  // The duplicates of each listed (older) record, by the kind's rule; false stops at once.
  bool RemoveDuplicateMasters(const KeyValueArray& list);
  bool MergeDuplicateSection(int32_t sectionId, CMasterIndex* index = nullptr);
  bool MergeDuplicateSectGroup(int32_t groupId, CMasterIndex* index = nullptr);
  void MergeDuplicateSectGroupRec(int32_t recordId, CMasterIndex* index = nullptr);
  // "order" 1, 2, ... of "manhole", "section" (with its members), "secgroup" (with its ranges),
  // or all three for an empty kind.
  bool RenumberMasterOrder(const std::wstring& kind);
  bool RenumberSectionOrder();
  bool RenumberSectGroupOrder();
  // Sorts a section's member ids by "order"; members that are missing or have a negative order
  // are left out and deleted from the store. The store's sort result.
  bool SortSectionMemberIds(int32_t shapeKind, IdList& ids);
  // The member ids of every section key, from one walk of the five shapes in the order the
  // store lists a section's members (a lookup per section would walk them all each time).
  std::unordered_map<std::wstring, IdList> SectionMembersByKey() const;

  // ---- the pipe-section catalogue (hx_doc_pipe_data.cpp) ----
  // The catalogue over the stored records themselves: sections by "order" with their members
  // (negative-order members deleted on the way), groups by "order" with their ranges. False,
  // and nothing loaded, when the project has no section. The caller frees the wrappers.
  bool GetPipeData(CHxPipeData* data);
  // Applies the edit states: members before their section, ranges before their group; then
  // every web whose section group names no group any more takes the group name of the last
  // range kept or created. Always true.
  bool SetPipeData(CHxPipeData* data);
  // Each fills the wrapper from the defaults of its element name; always 1.
  static int InitSectionDefault(CHxSection* wrapper);
  static int InitPipeDefault(CHxPipe* wrapper);
  static int InitCBoxDefault(CHxCBox* wrapper);
  static int InitOBoxDefault(CHxOBox* wrapper);
  static int InitUBoxDefault(CHxUBox* wrapper);
  static int InitEggDefault(CHxEgg* wrapper);
  static int InitSectGroupDefault(CHxSectGroup* wrapper);
  static int InitSectGroupRecDefault(CHxSectGroupRec* wrapper);
  static void InitPipeTemplates(CPipeTemplates& templates);
  // The selection dialog on the catalogue: on OK the chosen code, and a changed catalogue
  // applied, the document marked modified and the change broadcast. The dialog's result.
  int32_t EditPipeSectionDb(std::wstring& code);
  // Message 0x531 to the main frame and every view.
  void NotifyPipeSectionDbChanged();
  // The pipe class the database view shows (0 until it first opens; outlives the view) and
  // the view's automatic-calculation switch (off in a new document object, never saved).
  int32_t GetCurrentSectionId() const noexcept { return m_currentSectionId; }
  void SetCurrentSectionId(int32_t id) noexcept { m_currentSectionId = id; }
  bool IsPipesecAutoCalc() const noexcept { return m_pipesecAutoCalc; }
  void SetPipesecAutoCalc(bool on) noexcept { m_pipesecAutoCalc = on; }
  void SetCatalogueDialogs(ICatalogueDialogs* dialogs) noexcept { m_pCatalogueDialogs = dialogs; }
  // The document's own port, else the one the program installed for every document.
  ICatalogueDialogs* GetCatalogueDialogs() const noexcept {
    return m_pCatalogueDialogs != nullptr ? m_pCatalogueDialogs : ProgramCatalogueDialogs();
  }
  static void SetProgramCatalogueDialogs(ICatalogueDialogs* dialogs) noexcept { ProgramCatalogueDialogs() = dialogs; }

  // ---- the manhole catalogue (hx_doc_catalogue.cpp) ----
  // One wrapper per manhole record by "order", each carrying a copy of its record that the
  // wrapper's owner frees; false (nothing appended) when the project has no manhole.
  bool GetManholeData(std::vector<CHxManhole*>& list);
  // Applies each wrapper by its id (above 0 update, below 0 create, 0 delete), then frees the
  // wrappers and their copies. Always true.
  bool SetManholeData(std::vector<CHxManhole*> list);
  // The manhole database dialog on the catalogue: OK writes every row back, marks the document
  // modified and gives the code of the row that was current (when its id is not 0); Cancel
  // frees the rows and changes nothing. The dialog's result.
  int32_t EditManholeDb(std::wstring& code);

 private:
  static ICatalogueDialogs*& ProgramCatalogueDialogs() noexcept {
    static ICatalogueDialogs* dialogs = nullptr;
    return dialogs;
  }

  ICatalogueDialogs* m_pCatalogueDialogs = nullptr;
  int32_t m_currentSectionId = 0;
  bool m_pipesecAutoCalc = false;
};

}  // namespace dw::doc
