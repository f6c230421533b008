#include "TMntOut.h"
