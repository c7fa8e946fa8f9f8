#pragma once
// Renumbering in bulk: route numbers, extra numbers, manhole numbers and the station numbers of
// ground-level change points, each chosen in a transfer dialog and optionally listed in a
// change log (code page 932, CR LF, one line "%6d: %10s   %10s" per changed object, padded
// in bytes as the list's readers count them) that is opened for the person afterwards.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "keeper/files/atomic_file.h"
#include "keeper/store/store_types.h"
#include "records/base/text_output.h"

class CObjectManager;

namespace dw::doc {

class CHxDoc;

// One row of a transfer dialog.
struct CRenumberRow {
  int32_t id = 0;
  std::wstring oldValue;
  std::wstring newValue;
  bool take = true;  // the row takes part
};

struct CRenumberChoice {
  std::vector<CRenumberRow> rows;
  bool writeLog = false;
};

// The change-point dialogs resolve their route range into an ordered list of route ids.
struct CGlAutoChoice {
  IdList routeIds;
  int32_t direction = 0;  // 0 upper to lower, 1 lower to upper
  double interval = 0;
  int32_t type = 0;       // 0 planned, 1 existing, 2 both
};

struct CGlRenumberChoice {
  IdList routeIds;
  std::wstring prefix;
  int32_t start = 1;
  std::wstring suffix;
  int32_t direction = 0;
  bool writeLog = false;
};

// The transfer dialogs, the support folder the logs go to, and the desktop's opener.
class IRenumberPorts {
 public:
  virtual ~IRenumberPorts() = default;
  // Route-number transfer: mode 0 route numbers, 1 extra numbers. True for OK.
  virtual bool RenumberRoutenum(CObjectManager& store, int32_t webId, int32_t mode, CRenumberChoice& choice) = 0;
  virtual bool RenumberMholeno(CObjectManager& store, int32_t webId, CRenumberChoice& choice) = 0;
  virtual bool GlchangeAuto(CObjectManager& store, int32_t webId, CGlAutoChoice& choice) = 0;
  // Opened with prefix "", start 1, suffix "" and no log.
  virtual bool GlchangeRenumber(CObjectManager& store, int32_t webId, CGlRenumberChoice& choice) = 0;
  virtual std::wstring SupportFolder() const = 0;
  // The desktop's application for the file, started with an argument vector (never a shell
  // command line, so no character of the path can change what runs).
  virtual void OpenLog(const std::wstring& path);
  // A message box with an OK button.
  virtual void ShowMessage(const std::wstring& text);
};

// A change log being written. Lines are numbered from 1; only changed objects are listed.
class CRenumberLog : public ITextOutput {
 public:
  CRenumberLog() = default;
  ~CRenumberLog() override;
  CRenumberLog(const CRenumberLog&) = delete;
  CRenumberLog& operator=(const CRenumberLog&) = delete;
  bool Open(const std::wstring& path);
  bool IsOpen() const noexcept { return m_file.IsOpen(); }
  void Add(const std::wstring& oldValue, const std::wstring& newValue);
  // Writes the text converted to code page 932, each line feed as CR LF.
  void WriteString(std::wstring_view text) override;
  // Gives the finished log its name (a new regular file renamed over it). False when a write or
  // the close failed; the earlier log at the name then stays.
  bool Close();
  // One line of the list, in code page 932 bytes without the line end.
  static std::string FormatLine(int32_t number, const std::wstring& oldValue, const std::wstring& newValue);

 private:
  void Put(std::string_view bytes);

  CAtomicFile m_file;
  int32_t m_count = 0;
  bool m_failed = false;
};

// The route-number run of one web: the dialog, the new numbers written, the destination
// numbers brought up to date, the log. The changed routes in the dialog's row order.
class CRouteReNumberManipulate {
 public:
  CRouteReNumberManipulate(CObjectManager& store, IRenumberPorts& ports) : m_store(store), m_ports(ports) {}
  bool Run(int32_t webId, const std::wstring& logPath, IdList& changedRoutes);

 private:
  CObjectManager& m_store;
  IRenumberPorts& m_ports;
};

// The manhole-number run of one web.
class CManHoleReNumberManipulate {
 public:
  CManHoleReNumberManipulate(CObjectManager& store, IRenumberPorts& ports) : m_store(store), m_ports(ports) {}
  virtual ~CManHoleReNumberManipulate() = default;
  bool Run(CHxDoc& document, int32_t webId, const std::wstring& logPath);

 private:
  CObjectManager& m_store;
  IRenumberPorts& m_ports;
};

// The log file names in the support folder.
inline constexpr wchar_t kRouteLogName[] = L"ReNumRoute.txt";
inline constexpr wchar_t kExtraLogName[] = L"RenumSubnum.txt";
inline constexpr wchar_t kManholeLogName[] = L"ReNumManHole.txt";
inline constexpr wchar_t kGlChangeLogName[] = L"ReNumGlchnage.txt";

}  // namespace dw::doc
