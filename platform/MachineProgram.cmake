# machine_program(<name> <object-library>): the program's own executable, which boots the
# configured machine and runs it, and a place for it in pcsim.  machine_standin(<object-library>):
# a stand-in or pcsim commands, linked into pcsim only.  Any folder may include this file.
# Both take object libraries: registrars (ProgramRegistrar, StandinRegistrar, PcsimCommand) in a
# static library are dropped by the linker, since nothing refers to them.
include_guard(GLOBAL)

function(machine_program name objlib)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/platform/progmain.cpp)
  target_compile_definitions(${name} PRIVATE MACHINE_PROGRAM="${name}")
  target_link_libraries(${name} PRIVATE ${objlib} platform)
  set_property(GLOBAL APPEND PROPERTY MACHINE_PROGRAM_LIBS ${objlib})
endfunction()

function(machine_standin objlib)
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
