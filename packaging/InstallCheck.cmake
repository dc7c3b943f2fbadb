# Installs the build BUILD_DIR into a scratch DESTDIR under WORK and checks
# what landed: the layout, the desktop entry and AppStream metainfo (with
# their validators), and the installed programs run from a folder that
# holds none of their files.
# quizorb goes to usr/GAMES_DIR (bin, or games as in the Debian package),
# quizorb-engine to usr/bin whatever GAMES_DIR says.
#   cmake -DBUILD_DIR=... -DWORK=... -DAPP_ID=... -DVERSION=... -DGAMES_DIR=bin|games
#         [-DDESKTOP_FILE_VALIDATE=...] [-DAPPSTREAMCLI=...] -P InstallCheck.cmake
if(NOT GAMES_DIR)
  set(GAMES_DIR bin)
endif()
file(REMOVE_RECURSE ${WORK})
set(root ${WORK}/root)
file(MAKE_DIRECTORY ${WORK}/empty ${WORK}/home)

# Validators not found when the build was configured may be there now.
if(NOT DESKTOP_FILE_VALIDATE)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
endif()
if(NOT APPSTREAMCLI)
  find_program(APPSTREAMCLI appstreamcli)
endif()

function(fail message)
  message(FATAL_ERROR "install check: ${message}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/install.log ERROR_FILE ${WORK}/install.err TIMEOUT 120)
if(NOT rc EQUAL 0)
  file(READ ${WORK}/install.err err)
  fail("cmake --install failed (${rc}): ${err}")
endif()

# Every file that must be there.
set(expected
  usr/${GAMES_DIR}/quizorb
  usr/bin/quizorb-engine
  usr/share/quizorb/artpack.dll
  usr/share/quizorb/artpack@2x.dll
  usr/share/quizorb/artpack@3x.dll
  usr/share/quizorb/artpack.de.dll
  usr/share/quizorb/artpack.zh_CN@3x.dll
  usr/share/quizorb/help/index.html
  usr/share/quizorb/translations/quizorb_de.qm
  usr/share/quizorb/translations/quizorb_zh_CN.qm
  usr/share/quizorb/wav/slipgo.wav
  usr/share/quizorb/wav/voice/good.wav
  usr/share/applications/${APP_ID}.desktop
  usr/share/metainfo/${APP_ID}.metainfo.xml
  usr/share/man/man6/quizorb.6.gz
  usr/share/man/de/man6/quizorb.6.gz
  usr/share/man/zh_CN/man6/quizorb.6.gz
  usr/share/man/man1/quizorb-engine.1.gz
  usr/share/doc/quizorb/copyright
  usr/share/doc/quizorb/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${root}/${file})
    fail("${file} is missing")
  endif()
endforeach()

# Nothing else: only the program's folders under /usr.
file(GLOB_RECURSE installed RELATIVE ${root} ${root}/*)
foreach(file IN LISTS installed)
  if(NOT file MATCHES "^usr/(${GAMES_DIR}/quizorb|bin/quizorb-engine|share/quizorb/(artpack(\\.[a-zA-Z_]+)?(@[23]x)?\\.dll|help/[^/]+|wav/.+\\.wav|translations/quizorb_[a-zA-Z_]+\\.qm)|share/applications/${APP_ID}\\.desktop|share/metainfo/${APP_ID}\\.metainfo\\.xml|share/icons/hicolor/[0-9]+x[0-9]+/apps/${APP_ID}\\.png|share/man/((de|fr|es|pt_BR|zh_CN)/)?man[16]/quizorb(-engine)?\\.[16]\\.gz|share/doc/quizorb/(copyright|changelog\\.gz))$")
    fail("unexpected installed file ${file}")
  endif()
endforeach()

# Each icon is drawn at its own size: the PNG header's width and height.
foreach(size 16 256 512)
  file(READ ${root}/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    fail("the ${size} pixel icon is ${width} x ${height}")
  endif()
endforeach()

# The validators: no error (their warnings are listed in docs/packaging.md).
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${root}/usr/share/applications/${APP_ID}.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
  if(NOT rc EQUAL 0 OR out MATCHES "error:")
    fail("desktop-file-validate: ${out}")
  endif()
else()
  fail("desktop-file-validate is not installed (desktop-file-utils)")
endif()
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --no-color
                          ${root}/usr/share/metainfo/${APP_ID}.metainfo.xml
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
  if(NOT rc EQUAL 0)
    fail("appstreamcli validate: ${out}")
  endif()
else()
  fail("appstreamcli is not installed (appstream)")
endif()

# The installed engine.
execute_process(COMMAND ${root}/usr/bin/quizorb-engine --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "quizorb-engine ${VERSION}\n")
  fail("quizorb-engine --version: ${rc} '${out}'")
endif()
file(WRITE ${WORK}/expressions.txt "1+2*3\n7/2\n")
execute_process(COMMAND ${root}/usr/bin/quizorb-engine eval
                INPUT_FILE ${WORK}/expressions.txt RESULT_VARIABLE rc OUTPUT_VARIABLE out TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "7\n7/2\n")
  fail("quizorb-engine eval: ${rc} '${out}'")
endif()

# The installed program, started from a folder without any of its files on
# an offscreen 1024 x 768 screen (the offscreen platform's own screen is
# 800 x 600), quits by itself after its first frame.
execute_process(COMMAND ${root}/usr/${GAMES_DIR}/quizorb --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "quizorb ${VERSION}\n")
  fail("quizorb --version: ${rc} '${out}'")
endif()
file(WRITE ${WORK}/screen.json
     "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": 1024, \"height\": 768, \"dpi\": 96, \"dpr\": 1}]}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_CONFIG_HOME --unset=XDG_DATA_HOME HOME=${WORK}/home
                        QT_QPA_PLATFORM=offscreen:configfile=${WORK}/screen.json QUIZORB_EXIT_AFTER_FIRST_FRAME=1
                        ${root}/usr/${GAMES_DIR}/quizorb
                WORKING_DIRECTORY ${WORK}/empty
                RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/quizorb.out ERROR_FILE ${WORK}/quizorb.err TIMEOUT 60)
if(NOT rc EQUAL 0)
  file(READ ${WORK}/quizorb.err err)
  fail("the installed quizorb did not show its first frame (${rc}): ${err}")
endif()
file(GLOB left ${WORK}/empty/*)
if(left)
  fail("the installed quizorb wrote into its working directory: ${left}")
endif()
message(STATUS "install check: passed")
