#include "TSORTINC.h"
