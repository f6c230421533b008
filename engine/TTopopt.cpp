#include "TTopopt.h"
