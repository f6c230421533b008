#include "TMORLUMP.h"
