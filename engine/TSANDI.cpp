#include "TSANDI.h"
