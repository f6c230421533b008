#include "TPARTPROFIT.h"
