quennet_fuzzer(fuzz_typeset SOURCES FuzzTypeset.cpp DEPS MathLayout)
