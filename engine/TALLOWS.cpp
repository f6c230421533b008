#include "TALLOWS.h"
