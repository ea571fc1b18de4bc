# The program's layers, lowest first. A layer may include the headers of any layer below
# it and of its own, never of one above it or of a sibling on its level; CheckLayers.cmake
# enforces this for every library when it is built.
#
# Folders decide the layer: src/model, src/print, src/mail and src/gui each are one. The
# files directly in src/ are the base (utilities, settings, paths, clock) unless named
# below: the window-bound ones belong to gui, the ones that put the program together to
# the application.
set(RODO_LAYER_RANK_base 0)
set(RODO_LAYER_RANK_model 1)
set(RODO_LAYER_RANK_print 2)
set(RODO_LAYER_RANK_mail 2)
set(RODO_LAYER_RANK_gui 3)
set(RODO_LAYER_RANK_app 4)

set(RODO_GUI_ROOT_FILES kwArt kwBook kwGtk kwPage kwToolBar kwZaloha)
set(RODO_APP_ROOT_FILES NavigationItemData rodoApp rodoFrame main)

# The layer of a path relative to src/ ("model/DbModel.h", "kwutils.h").
function(rodo_layer_of path out)
  if(path MATCHES "^(model|print|mail|gui)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    return()
  endif()
  get_filename_component(name ${path} NAME_WE)
  if(name IN_LIST RODO_APP_ROOT_FILES)
    set(${out} app PARENT_SCOPE)
  elseif(name IN_LIST RODO_GUI_ROOT_FILES)
    set(${out} gui PARENT_SCOPE)
  else()
    set(${out} base PARENT_SCOPE)
  endif()
endfunction()
