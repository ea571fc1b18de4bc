# The program's layers, lowest first, and the layers below each that it uses. A layer may
# include the headers of its own files and of the layers it uses, never of one above it
# or of a sibling on its level (print and mail); the build links each layer's library to
# the libraries of the layers it uses, and CheckLayers.cmake enforces the includes for
# every library when it is built.
#
# The print framework draws tables and documents the callers fill; it takes nothing from
# the model, so it uses only the base.
set(RODO_LAYERS base model print mail gui app)
set(RODO_LAYER_USES_base)
set(RODO_LAYER_USES_model base)
set(RODO_LAYER_USES_print base)
set(RODO_LAYER_USES_mail model base)
set(RODO_LAYER_USES_gui print mail model base)
set(RODO_LAYER_USES_app gui print mail model base)

# Folders decide the layer: src/model, src/print, src/mail and src/gui each are one. The
# files directly in src/ are the base (utilities, settings, paths, clock) unless named
# below: the window-bound ones belong to gui, the ones that put the program together to
# the application.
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
