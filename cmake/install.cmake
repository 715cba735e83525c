# The program finds its assets in ../share/pelora, so the installed tree may be moved as a whole.
# The symbols are a debugger's business; an installed game goes without them, --strip or not.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS pelora DESTINATION bin)
install(DIRECTORY ${PELORA_ASSETS}/ DESTINATION share/pelora PATTERN ".*" EXCLUDE PATTERN "*.csv" EXCLUDE)
install(FILES packaging/pelora.desktop DESTINATION share/applications)
install(FILES README.md DESTINATION share/doc/pelora)

add_custom_command(TARGET assets POST_BUILD
  COMMAND dwebp -quiet ${PELORA_ASSETS}/sprites/ui/pelora_face.webp -o ${CMAKE_BINARY_DIR}/pelora.png)
install(FILES ${CMAKE_BINARY_DIR}/pelora.png DESTINATION share/pixmaps)

# The licences of the typeface and of the instruments ask to travel with them.
foreach(package fonts-quicksand musescore-general-soundfont-small)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/pelora RENAME ${package}.copyright
          OPTIONAL)
endforeach()
