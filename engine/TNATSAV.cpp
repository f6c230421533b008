#include "TNATSAV.h"
