#include "TTrans.h"
