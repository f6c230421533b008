#include "TCGTAX.h"
