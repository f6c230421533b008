#include "TPARTDIVIDENDS.h"
