#include "TPARTVALID.h"
