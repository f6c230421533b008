#include "TWARN.h"
