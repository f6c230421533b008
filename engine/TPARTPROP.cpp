#include "TPARTPROP.h"
