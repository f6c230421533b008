#include "TNICS.h"
