# Runs the program's command-line answers where no display can be opened
# (no X or Wayland display, the X platform forced), as on a terminal over
# ssh, and checks what each prints.
#
#   cmake -DQUIZORB=path/to/quizorb -DVERSION=x.y.z -DWORK=folder -P CommandLineCheck.cmake

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

function(run_without_display argument)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                          ${QUIZORB} ${argument}
                  RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/out.txt ERROR_FILE ${WORK}/err.txt TIMEOUT 30)
  file(READ ${WORK}/out.txt out)
  file(READ ${WORK}/err.txt err)
  if(NOT rc EQUAL 0)
    fail("quizorb ${argument} without a display: ${rc} '${out}' '${err}'")
  endif()
  if(NOT err STREQUAL "")
    fail("quizorb ${argument} wrote to stderr: '${err}'")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${WORK})

run_without_display(--version)
if(NOT out STREQUAL "quizorb ${VERSION}\n")
  fail("quizorb --version: '${out}'")
endif()

# Both spellings of help list every option the program understands.
foreach(help --help -h)
  run_without_display(${help})
  foreach(option "Usage: quizorb" "--teacher" "--help" "--version")
    string(FIND "${out}" "${option}" at)
    if(at EQUAL -1)
      fail("quizorb ${help} does not mention ${option}: '${out}'")
    endif()
  endforeach()
endforeach()
