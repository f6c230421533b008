#include "TINTEREST.h"
