#include "TCGT.h"
