#include "TOthouts.h"
