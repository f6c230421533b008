#include "TPARTINTEREST.h"
