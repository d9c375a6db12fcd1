#include "texts/rulesettexts.h"
