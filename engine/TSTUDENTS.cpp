#include "TSTUDENTS.h"
