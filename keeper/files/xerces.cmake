# The data-file readers parse with Xerces-C (Debian's libxerces-c-dev).
find_package(XercesC REQUIRED)
target_link_libraries(dwkeeper PUBLIC XercesC::XercesC)
