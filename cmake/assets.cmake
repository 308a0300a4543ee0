# The programs in bin/ find their assets beside that folder, whatever the working directory.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/assets ${CMAKE_BINARY_DIR}/test-assets SYMBOLIC)

find_file(TYPEFACE Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
configure_file(${TYPEFACE} ${CMAKE_BINARY_DIR}/built-assets/fonts/Quicksand-Bold.ttf COPYONLY)
