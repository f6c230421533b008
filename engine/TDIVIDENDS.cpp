#include "TDIVIDENDS.h"
