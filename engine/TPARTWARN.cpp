#include "TPARTWARN.h"
