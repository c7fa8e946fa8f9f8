#pragma once
// Import Conversion File (32781) and Export Conversion File (32782): the conversion-set dialog
// names the set and the record order, the converter reads a file into the current web or writes
// the web as one. An import then removes the coefficient sets it duplicated and renumbers the
// manholes' order.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

class wxEvtHandler;
namespace dw::doc {
class CHxDoc;
}

inline constexpr int32_t kCommandImportConversion = 32781;
inline constexpr int32_t kCommandExportConversion = 32782;

// The conversion-set dialog as the commands see it: it lists the sets of the parameter file;
// OK gives the chosen set number (from 1) and the record order (0 input ascending, 1 input
// descending, 2 route length, 3 route number).
class IConversionSetDialog {
 public:
  virtual ~IConversionSetDialog() = default;
  virtual bool Choose(const std::wstring& parameterFile, int32_t& setNumber, int32_t& order) = 0;
};

// The program's conversion-set dialog, lent to the commands (not owned). Without one the
// commands say that the dialog is not available.
void SetConversionSetDialog(IConversionSetDialog* dialog);

// The converter's result (1 done, 0 failed, 2 cancelled or no set), or -1 when the dialog was
// cancelled. The import's file dialog starts in initialFolder; messages go to the message pane.
// A done import marks the document modified; a failed merge of the duplicated coefficient sets
// shows 2455.
int32_t ImportConversionFile(dw::doc::CHxDoc& doc, IConversionSetDialog& dialog, const std::wstring& parameterFile,
                             const std::wstring& initialFolder);
// The proposed output name derives from documentPath.
int32_t ExportConversionFile(dw::doc::CHxDoc& doc, IConversionSetDialog& dialog, const std::wstring& parameterFile,
                             const std::wstring& documentPath);

std::set<int32_t> ConversionCommandIds();
// The import's file dialog starts in the program folder, asked for when the command runs.
void BindConversionCommands(wxEvtHandler& application, std::function<std::wstring()> programFolder);
