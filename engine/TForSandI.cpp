#include "TForSandI.h"
