#include "TTST.h"
