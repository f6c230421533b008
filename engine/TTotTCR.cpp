#include "TTotTCR.h"
