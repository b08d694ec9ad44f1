quennet_fuzzer(fuzz_color_hex SOURCES FuzzColorHex.cpp DEPS Geometry)
