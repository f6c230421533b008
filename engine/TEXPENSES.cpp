#include "TEXPENSES.h"
