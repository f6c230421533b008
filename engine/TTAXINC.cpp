#include "TTAXINC.h"
