#include "TAllOthInc.h"
