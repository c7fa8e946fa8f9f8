#include "platform/device/recording_dc.h"

#include <algorithm>

#include "base/text/format.h"
#include "platform/text/codepage.h"
