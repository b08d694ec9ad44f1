list(APPEND QUENNET_BENCH_SOURCES RandomBench.cpp)
list(APPEND QUENNET_BENCH_DEPS Numerics FractionKit)
