list(APPEND QUENNET_BENCH_SOURCES FractionGeneratorBench.cpp)
list(APPEND QUENNET_BENCH_DEPS MathGenerator)
