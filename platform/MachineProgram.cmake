# machine_program(<name> <object-library>): the program's own executable, which boots a fresh
# machine and runs it, and a place for it in pcsim.  Any folder may include this file.
include_guard(GLOBAL)

function(machine_program name objlib)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/platform/progmain.cpp)
  target_compile_definitions(${name} PRIVATE MACHINE_PROGRAM="${name}")
  target_link_libraries(${name} PRIVATE ${objlib} platform)
  set_property(GLOBAL APPEND PROPERTY MACHINE_PROGRAM_LIBS ${objlib})
endfunction()

# pcsim links every program library registered, once all folders are read.
function(_machine_link_pcsim)
  get_property(libs GLOBAL PROPERTY MACHINE_PROGRAM_LIBS)
  if(libs)
    list(REMOVE_DUPLICATES libs)
    target_link_libraries(pcsim PRIVATE ${libs})
  endif()
endfunction()
