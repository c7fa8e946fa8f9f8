#include "widgets/frame.h"
