# The journal's plots, the fits' results under them and the printable
# report (Qt Charts, Qt SVG, Qt PrintSupport).
find_package(Qt6 6.4 REQUIRED COMPONENTS Charts Svg PrintSupport)

add_library(photo_journal_plots STATIC
  ${CMAKE_CURRENT_LIST_DIR}/plot_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_axes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_series.cpp
  ${CMAKE_CURRENT_LIST_DIR}/error_bars_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/curve_chart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saturation_chart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stopping_chart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_export.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/results_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_charts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_printer.cpp
)
target_include_directories(photo_journal_plots PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(photo_journal_plots
  PUBLIC photo_journal photo_fit photo_app_info photo_toolkit Qt6::Widgets Qt6::Charts Qt6::Svg Qt6::PrintSupport
  PRIVATE photo_warnings)
