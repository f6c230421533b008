#include "TSUM.h"
