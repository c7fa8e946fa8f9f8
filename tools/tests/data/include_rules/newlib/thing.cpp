#include "base/text/format.h"
