#include "Tlumpsum.h"
