#pragma once
// The setup commands of the preview without the toolkit: each gives its dialog copies of the
// records it edits and, when the dialog ends with OK and reports a change, writes the copies
// back into the document's store. A record list is written back wrapper by wrapper:
//   id and deleted -> the record is deleted;   id -> the wrapper is flushed into its record;
//   no id          -> a record is created;     no id and deleted -> nothing.
// A create or delete the store refuses is reported (one output line each) and the rest still
// runs. The dialogs themselves register a factory per command; a command without one is
// disabled.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawbeltdat.h"
#include "entities/format/hx_drawfontdat.h"
#include "entities/format/hx_drawindxfdat.h"
#include "entities/format/hx_drawintextdat.h"
#include "entities/format/hx_drawpendat.h"
#include "entities/format/hx_drawsecinfodat.h"
#include "records/base/attribute_map.h"

namespace dw::layouter {

class CFormatDocument;

enum SetupCommand : int32_t {
  ID_VERTICAL_PAPER = 32824,
  ID_VERTICAL_FONT = 32825,
  ID_VERTICAL_PEN = 32826,
  ID_VERTICAL_GENERAL = 32827,
  ID_VERTICAL_ALTITUDE = 32828,
  ID_VERTICAL_DLUPPERBAND = 32829,
  ID_VERTICAL_DL = 32830,
  ID_VERTICAL_BANDS = 32831,
  ID_VERTICAL_LEADER = 32832,
  ID_FILE_OUT_DXF = 32874,
};

// What one dialog works on. Only the parts its command gives are filled.
struct SetupCopies {
  CFormatDocument* store = nullptr;
  bool hasFormat = false;
  CHxDrawFormdat format;
  std::vector<std::unique_ptr<CHxDrawfontdat>> fonts;
  std::vector<std::unique_ptr<CHxDrawpendat>> pens;
  std::vector<std::unique_ptr<CHxDrawbeltdat>> bands;
  std::vector<std::unique_ptr<CHxDrawsecinfodat>> rangeValues;
  std::vector<std::unique_ptr<CHxDrawindxfdat>> insertedDxf;
  std::vector<std::unique_ptr<CHxDrawintextdat>> insertedTexts;
  CAttributeMap formatDefaults, penDefaults, bandDefaults, rangeValueDefaults, insertedDxfDefaults,
      insertedTextDefaults;
  // The leader setup's lower-leader font (kind 10); never written back.
  CHxDrawfontdat leaderFont;
};

// One setup dialog as the command runs it: Run shows it on the copies and answers whether it
// ended with OK; IsEdit is its edited flag.
class ISetupDialog {
 public:
  virtual ~ISetupDialog() = default;
  virtual bool Run(SetupCopies& copies) = 0;
  virtual bool IsEdit() const = 0;
};
using SetupDialogFactory = std::function<std::unique_ptr<ISetupDialog>()>;

// The dialogs registered by command (process-wide; the dialog libraries register theirs).
void RegisterSetupDialog(int32_t command, SetupDialogFactory factory);
void UnregisterSetupDialog(int32_t command);
bool IsSetupCommandAvailable(int32_t command);
// The commands of the table, in menu order.
const std::vector<int32_t>& SetupCommands();

// What a write-back did (refusals are also reported through the sink).
struct WriteBackCounts {
  int32_t created = 0, flushed = 0, deleted = 0, refused = 0;
};

// The copies one command gives its dialog, made from the document.
SetupCopies MakeSetupCopies(CFormatDocument& document, int32_t command);
// Writes the copies of a command back (the format copy and the lists the command edits).
WriteBackCounts WriteBackSetup(CFormatDocument& document, int32_t command, SetupCopies& copies,
                               const std::function<void(const std::wstring&)>& report);

// Runs the command's dialog; true when something was written back (the document is then
// marked modified and the caller rebuilds the preview keeping its zoom). False, nothing
// written and the modified state unchanged, on Cancel, without a change, or for a command
// without a dialog.
bool RunSetupCommand(CFormatDocument& document, int32_t command,
                     const std::function<void(const std::wstring&)>& report);

}  // namespace dw::layouter
