# PELLUME_SANITIZE=ON builds everything (game, tools, tests, fuzz targets)
# with AddressSanitizer and UndefinedBehaviorSanitizer, plus the check of
# floating-point to integer conversions that -fsanitize=undefined leaves out
# (a JSON number too large for an int). Undefined behaviour stops the program
# like a memory fault does, so a test that meets either fails.
#   cmake --preset asan && cmake --build --preset asan && ctest --preset asan
option(PELLUME_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PELLUME_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# PELLUME_LIBFUZZER=ON (with clang: CC=clang CXX=clang++, or the libfuzzer
# preset) builds the fuzz targets with libFuzzer, and everything they link
# with its coverage hooks and ASan and UBSan.
option(PELLUME_LIBFUZZER "Build the fuzz targets with libFuzzer (clang only)" OFF)
if(PELLUME_LIBFUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PELLUME_LIBFUZZER needs clang (CXX=clang++); GCC has no libFuzzer")
  endif()
  # clang 14 cannot emit its function-type check beside the coverage hooks
  # ("Cannot represent a difference across sections"): that one check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize=function
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
