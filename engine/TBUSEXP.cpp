#include "TBUSEXP.h"
