# The section pictures: the legend's picture area, the dimensioned drawing window, their tests.
# Included by this directory's CMakeLists.txt once the morvane_ui library exists.
target_sources(morvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/section_picture.h ${CMAKE_CURRENT_LIST_DIR}/section_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmpicshow.h ${CMAKE_CURRENT_LIST_DIR}/frmpicshow.cpp)
target_link_libraries(morvane_ui PUBLIC morvane_diagrams)

suite_qtest(morvane_pictures_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/pictures_test.cpp
  LIBS morvane_ui common_ui)
