#include "TTOTTAX.h"
