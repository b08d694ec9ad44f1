list(APPEND QUENNET_BENCH_SOURCES DecimalGeneratorBench.cpp)
list(APPEND QUENNET_BENCH_DEPS MathGenerator)
