# The window programs' icons: each is drawn once, as cmake/install/<program>.svg, and rendered
# at build time into the PNG sizes a desktop looks up (share/icons/hicolor/<N>x<N>/apps/). The
# same PNGs are built into the program as Qt resources, :/icons/<program>/<N>.png, so that its
# windows show the icon from a build folder too, without an image plugin for SVG.
set(SUITE_ICON_SIZES 16 24 32 48 64 128 256)
set(SUITE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) renders the icons: scripts/bootstrap installs it")
endif()

# suite_program_icon(TARGET program): renders the program's icon and builds the PNGs into TARGET
# (the library holding the program's main window, so that its tests see them too).
function(suite_program_icon target program)
  set(svg ${CMAKE_SOURCE_DIR}/cmake/install/${program}.svg)
  set(pngs)
  foreach(size IN LISTS SUITE_ICON_SIZES)
    set(png ${SUITE_ICON_DIR}/${program}/${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_ICON_DIR}/${program}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio --output ${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering the ${size} px icon of ${program}"
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  qt_add_resources(${target} ${program}_icon PREFIX /icons BASE ${SUITE_ICON_DIR} FILES ${pngs})
endfunction()
