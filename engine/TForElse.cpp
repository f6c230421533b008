#include "TForElse.h"
