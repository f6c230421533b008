#include "TMarried.h"
