#include "engine/core/log.h"

int main() {
    engine::Log::info("pellume");
    return 0;
}
