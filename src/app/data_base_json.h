#pragma once
// The global state as JSON, for the automation seam's {"op":"db"}.
#include "app/script_runner.h"

Json dataBaseJson();
