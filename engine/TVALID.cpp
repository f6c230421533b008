#include "TVALID.h"
