# A module of the program: a shared library that the binary loads at run time
# (platform/run_time_module.h), so that the binary links none of the libraries it needs. Built
# beside the binary, which looks for it there, and installed in lib/jr4lab/ beside bin/. Only its
# entry is exported; the copies of the program's own code inside stay the module's. A symbol
# missing from it fails its link, not its loading (the fuzz preset leaves the sanitizers'
# symbols to the executable that loads it).
function(jr4lab_run_time_module target file_name)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  if(NOT JR4LAB_FUZZ)
    target_link_options(${target} PRIVATE -Wl,-z,defs)
  endif()
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${file_name}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app)
  install(TARGETS ${target} LIBRARY DESTINATION lib/jr4lab)
endfunction()
