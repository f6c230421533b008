#include "TPARTFOREIGN.h"
