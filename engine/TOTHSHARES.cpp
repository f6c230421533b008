#include "TOTHSHARES.h"
