// The data-entry commands: one frame per view and web, and the enable states of the commands
// that need a web, spans, or full mode, with the Area/Households text.
#include <gtest/gtest.h>

#include <vector>

#include "app/grids/data_entry_commands.h"
#include "test_support/language_scope.h"

namespace {

using dw::DataEntryState;
using dw::HxCmdState;

// Runs one command through UpdateWebCommand and returns the enable flag it leaves behind.
bool Enabled(int32_t id, const DataEntryState& state) {
  HxCmdState cmd;
  // The flag starts as the opposite of HxCmdState's default, so a command that UpdateWebCommand
  // leaves untouched does not come back looking like a default state.
  cmd.enabled = !cmd.enabled;
  dw::UpdateWebCommand(id, state, &cmd);
  return cmd.enabled;
}

TEST(DataEntryCommands, EnableStatesFollowTheWebAndTheMode) {
  // The web is there and the third flag is on, but there are no spans: 32794 and 32795 need none,
  // while 32796 to 32803 all do.
  DataEntryState noSpans{true, false, true};
  for (const int32_t id : {32794, 32795}) EXPECT_TRUE(Enabled(id, noSpans)) << id;
  for (int32_t id = 32796; id <= 32803; ++id) EXPECT_FALSE(Enabled(id, noSpans)) << id;
  EXPECT_TRUE(Enabled(32777, noSpans));
  EXPECT_FALSE(Enabled(32782, noSpans));

  // Here only the third flag is off. 32777 was enabled without spans above, so its refusal here
  // comes from that flag alone.
  DataEntryState slave{true, true, false};
  for (const int32_t id : {32987, 32777, 32782, 33000, 33008, 33010, 33011, 33013}) EXPECT_FALSE(Enabled(id, slave)) << id;
  for (const int32_t id : {32794, 32797, 32848, 32842}) EXPECT_TRUE(Enabled(id, slave)) << id;

  DataEntryState none{false, false, true};
  for (const int32_t id : {32790, 32797, 32777, 32782}) EXPECT_FALSE(Enabled(id, none)) << id;

  // A view not built yet keeps its command disabled.
  HxCmdState cmd;
  // This state has both a web and spans, so the false passed as the last argument is what the case
  // is about.
  dw::UpdateWebCommand(32800, slave, &cmd, false);
  EXPECT_FALSE(cmd.enabled);
}

TEST(DataEntryCommands, AreaHouseholdsTextFollowsTheDisposalType) {
  // The expected texts are the English ones, so the language is held for the whole test.
  dw::test::CEnglishScope english;
  struct Case {
    int32_t type;
    int kind;
    const wchar_t* text;
  };
  // Type 1 gives the households text, types 0 and 2 the area text. Kind 1 carries the "(&A)"
  // access key; kinds 2 and 3 get the text without it.
  for (const Case& c : {Case{1, 1, L"number of households data(&A)"}, Case{0, 1, L"Area data(&A)"},
                        Case{1, 3, L"number of households data"}, Case{2, 2, L"Area data"}}) {
    HxCmdState cmd;
    cmd.kind = c.kind;
    dw::UpdateWebCommand(32803, DataEntryState{true, true, true, true, c.type}, &cmd);
    EXPECT_TRUE(cmd.enabled);
    EXPECT_EQ(c.text, cmd.text);
  }
  // Without a web record the text stays.
  HxCmdState cmd;
  cmd.kind = 1;
  cmd.text = L"kept";
  // Type 1 would choose the households text, but the fourth flag is off, so the type is not looked
  // at and "kept" survives.
  dw::UpdateWebCommand(32803, DataEntryState{true, true, true, false, 1}, &cmd);
  EXPECT_EQ(L"kept", cmd.text);
}

TEST(DataEntryCommands, ASecondCommandActivatesTheOpenFrame) {
  struct Frames : dw::IDataEntryFrames {
    std::vector<int32_t> open;  // commands with a frame
    std::vector<intptr_t> activated;
    int creations = 0, failures = 0;
    bool creationWorks = true;
    bool IsViewRegistered(int32_t id) const override { return id != 32800; }
    // The handle is the position in the open list plus one, because 0 has to mean that no frame
    // was found.
    intptr_t FindChildFrameForCommand(int32_t id) override {
      for (std::size_t i = 0; i < open.size(); ++i)
        if (open[i] == id) return static_cast<intptr_t>(i + 1);
      return 0;
    }
    void ActivateFrame(intptr_t frame) override { activated.push_back(frame); }
    bool CreateFrame(int32_t id) override {
      ++creations;
      // Only a creation that works enters the list, so a later command finds a frame just when one
      // really opened.
      if (creationWorks) open.push_back(id);
      return creationWorks;
    }
    void ShowCreateFailed() override { ++failures; }
  } frames;
  // The first two commands create frames 1 and 2. The third finds 32797 at position 0, handle 1,
  // and activates it, which leaves two creations and one activation.
  dw::OnDataEntryCommand(32797, frames);
  dw::OnDataEntryCommand(32799, frames);
  dw::OnDataEntryCommand(32797, frames);
  EXPECT_EQ(2, frames.creations);
  EXPECT_EQ(std::vector<intptr_t>{1}, frames.activated);
  dw::OnDataEntryCommand(32800, frames);  // not registered
  // The fake reports 32900 as registered, so only the range check of the command itself can stop
  // it.
  dw::OnDataEntryCommand(32900, frames);  // outside the range
  EXPECT_EQ(2, frames.creations);
  frames.creationWorks = false;
  // 32798 has no frame yet, so it reaches CreateFrame, which now fails and must be reported once.
  dw::OnDataEntryCommand(32798, frames);
  EXPECT_EQ(1, frames.failures);
}

}  // namespace
