# Precompiled once for the program and once for the tests. Few enough to load quickly.
set(QUILLERY_COMMON_HEADERS
    <algorithm> <array> <functional> <memory> <optional> <span> <variant> <vector>
    <QApplication> <QBoxLayout> <QComboBox> <QDateTime> <QDialog> <QDir> <QKeyEvent> <QLabel> <QLineEdit>
    <QLoggingCategory> <QPainter> <QPushButton> <QRegularExpression> <QTableView> <QTimer>)

# The sources and headers under `folder`.
function(quillery_sources variable folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# One folder, one library. The further arguments are the libraries it may use.
function(quillery_library name)
    quillery_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    # moc runs again only when a file it already knows has changed, so it would miss a newly added header.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    if(NOT name STREQUAL platform)
        target_precompile_headers(${name} REUSE_FROM platform)
    endif()
endfunction()
