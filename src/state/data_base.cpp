#include "state/data_base.h"
// DataBase is header-only static state; this unit keeps the header compiled on its own.
