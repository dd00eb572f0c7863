# Fails when an include crosses a layer the build draws (run by ctest as IncludeLayers):
# - a file of engine/<module>/ includes only its own module and the modules it depends on;
# - engine/ never includes game/ or app/, game/ never includes app/;
# - game/ includes only the engine modules the game links;
# - headers under engine/ and every file under game/ include no outside library beyond the
#   standard library, glm and nlohmann-json (those are part of our headers); the libraries the
#   engine wraps (SDL, SQLite, librsvg, SoundTouch...) stay inside the wrapper's .cpp files.
#
# cmake -DSOURCE_DIR=<tree> -DMODULES=<core:;render:core;...> -DGAME_MODULES=<core;ui;...> -P check_includes.cmake

cmake_minimum_required(VERSION 3.25)
foreach(var SOURCE_DIR MODULES GAME_MODULES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_includes: ${var} is not set")
  endif()
endforeach()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(STANDARD_HEADERS
  algorithm any array atomic barrier bit bitset charconv chrono compare complex concepts
  condition_variable coroutine deque exception execution filesystem format forward_list fstream
  functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list
  locale map memory memory_resource mutex new numbers numeric optional ostream queue random ranges
  ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream stack
  stdexcept stop_token streambuf string string_view syncstream system_error thread tuple type_traits
  typeindex typeinfo unordered_map unordered_set utility valarray variant vector version
  cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg cstddef
  cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
  # the compiler's own runtime (demangled type names)
  cxxabi.h)

# "name:dep,dep" pairs into DEPENDS_<name>, then each list closed over the dependencies' own.
set(ALL_MODULES "")
foreach(entry IN LISTS MODULES)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(LENGTH parts count)
  set(DEPENDS_${name} "")
  if(count GREATER 1)
    list(GET parts 1 deps)
    string(REPLACE "," ";" DEPENDS_${name} "${deps}")
  endif()
  list(APPEND ALL_MODULES ${name})
endforeach()
foreach(name IN LISTS ALL_MODULES)
  set(closed ${DEPENDS_${name}})
  set(index 0)
  list(LENGTH closed size)
  while(index LESS size)
    list(GET closed ${index} dep)
    list(APPEND closed ${DEPENDS_${dep}})
    list(REMOVE_DUPLICATES closed)
    list(LENGTH closed size)
    math(EXPR index "${index} + 1")
  endwhile()
  set(REACH_${name} ${name} ${closed})
endforeach()

set(violations 0)
macro(violation file text)
  message("${file}: ${text}")
  math(EXPR violations "${violations} + 1")
endmacro()

# Checks one file. `modules` are the engine modules it may include; `outside` is TRUE when only
# standard, glm and nlohmann headers may appear in angle brackets.
function(check_file file modules outside forbidden_roots)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/([^\"]*)\"")
      set(root "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "/.*" "" module "${CMAKE_MATCH_2}")
      if(root IN_LIST forbidden_roots)
        violation("${file}" "includes ${root}/")
      elseif(root STREQUAL "engine" AND NOT module IN_LIST modules)
        violation("${file}" "includes engine/${module}, which is not among its modules (${modules})")
      endif()
    elseif(outside AND line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      if(NOT header IN_LIST STANDARD_HEADERS AND NOT header MATCHES "^(glm|nlohmann)/")
        violation("${file}" "includes the outside header <${header}>")
      endif()
    endif()
  endforeach()
  set(violations ${violations} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE engine_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp")
foreach(file IN LISTS engine_files)
  if(NOT file MATCHES "^engine/([^/]+)/")
    violation("${file}" "lies outside every engine module")
    continue()
  endif()
  set(module "${CMAKE_MATCH_1}")
  if(NOT module IN_LIST ALL_MODULES)
    violation("${file}" "lies in engine/${module}/, which is no module of the build")
    continue()
  endif()
  set(header FALSE)
  if(file MATCHES "\\.h$")
    set(header TRUE)
  endif()
  check_file("${file}" "${REACH_${module}}" ${header} "game;app")
endforeach()

file(GLOB_RECURSE game_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/game/*.h" "${SOURCE_DIR}/game/*.cpp")
foreach(file IN LISTS game_files)
  check_file("${file}" "${GAME_MODULES}" TRUE "app")
endforeach()

list(LENGTH engine_files engine_count)
list(LENGTH game_files game_count)
message("checked ${engine_count} engine and ${game_count} game files: ${violations} include rule violations")
if(violations GREATER 0)
  message(FATAL_ERROR "the includes above cross a layer")
endif()
