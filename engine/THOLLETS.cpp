#include "THOLLETS.h"
