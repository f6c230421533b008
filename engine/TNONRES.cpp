#include "TNONRES.h"
