# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on its staging tree before it builds the Debian package.
set(_root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

# The licence's full text stays out: Debian keeps it once for every package in
# /usr/share/common-licenses, where the package's copyright file points.
file(REMOVE "${_root}/share/doc/${CPACK_PACKAGE_NAME}/LICENSE")

# Strip the program, its libraries and the journal window's module as
# Debian's packaging tools do: besides the symbols, the compiler's .comment
# and .note sections.
file(GLOB_RECURSE _shared_objects "${_root}/${CPACK_PHOTO_PRIVATE_DIR}/*.so")
execute_process(
  COMMAND "${CPACK_PHOTO_STRIP}" --remove-section=.comment --remove-section=.note --strip-unneeded
          "${_root}/bin/${CPACK_PACKAGE_NAME}" ${_shared_objects}
  COMMAND_ERROR_IS_FATAL ANY)
