#include "TFORLIFE.h"
