# The game finds its resources relative to itself, so these places are fixed within the prefix.

install(TARGETS varnel varnel-server DESTINATION bin)
install(DIRECTORY resources/ DESTINATION share/games/varnel)
install(FILES packaging/varnel.desktop DESTINATION share/applications)
install(FILES resources/Images/2x/Icons/AppIcon.png DESTINATION share/icons/hicolor/256x256/apps RENAME varnel.png)
