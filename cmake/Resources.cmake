# The engine looks for its files in resources/, beside lib/: first in game/, a link to Resources/,
# and then in system/, where the machine's own fonts stand under the names that the game opens.
find_file(TEXT_FONT NotoSansCJK-Regular.ttc REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/noto noto-cjk google-noto-cjk
          DOC "Noto Sans CJK, whose first face is the Japanese one")

set(resource_dir ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${resource_dir}/system/Assets/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Resources ${resource_dir}/game SYMBOLIC)
foreach(font OmePlus-P-Gothic-light1.00000.ttf system.ttf)
  file(CREATE_LINK ${TEXT_FONT} ${resource_dir}/system/Assets/fonts/${font} SYMBOLIC)
endforeach()
