#include "TLifeIns.h"
