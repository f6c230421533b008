#include "TCGADJUST.h"
