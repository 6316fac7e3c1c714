# How every target of the project is compiled: warnings, source and console charsets, and the
# 32-bit wrap-around arithmetic that the exercises count on.

set(CONSOLE_CHARSET "GBK" CACHE STRING "Charset of the console text the programs write: GBK or UTF-8")
set_property(CACHE CONSOLE_CHARSET PROPERTY STRINGS GBK UTF-8)
if(NOT CONSOLE_CHARSET MATCHES "^(GBK|UTF-8)$")
  message(FATAL_ERROR "CONSOLE_CHARSET must be GBK or UTF-8, not '${CONSOLE_CHARSET}'")
endif()

# The warnings every target is built with; CI adds -Werror through CMAKE_COMPILE_WARNING_AS_ERROR.
set(PROJECT_WARNINGS
  -Wall
  -Wextra        # unused parameters, signed/unsigned comparisons and the like
  -Wpedantic     # anything beyond ISO C++
  -Wformat=2     # -Wall's -Wformat plus -Wformat-nonliteral, -Wformat-security and -Wformat-y2k
)
if(MSVC)
  set(PROJECT_WARNINGS /W4)
endif()

# Sources are UTF-8; literals are stored in the console charset, so the programs write GBK bytes.
if(MSVC)
  if(CONSOLE_CHARSET STREQUAL "GBK")
    set(CHARSET_FLAGS /source-charset:utf-8 /execution-charset:.936)
  else()
    set(CHARSET_FLAGS /utf-8)
  endif()
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=${CONSOLE_CHARSET})
elseif(NOT CONSOLE_CHARSET STREQUAL "UTF-8")
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER_ID} cannot convert string literals to ${CONSOLE_CHARSET}; "
                      "use g++ or configure with -DCONSOLE_CHARSET=UTF-8")
endif()

function(project_warnings target)
  target_compile_options(${target} PRIVATE ${PROJECT_WARNINGS})
endfunction()

# For targets whose literals are console text: the programs, the console layer, the tests.
function(console_text target)
  project_warnings(${target})
  target_compile_options(${target} PRIVATE ${CHARSET_FLAGS})
endfunction()

# add_program(<name>): builds <name>.cpp of the current folder into the executable <name>.
function(add_program name)
  add_executable(${name} ${name}.cpp)
  console_text(${name})
  # int arithmetic wraps at 32 bits in these exercises; -fwrapv makes that defined behaviour.
  if(NOT MSVC)
    target_compile_options(${name} PRIVATE -fwrapv)
  endif()
  if(ARGN)
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
  # Each folder's programs, for the tests that run them.
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set_property(GLOBAL APPEND PROPERTY PROGRAMS_${folder} ${name})
endfunction()
