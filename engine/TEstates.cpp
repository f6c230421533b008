#include "TEstates.h"
