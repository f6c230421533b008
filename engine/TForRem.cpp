#include "TForRem.h"
