#include "TPENSIONS.h"
