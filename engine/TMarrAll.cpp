#include "TMarrAll.h"
