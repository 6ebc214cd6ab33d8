# Sources per platform. A file named web_<name>.cpp is the browser build's
# version of <name>.cpp in the same folder (or a browser-only file): the
# desktop build leaves out every web_*.cpp, the browser build the files they
# replace.
function(pellume_platform_sources list_var)
  set(kept)
  foreach(file ${${list_var}})
    get_filename_component(name ${file} NAME)
    get_filename_component(dir ${file} DIRECTORY)
    if(EMSCRIPTEN)
      if(NOT name MATCHES "^web_" AND EXISTS ${dir}/web_${name})
        continue()
      endif()
    elseif(name MATCHES "^web_")
      continue()
    endif()
    list(APPEND kept ${file})
  endforeach()
  set(${list_var} ${kept} PARENT_SCOPE)
endfunction()
