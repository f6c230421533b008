#include "TSETOFFDEDS.h"
