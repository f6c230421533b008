#include "TTRUSTS.h"
