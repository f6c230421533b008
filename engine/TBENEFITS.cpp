#include "TBENEFITS.h"
