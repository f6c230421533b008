#include "TForProp.h"
