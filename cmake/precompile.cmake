# Precompiled headers: the standard and Qt headers most sources share are
# parsed once per target instead of once per source. Loading such a header
# costs each compilation a good part of what it saves (more for the larger
# ones), so only the targets where it was measured to pay use it: the widget
# layers, and the engine's many sources that use much of the standard library.
# The other libraries gain nothing, and the tests' lightly optimised sources
# compile faster without.
set(TAV_PCH_STD <algorithm> <cmath> <cstring> <functional> <map> <memory> <string> <vector>)
set(TAV_PCH_QT <QApplication> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QListWidget> <QMdiArea>
               <QMdiSubWindow> <QPainter> <QPushButton> <QTabBar> <QTimer> <QVBoxLayout> <QWidget>)

function(tav_precompile)
  target_precompile_headers(TavResultClass PRIVATE ${TAV_PCH_STD})
  foreach(target TavAppCommon TavAppShell TavAppTaxOpt TavAppData)
    target_precompile_headers(${target} PRIVATE ${TAV_PCH_STD} ${TAV_PCH_QT})
  endforeach()
endfunction()
