#include "TWba.h"
