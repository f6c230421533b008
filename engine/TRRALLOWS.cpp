#include "TRRALLOWS.h"
