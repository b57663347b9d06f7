# Unity batches for a test program: its files are compiled a few at a time as one translation
# unit, so what they share (the headers, and above all the templates those instantiate) is parsed
# and generated once per batch instead of once per file. A batch takes files of one area (the
# first three levels of their folder: tests/src/ui, tests/runtime/engine; the first two where
# QM_UNITY_AREA_DEPTH is 2: src/context, runtime/engine).
#
# A batch is one translation unit, so the file-local names of its files (anonymous namespaces,
# statics, aliases) must not meet. Rather than asking every file for names unique in its area, the
# files are placed so that they do not: a file goes into the first batch of its area that has room
# and holds none of the names it declares at namespace scope (lines that start in the first
# column, the project's layout for namespace members). The files with a file-scope
# `using namespace` or `using X::Y` go last in their batch, with others of the same ones only, so
# what they bring in reaches no file that lacks it. The project's own macros count as names; a
# file that defines another macro, or one before an #include, stays a translation unit of its own,
# as does a file with SKIP_UNITY_BUILD_INCLUSION. A name a header declares is not
# seen: where a file's own name hides one that another file of its batch takes from a header, the
# build says so, and the file's name is renamed to say what it is.
#
#   qm_unity_batches(<target> <batch size> <sources...>)
# adds the sources to the target (the files with a `using` after the others) and places them.

# The names a source declares at namespace scope, in <out>.
function(qm_unity_file_names source out)
  file(STRINGS ${source} lines REGEX "^[A-Za-z_\\[]")
  set(names "")
  foreach(line IN LISTS lines)
    # Macro calls (TEST, MATCHER, ...), the text of raw strings (SQL, JSON) and what declares
    # nothing of its own.
    if(line MATCHES "^([A-Z][A-Z0-9_]*[ (]|namespace|using namespace|template|return|extern \"C\")")
      continue()
    endif()
    if(line MATCHES "^(struct|class|union|enum class|enum struct|enum) +(\\[\\[[^]]*\\]\\] +)?([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names ${CMAKE_MATCH_3})
    elseif(line MATCHES "^using +([A-Za-z_][A-Za-z0-9_]*) *=")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[^(=;{]*[^A-Za-z0-9_:~]([A-Za-z_][A-Za-z0-9_]*) *(\\(|=|\\[|\\{|;)")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The macros a source defines, in <out>: empty when it defines none, ALONE when it must stay a
# translation unit of its own. A macro of the project's own (QM_..., RT_...) defined after the
# file's last #include reaches only the files after it in a batch, which its name keeps out of
# the batch's other files like a declared name. One defined before an #include is there to change
# what a header declares, which it cannot do in a batch where an earlier file took the header.
function(qm_unity_file_macros source out)
  file(STRINGS ${source} lines REGEX "^#(define|include)[ <\"]")
  set(macros "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^#define +((QM|RT)_[A-Za-z0-9_]*)")
      list(APPEND macros ${CMAKE_MATCH_1})
    elseif(line MATCHES "^#define" OR (macros AND line MATCHES "^#include"))
      set(macros ALONE)
      break()
    endif()
  endforeach()
  set(${out} "${macros}" PARENT_SCOPE)
endfunction()

function(qm_unity_batches target batch)
  set(sources ${ARGN})
  if(NOT QM_UNITY)
    target_sources(${target} PRIVATE ${sources})
    return()
  endif()
  set(plain "")
  set(directed "")
  set(alone "")
  foreach(source IN LISTS sources)
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    # CMake compiles a file with options or definitions of its own alone anyway.
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    if(options OR definitions)
      set(skip TRUE)
    endif()
    qm_unity_file_macros(${source} macros)
    file(STRINGS ${source} directives REGEX "^using (namespace [A-Za-z0-9_:]+|[A-Za-z0-9_:]+::[A-Za-z0-9_]+) *;")
    if(skip OR macros STREQUAL "ALONE")
      list(APPEND alone ${source})
    else()
      if(macros)
        set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY QM_UNITY_MACROS ${macros})
      endif()
      if(directives)
        list(APPEND directed ${source})
        list(SORT directives)
        string(MAKE_C_IDENTIFIER "${directives}" directives)
        set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY QM_UNITY_DIRECTIVES ${directives})
      else()
        list(APPEND plain ${source})
      endif()
    endif()
  endforeach()
  # Batches are named <folder>_<n>; a batch's names are in batch_names_<batch>, its size in
  # batch_size_<batch>, whether it holds a `using namespace` file in batch_directed_<batch>.
  foreach(source IN LISTS plain directed)
    get_filename_component(folder ${source} DIRECTORY)
    file(RELATIVE_PATH folder ${CMAKE_CURRENT_SOURCE_DIR} ${folder})
    # Small folders are many: a batch takes the files of one area (tests/src/ui, ...; src/context
    # with QM_UNITY_AREA_DEPTH 2).
    if(QM_UNITY_AREA_DEPTH EQUAL 2)
      string(REGEX MATCH "^[^/]+/[^/]+|^[^/]+" folder "${folder}")
    else()
      string(REGEX MATCH "^[^/]+/[^/]+/[^/]+|^[^/]+/[^/]+|^[^/]+" folder "${folder}")
    endif()
    string(MAKE_C_IDENTIFIER "${target}_${folder}" folder)
    qm_unity_file_names(${source} names)
    get_source_file_property(macros ${source} TARGET_DIRECTORY ${target} QM_UNITY_MACROS)
    if(macros)
      list(APPEND names ${macros})
    endif()
    get_source_file_property(directives ${source} TARGET_DIRECTORY ${target} QM_UNITY_DIRECTIVES)
    set(n 0)
    while(TRUE)
      set(group ${folder}_${n})
      if(NOT DEFINED batch_size_${group})
        set(batch_size_${group} 0)
        set(batch_names_${group} "")
        set(batch_directed_${group} "")
      endif()
      set(fits TRUE)
      # The `using namespace` files come after the others, and those of one batch name the same
      # namespaces: the directives then reach only files that have them anyway.
      if(batch_size_${group} GREATER_EQUAL batch
          OR (directives AND batch_directed_${group} AND NOT batch_directed_${group} STREQUAL directives))
        set(fits FALSE)
      else()
        foreach(name IN LISTS names)
          if(name IN_LIST batch_names_${group})
            set(fits FALSE)
            break()
          endif()
        endforeach()
      endif()
      if(fits)
        break()
      endif()
      math(EXPR n "${n} + 1")
    endwhile()
    math(EXPR batch_size_${group} "${batch_size_${group}} + 1")
    list(APPEND batch_names_${group} ${names})
    if(directives)
      set(batch_directed_${group} ${directives})
    endif()
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # In a batch every file is an included one, where GCC takes a class with a member of a
  # file-local type for a header's mistake; in a batch it is not one.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  target_sources(${target} PRIVATE ${plain} ${directed} ${alone})
endfunction()
