#include "TSurpOpt.h"
