# Runs the inspector as a user would and checks its exit codes and streams.
# cmake -DINSPECTOR=<morv-expand> -DWORK_DIR=<scratch dir> -P run.cmake

file(MAKE_DIRECTORY ${WORK_DIR})
set(failures 0)

# expect(NAME STATUS STREAM PATTERN INPUT ARGS...): runs the inspector with ARGS, standard input
# from INPUT (a file, or "" for none); its exit status must be STATUS and STREAM (stdout or
# stderr) must match the regular expression PATTERN.
function(expect name status stream pattern input)
  set(input_args)
  if(input)
    set(input_args INPUT_FILE ${input})
  endif()
  execute_process(COMMAND ${INSPECTOR} ${ARGN} ${input_args}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(stream STREQUAL "stdout")
    set(text "${out}")
  else()
    set(text "${err}")
  endif()
  if(NOT result STREQUAL "${status}" OR NOT text MATCHES "${pattern}")
    message(SEND_ERROR "${name}: exit ${result} (wanted ${status})\nstdout:\n${out}\nstderr:\n${err}"
                       "\n${stream} should match: ${pattern}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

set(struct_file ${WORK_DIR}/oops.rs)
file(WRITE ${struct_file} "struct Oops {\n    #[cause]\n    inner: Inner,\n}\n")
set(union_file ${WORK_DIR}/bits.rs)
file(WRITE ${union_file} "union Bits { word: u32 }\n")
set(unlexable_file ${WORK_DIR}/unterminated.rs)
file(WRITE ${unlexable_file} "struct S { s: \"open }\n")
set(latin1_file ${WORK_DIR}/latin1.rs)
# "struct Caf\xe9;" in Latin-1: the 0xe9 byte alone is not UTF-8.
string(ASCII 233 e_acute_latin1)
file(WRITE ${latin1_file} "struct Caf${e_acute_latin1};\n")

# While the expander is a stub every expansion aborts; the checks that need an expansion are
# skipped then.
execute_process(COMMAND ${INSPECTOR} ${struct_file} OUTPUT_QUIET ERROR_VARIABLE probe)
if(probe MATCHES "not built yet")
  message(STATUS "the expander is a stub: expansion checks skipped")
else()
  # The printer breaks long lines, so any run of blanks and line breaks may stand between tokens.
  set(impl_line "impl[ \n]+::[ \n]*morvane[ \n]*::[ \n]*Morv[ \n]+for[ \n]+Oops")
  expect(expansion 0 stdout "${impl_line}" "" ${struct_file})
  expect(expansion_from_stdin 0 stdout "${impl_line}" ${struct_file})
  expect(dash_is_stdin 0 stdout "${impl_line}" ${struct_file} -)
  # The dump opens with the wrapper's `#`, which the expander writes; `Oops` after `for` keeps
  # its place in the input, line 1, column 8.
  expect(token_dump 0 stdout "^punct\t#\talone\tcall-site\n.*\nident\tOops\t-\t1:8\n" ""
         --tokens ${struct_file})
endif()
expect(abort 1 stderr "." "" ${union_file})
expect(missing_file 2 stderr "cannot open" "" ${WORK_DIR}/no-such-file.rs)
expect(not_utf8 2 stderr "not valid UTF-8" "" ${latin1_file})
expect(does_not_lex 2 stderr "unterminated.rs:1:15: does not lex" "" ${unlexable_file})
expect(unknown_option 2 stderr "unknown option" "" --frobnicate)
expect(two_files 2 stderr "at most one FILE" "" ${struct_file} ${union_file})

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} inspector check(s) failed")
endif()
