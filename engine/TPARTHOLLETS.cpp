#include "TPARTHOLLETS.h"
