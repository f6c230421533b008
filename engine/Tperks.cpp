#include "Tperks.h"
