#include "TNOTTAX.h"
