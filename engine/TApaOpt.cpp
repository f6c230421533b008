#include "TApaOpt.h"
