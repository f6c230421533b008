#include "TTAXBANDS.h"
