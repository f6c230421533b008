#include "TPenCont.h"
