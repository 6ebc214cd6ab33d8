# Our own code builds with every warning as an error (PELLUME_WERROR=OFF keeps
# them warnings, to survey what a new warning flag would cost). The stricter
# flags are GCC's set as the desktop build sees them; other compilers (the
# browser build's clang) get the common ones.
option(PELLUME_WERROR "Treat warnings in our own code as errors" ON)
function(pellume_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow -Wpedantic -Wold-style-cast -Wnon-virtual-dtor
                                             -Woverloaded-virtual)
  endif()
  if(PELLUME_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
