cmake_minimum_required(VERSION 3.25)
# cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P CheckLayersTest.cmake
#
# Runs the layer check on a small source tree, one include at a time, and fails when it
# lets through an include it must refuse or refuses one it must let through. Every
# spelling of an include the compiler would follow into a layer the file may not use is
# refused; the stamp is written, its folder made, only when the check passes.

# Each case: the including file (relative to src/), the line, and what the check must do.
set(cases
    "model/Rec.cpp|#include <gui/Dialog.h>|refused"
    "model/Rec.cpp|#include \"gui/Dialog.h\"|refused"
    "model/Rec.cpp|#include \"../gui/Dialog.h\"|refused"
    "model/schema/Tab.cpp|#include \"../../gui/Dialog.h\"|refused"
    "model/Rec.cpp|  #  include   \"gui/Dialog.h\"|refused"
    "model/Rec.cpp|\t#\tinclude\t<gui/Dialog.h>|refused"
    "model/Rec.cpp|#include \"./../gui/Dialog.h\"|refused"
    "model/Rec.cpp|#include <model/../gui/./Dialog.h>|refused"
    "model/Rec.cpp|#include \"../model/schema/../../gui/Dialog.h\"|refused"
    "model/Rec.cpp|#include \"gui/dialogs/Deep.h\"|refused"
    "model/Rec.h|#include <gui/Dialog.h>|refused"
    "model/Rec.cpp|#include \"../kwBook.h\"|refused"
    "model/Rec.cpp|#include <kwBook.h>|refused"
    "model/Rec.cpp|#include \"rodoApp.h\"|refused"
    "kwutils.cpp|#include \"model/Rec.h\"|refused"
    "kwutils.cpp|#include \"./model/Rec.h\"|refused"
    "print/Doc.cpp|#include \"mail/Mailer.h\"|refused"
    "mail/Mailer.cpp|#include <print/Doc.h>|refused"
    "print/Doc.cpp|#include \"../model/Rec.h\"|refused"
    "print/Doc.cpp|#include <model/Rec.h>|refused"
    "gui/Dialog.cpp|#include \"../rodoApp.h\"|refused"
    "model/Rec.cpp|#include \"kwutils.h\"|allowed"
    "model/Rec.cpp|#include \"../kwutils.h\"|allowed"
    "model/Rec.cpp|#include <wx/string.h>|allowed"
    "model/Rec.cpp|#include \"Missing.h\"|allowed"
    "model/schema/Tab.cpp|#include \"../Rec.h\"|allowed"
    "model/Rec.cpp|#include \"kwArt.h\"|allowed"
    "model/Rec.cpp|// #include \"gui/Dialog.h\"|allowed"
    "model/Rec.cpp|#include \"../../outside/gui/Dialog.h\"|allowed"
    "print/Doc.cpp|#include \"kwutils.h\"|allowed"
    "mail/Mailer.cpp|#include \"model/Rec.h\"|allowed"
    "gui/Dialog.cpp|#include \"print/Doc.h\"|allowed"
    "gui/dialogs/Deep.h|#include \"../../mail/Mailer.h\"|allowed"
    "rodoApp.cpp|#include \"gui/Dialog.h\"|allowed")

# The tree: a file or two of each layer. model/kwArt.h stands beside the including file
# under the name of a gui file of src/, which the compiler finds first for a quoted include.
set(tree
    kwutils.h kwutils.cpp kwBook.h kwArt.h rodoApp.h rodoApp.cpp
    model/Rec.h model/Rec.cpp model/kwArt.h model/schema/Tab.cpp
    print/Doc.h print/Doc.cpp mail/Mailer.h mail/Mailer.cpp
    gui/Dialog.h gui/Dialog.cpp gui/dialogs/Deep.h
    ../outside/gui/Dialog.h)

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  math(EXPR index "${index} + 1")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 includer)
  list(GET parts 1 line)
  list(GET parts 2 expected)

  set(root ${WORK}/case${index})
  file(REMOVE_RECURSE ${root})
  foreach(file IN LISTS tree)
    file(WRITE ${root}/src/${file} "// ${file}\n")
  endforeach()
  file(WRITE ${root}/src/${includer} "// ${includer}\n${line}\nint value = 0;\n")

  if(includer MATCHES "^(model|print|mail|gui)/")
    set(layer ${CMAKE_MATCH_1})
  elseif(includer MATCHES "^rodoApp")
    set(layer app)
  else()
    set(layer base)
  endif()
  # The stamp's folder does not exist yet, as in a fresh build folder.
  set(stamp ${root}/build/layers/${layer}.checked)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${root}/src -DLAYER=${layer} -DSTAMP=${stamp}
                          -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

  set(what "src/${includer}: '${line}' (${layer} layer)")
  if(expected STREQUAL "refused")
    if(result EQUAL 0)
      string(APPEND failures "let through: ${what}\n")
    elseif(NOT output MATCHES "src/${includer}")
      string(APPEND failures "refused without naming the file: ${what}\n${output}\n")
    elseif(EXISTS ${stamp})
      string(APPEND failures "refused but wrote the stamp: ${what}\n")
    endif()
  else()
    if(NOT result EQUAL 0)
      string(APPEND failures "refused: ${what}\n${output}\n")
    elseif(NOT EXISTS ${stamp})
      string(APPEND failures "passed without writing the stamp: ${what}\n${output}\n")
    endif()
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The layer check judged wrongly:\n${failures}")
endif()
message(STATUS "The layer check judged all ${index} includes as it must")
