#include "TTURNOVER.h"
