# Run by cpack between the install into the staging tree and writing the .deb: strips the programs
# and compresses the manual pages, and adds what Debian asks of every package, the way dh_strip,
# dh_compress, dh_installdocs and dh_installchangelogs would.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(src "${CPACK_LUMARO_DEBIAN_DIR}")
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
set(overrides "${root}/share/lintian/overrides")

# A changelog that names another version would describe some other package.
file(STRINGS "${src}/changelog" head LIMIT_COUNT 1)
if(NOT head MATCHES "^${CPACK_PACKAGE_NAME} \\(${CPACK_PACKAGE_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with '${head}': add an entry for ${CPACK_PACKAGE_VERSION}")
endif()

set(dir_perms OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(file_perms OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(MAKE_DIRECTORY "${doc}" "${overrides}")
file(CHMOD "${root}/share/doc" "${doc}" "${root}/share/lintian" "${overrides}" PERMISSIONS ${dir_perms})
configure_file("${src}/copyright" "${doc}/copyright" COPYONLY)
configure_file("${src}/lintian-overrides" "${overrides}/${CPACK_PACKAGE_NAME}" COPYONLY)
configure_file("${src}/changelog" "${doc}/changelog" COPYONLY)

# The build keeps debug information; the package ships none, nor the compiler's notes.
file(GLOB programs "${root}/bin/*")
foreach(f ${programs})
  execute_process(COMMAND "${CPACK_LUMARO_STRIP}" --strip-all --remove-section=.comment --remove-section=.note "${f}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip ${f} failed")
  endif()
endforeach()

# gzip -n: no name or time stamp, so the same input gives the same package.
file(GLOB manpages "${root}/share/man/man*/*")
foreach(f "${doc}/changelog" ${manpages})
  execute_process(COMMAND gzip -9nf "${f}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${f} failed")
  endif()
endforeach()
file(GLOB_RECURSE added "${doc}/*" "${overrides}/*" "${root}/share/man/*")
file(CHMOD ${added} PERMISSIONS ${file_perms})
