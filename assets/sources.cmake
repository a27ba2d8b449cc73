# Artwork: one QML component per visual element, plus the theme.
list(APPEND VAYLO_QML_SINGLETONS assets/artwork/Theme.qml)
file(GLOB VAYLO_ARTWORK RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/artwork/*.qml)
list(REMOVE_ITEM VAYLO_ARTWORK assets/artwork/Theme.qml)
list(APPEND VAYLO_QML_FILES ${VAYLO_ARTWORK})

# The embedded font (Quicksand, OFL), taken from the system's font package at build time.
set(VAYLO_FONT_DIR /usr/share/fonts/truetype/quicksand CACHE PATH "Folder with Quicksand-*.ttf")
set(VAYLO_FONTS)
foreach(weight Regular Bold)
  set(font ${VAYLO_FONT_DIR}/Quicksand-${weight}.ttf)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "Quicksand font not found at ${font}: run scripts/install-deps (fonts-quicksand)")
  endif()
  set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS assets/fonts/Quicksand-${weight}.ttf)
  list(APPEND VAYLO_FONTS ${font})
endforeach()
# Uncompressed: the fonts are read at every start and are small.
qt_add_resources(vaylo_core "fonts" PREFIX "/" OPTIONS --no-compress FILES ${VAYLO_FONTS})

# The palette of both themes, read by Theme.qml and by the charts.
target_sources(vaylo_core PRIVATE assets/Palette.h assets/Palette.cpp)
target_include_directories(vaylo_core PRIVATE ${CMAKE_SOURCE_DIR}/assets)
