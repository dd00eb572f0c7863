# Sources are compiled a batch at a time: most of our files are small, and each one alone spent
# most of its compile parsing and generating the same library headers (JSON, GoogleTest, the
# standard library). A batch holds files of one folder only, in name order, so a file-scope
# name must be unique among its folder's files, and adding a file moves no other folder's
# batches. BIMBLY_UNITY_BUILD=OFF compiles file by file, for quick rounds on one file.
# The tests' folders are small and their files share most headers, so their batches take a
# subsystem's tests at a time (tests/game/ui and all below it): DEPTH is how many levels of
# the path make the group, BATCH how many files a batch holds.
option(BIMBLY_UNITY_BUILD "Compile each folder's sources in batches (faster whole builds)" ON)
set(BIMBLY_UNITY_BATCH 12)

function(bimbly_unity_by_folder target)
  if(NOT BIMBLY_UNITY_BUILD)
    return()
  endif()
  cmake_parse_arguments(U "" "DEPTH;BATCH" "" ${ARGN})
  if(NOT U_BATCH)
    set(U_BATCH ${BIMBLY_UNITY_BATCH})
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(folder ${source} DIRECTORY)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
    if(U_DEPTH)
      string(REPLACE "/" ";" parts "${folder}")
      list(SUBLIST parts 0 ${U_DEPTH} parts)
      string(REPLACE ";" "/" folder "${parts}")
    endif()
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED seen_${key})
      set(seen_${key} 0)
    endif()
    math(EXPR batch "${seen_${key}} / ${U_BATCH}")
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${key}_${batch}")
    math(EXPR seen_${key} "${seen_${key}} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC warns about a fixture from a file's anonymous namespace once that file is included
  # rather than compiled as the main file; it is still private to the batch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
