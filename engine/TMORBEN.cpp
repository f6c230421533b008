#include "TMORBEN.h"
