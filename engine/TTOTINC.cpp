#include "TTOTINC.h"
