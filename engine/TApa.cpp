#include "TApa.h"
