// The format file dialog's work: the six paths from the project, a cancelled choice, and OK.
#include <gtest/gtest.h>

#include <string>

#include "keeper/files/project_reader.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/draw_form_model.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

class DrawFormTest : public ViewerTest {};

TEST_F(DrawFormTest, ACancelledChoiceLeavesThePathAndOkWritesTheSix) {
  CObjectManager store;
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
  CDrawFormModel form;
  ASSERT_TRUE(form.Load(store));
  EXPECT_EQ(form.paths[0], L"sample.hxd");
  // No answer has been given to the chooser yet, so Browse returns false and must not touch the
  // path.
  EXPECT_FALSE(form.Browse(0));  // the chooser answers Cancel
  EXPECT_EQ(form.paths[0], L"sample.hxd");
  chooser.answers = {L"/forms/storm.hxd"};
  EXPECT_TRUE(form.Browse(1));
  EXPECT_EQ(form.paths[1], L"/forms/storm.hxd");
  // This path is set without Browse and names no real file; Save has to write the text as it
  // stands.
  form.paths[5] = L"typed, not checked.hxd";
  ASSERT_TRUE(form.Save(store));
  const CProject* project = store.GetProjectObjectOriginal();
  // The position in the array decides the attribute: 0 goes to drawforms, 1 to drawformr and 5 to
  // drawformvv. Reordering the paths would store them under the wrong names.
  EXPECT_EQ(project->GetSubAttribute(L"drawforms"), L"sample.hxd");
  EXPECT_EQ(project->GetSubAttribute(L"drawformr"), L"/forms/storm.hxd");
  EXPECT_EQ(project->GetSubAttribute(L"drawformvv"), L"typed, not checked.hxd");
  CObjectManager empty;
  // The new store had no project read into it, so Load has nothing to take paths from and reports
  // failure.
  EXPECT_FALSE(form.Load(empty));
}

}  // namespace
}  // namespace dw::viewer::test
