quennet_fuzzer(fuzz_zudovire SOURCES FuzzZudoVire.cpp DEPS ZudoVire)
