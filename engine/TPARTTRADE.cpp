#include "TPARTTRADE.h"
