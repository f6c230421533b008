#include "TPARTUNTAXED.h"
