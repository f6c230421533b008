#include "TCTC.h"
