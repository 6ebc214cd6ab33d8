# Our own code builds with every warning as an error (PELLUME_WERROR=OFF keeps
# them warnings, to survey what a new warning flag would cost).
option(PELLUME_WERROR "Treat warnings in our own code as errors" ON)
function(pellume_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(PELLUME_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
