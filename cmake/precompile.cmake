# Precompiled headers: the standard, GoogleTest and Qt headers most sources
# share are parsed once per target (or once for a family of targets that
# compile with the same flags) instead of once per source.
set(TAV_PCH_STD <algorithm> <cmath> <cstring> <functional> <map> <memory> <string> <vector>)
set(TAV_PCH_QT <QApplication> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QListWidget> <QMdiArea>
               <QMdiSubWindow> <QPainter> <QPushButton> <QTabBar> <QTimer> <QVBoxLayout> <QWidget>)
set(TAV_PCH_TEST <gtest/gtest.h> ${TAV_PCH_STD})

# Below this many sources a target's own precompiled header costs more than it saves.
set(TAV_PCH_MIN_SOURCES 4)

# out: TRUE when target links Qt6::Widgets, directly or through our own libraries.
function(tav_links_widgets target out)
  set(found FALSE)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libs ${target} ${property})
    if(NOT libs)
      continue()
    endif()
    foreach(lib IN LISTS libs)
      if(lib STREQUAL "Qt6::Widgets")
        set(found TRUE)
      elseif(TARGET ${lib} AND lib MATCHES "^Tav")
        tav_links_widgets(${lib} found_below)
        if(found_below)
          set(found TRUE)
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives every library and program of the named source folders its own
# precompiled header: the standard headers, and the Qt widget headers where
# the target uses the widgets.
function(tav_precompile_directories)
  foreach(dir IN LISTS ARGN)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(sources ${target} SOURCES)
      list(FILTER sources INCLUDE REGEX "\\.cpp$")
      list(LENGTH sources count)
      if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY" OR count LESS TAV_PCH_MIN_SOURCES)
        continue()
      endif()
      tav_links_widgets(${target} widgets)
      if(widgets)
        target_precompile_headers(${target} PRIVATE ${TAV_PCH_STD} ${TAV_PCH_QT})
      else()
        target_precompile_headers(${target} PRIVATE ${TAV_PCH_STD})
      endif()
    endforeach()
  endforeach()
endfunction()
