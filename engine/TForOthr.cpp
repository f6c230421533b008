#include "TForOthr.h"
