#pragma once
// CProfileDrawPage, the part the entity writers need: the page's entities in drawing order
// (owned), the store it draws from with the current format's pen and font records, the error
// report, the state the writers keep between their steps, and the support path. The page
// building itself grows around this core.
//
// Error report: "ERR(%d):%s" with the id and the text. Called from the main program or the
// viewer (calling application 0 or 2) it goes to the message pane with a beep; otherwise to a
// message box.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drawing/entities/ent_base.h"
#include "drawing/entities/font_dat.h"

class CObjectManager;
class CDrawpendat;
class CDrawfontdat;
namespace dw {
class IMessageOutput;
}

// One row of the DXF layer table: the layer's name, the colour written for it and the pen's DXF
// line type.
struct tagDXFTBLLAY {
  std::wstring name;
  int colour = 7;
  int lineType = 0;
};

class CProfileDrawPage {
 public:
  // The store is the caller's and must outlive the page.
  explicit CProfileDrawPage(CObjectManager* store);
  ~CProfileDrawPage();
  CProfileDrawPage(const CProfileDrawPage&) = delete;
  CProfileDrawPage& operator=(const CProfileDrawPage&) = delete;

  CObjectManager* GetStore() const { return m_store; }

  // ---- entities, in drawing order
  int GetEntSize() const { return static_cast<int>(m_entities.size()); }
  // The entity at the index, null outside the range.
  CProfileEntBase* GetEntDat(int index) const;
  // Takes the entity over; its index.
  int AddEnt(std::unique_ptr<CProfileEntBase> entity);
  void RemoveAllEnt() { m_entities.clear(); }
  // Loads every entity's pen attributes and refreshes its rectangle (texts compute their
  // corners first): what the page does once it is built.
  void FinishEntities();

  // ---- the current format's records: the first format record, the pens and fonts in list
  // order (re-read by ReadFormat, which the constructor calls).
  void ReadFormat();
  const CDrawformdat* GetFormat() const { return m_format; }
  const std::vector<const CDrawpendat*>& GetPenList() const { return m_pens; }
  // The first pen record of the type, or null.
  const CDrawpendat* FindPen(DrawPenType type) const;
  // Fills `font` from the first font record of the type and returns 1; 0 (font unchanged)
  // when there is none.
  int GetDrawFont(DrawFontType type, CProfileFontDat& font) const;

  // ---- error report
  void ErrOut(uint32_t id) const;
  void ErrOut(uint32_t id, const std::wstring& text) const;
  // A pen type the format has no pen record for: message 212 with the type's number and name,
  // unless the page is in check mode.
  void ErrOutPen(DrawPenType type) const;
  void SetCheckMode(bool check) { m_checkMode = check; }
  bool IsCheckMode() const { return m_checkMode; }
  // 0 main program, 1 format editor, 2 viewer...
  void SetCallingApplication(int32_t application) { m_application = application; }
  int32_t GetCallingApplication() const { return m_application; }

  // ---- the support folder the page and the writers use (process-wide setting)
  static void set_support(const wchar_t* path);
  static std::wstring get_support();
  // The support folder itself (supportDir of the setting, which may name a file in it): where
  // the page looks up formats and marks.
  static std::wstring get_support_dir();

  // ---- DXF release 14 output from the three templates (header, table, block); 1 on success,
  // 0 on failure with a report (drawing/writers/dxf_writer.cpp). The output is replaced only
  // when the whole file has been written.
  int DxfOutProfile13(const std::wstring& output, const std::wstring& headerTemplate,
                      const std::wstring& tableTemplate, const std::wstring& blockTemplate);

  // ---- writer state: emptied and refilled by each writer that uses it
  std::vector<std::wstring> m_layerNames;
  std::vector<tagDXFTBLLAY> m_dxfLayers;
  std::vector<std::wstring> m_fontNames;
  int32_t m_plotUnit = 0;
  int32_t m_plotLeft = 0, m_plotTop = 0, m_plotRight = 0, m_plotBottom = 0;

 private:
  CObjectManager* m_store;
  std::vector<std::unique_ptr<CProfileEntBase>> m_entities;
  const CDrawformdat* m_format = nullptr;
  std::vector<const CDrawpendat*> m_pens;
  std::vector<const CDrawfontdat*> m_fonts;
  int32_t m_application = 0;
  bool m_checkMode = false;
};
