#include <gtest/gtest.h>

#include "keeper/store/object_manager.h"
#include "record_helper.h"
#include "records/base/pipe_object.h"
#include "records/tests/record_helper.h"
#include "test_support/scratch_folder.h"
