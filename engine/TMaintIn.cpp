#include "TMaintIn.h"
