// The data-entry commands and the enable states of the web-dependent commands, without the toolkit.
#include "app/grids/data_entry_commands.h"

#include <algorithm>
#include <iterator>

#include "app/grids/data_grid_strings.h"

namespace dw {

namespace {

// Sorts command ids into groups and works out from the group and the caller's state whether a
// command is enabled. An update goes from id to group to enable flag, with a change of text for
// one group; a command being run goes from the id range to the view registration, then to an
// existing or a new frame. Nothing is kept between calls. No id stands in two lists, so the search
// order does not matter.
constexpr int32_t kNeedsWeb[] = {32790, 32794, 32795, 32816, 32817, 32818, 32988};
constexpr int32_t kNeedsWebWithSpans[] = {32796, 32797, 32798, 32799, 32800, 32801, 32802, 32821, 32823, 32825,
                                          32841, 32842, 32843, 32844, 32845, 32848, 32849, 32867, 32882, 32996,
                                          32999, 33012, 33005, 33006};
constexpr int32_t kFullModeNeedsWeb[] = {32987, 32777};
constexpr int32_t kFullModeNeedsWebWithSpans[] = {32782, 33000, 33008, 33010, 33011, 33013};

template <std::size_t N>
bool In(const int32_t (&ids)[N], int32_t id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

CommandNeed NeedOfCommand(int32_t id) {
  if (In(kNeedsWeb, id)) return CommandNeed::Web;
  if (In(kNeedsWebWithSpans, id)) return CommandNeed::WebWithSpans;
  if (In(kFullModeNeedsWeb, id)) return CommandNeed::FullModeWeb;
  if (In(kFullModeNeedsWebWithSpans, id)) return CommandNeed::FullModeWebWithSpans;
  if (id == kAreaHouseholdsCommand) return CommandNeed::AreaHouseholds;
  return CommandNeed::None;
}

bool IsCommandEnabled(CommandNeed need, const DataEntryState& state) {
  // Spans count only while a web is selected, so a webHasSpans left true without a selection
  // enables nothing.
  const bool withSpans = state.webSelected && state.webHasSpans;
  switch (need) {
    case CommandNeed::Web: return state.webSelected;
    case CommandNeed::WebWithSpans:
    case CommandNeed::AreaHouseholds: return withSpans;
    case CommandNeed::FullModeWeb: return state.fullMode && state.webSelected;
    case CommandNeed::FullModeWebWithSpans: return state.fullMode && withSpans;
    case CommandNeed::None: break;
  }
  return true;
}

void UpdateWebCommand(int32_t commandId, const DataEntryState& state, HxCmdState* cmd, bool viewRegistered) {
  const CommandNeed need = NeedOfCommand(commandId);
  if (need == CommandNeed::None) return;
  const bool dataEntry = commandId >= kFirstDataEntryCommand && commandId <= kLastDataEntryCommand;
  // Registration matters only from 32793 to 32803: with viewRegistered false, 32796 is disabled
  // even for a web with spans, while 32816 still follows webSelected alone.
  const bool enabled = IsCommandEnabled(need, state) && (!dataEntry || viewRegistered);
  // The text changes only when the command ends up enabled and the web has a record, since
  // disposalType belongs to that record; otherwise the previous text stays.
  if (need == CommandNeed::AreaHouseholds && enabled && state.webRecord) {
    const bool households = state.disposalType == 1;
    if (cmd->kind == 1) cmd->SetText(LoadDataGridString(households ? IDS_DG_HOUSEHOLDS_MENU : IDS_DG_AREA_MENU));
    else cmd->SetText(LoadDataGridString(households ? IDS_DG_HOUSEHOLDS_ITEM : IDS_DG_AREA_ITEM));
  }
  cmd->Enable(enabled);
}

void OnDataEntryCommand(int32_t commandId, IDataEntryFrames& frames) {
  if (commandId < kFirstDataEntryCommand || commandId > kLastDataEntryCommand) return;
  if (!frames.IsViewRegistered(commandId)) return;
  // Looking for an open frame first keeps a repeated command from making a second one.
  if (const intptr_t frame = frames.FindChildFrameForCommand(commandId); frame != 0) {
    frames.ActivateFrame(frame);
    return;
  }
  if (!frames.CreateFrame(commandId)) frames.ShowCreateFailed();
}

}  // namespace dw
