#include "TCarryBack.h"
