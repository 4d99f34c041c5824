# One interface target carries the warning flags of every target of ours.
add_library(korim_flags INTERFACE)
target_compile_options(korim_flags INTERFACE
    -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Woverloaded-virtual
    -Wold-style-cast -Wcast-qual -Wformat=2 -Werror)
target_include_directories(korim_flags INTERFACE ${PROJECT_BINARY_DIR}/generated)
# Every target of ours links korim_flags, so the sanitizers reach all of them.
if(KORIM_SANITIZERS)
    set(korim_sanitizers -fsanitize=address,undefined)
    target_compile_options(korim_flags INTERFACE
        ${korim_sanitizers} -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(korim_flags INTERFACE ${korim_sanitizers})
endif()

# The fuzz build instruments every target of ours for coverage; only the fuzz targets
# link libFuzzer's main.
if(KORIM_FUZZ)
    set(korim_sanitizers_fuzz -fsanitize=fuzzer-no-link,address,undefined)
    target_compile_options(korim_flags INTERFACE
        ${korim_sanitizers_fuzz} -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(korim_flags INTERFACE -fsanitize=address,undefined)
endif()

# Qt settings shared by every target that uses Qt: engine text can never be read
# silently as UTF-8, every conversion goes through platform/.
add_library(korim_qt_flags INTERFACE)
target_compile_definitions(korim_qt_flags INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_NO_KEYWORDS
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)
target_link_libraries(korim_qt_flags INTERFACE korim_flags)
