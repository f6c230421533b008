#include "TANNUITIES.h"
