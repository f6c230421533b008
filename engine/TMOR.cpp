#include "TMOR.h"
