#include "TSELF.h"
