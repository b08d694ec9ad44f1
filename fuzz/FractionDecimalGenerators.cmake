quennet_fuzzer(fuzz_fraction_decimal_answers SOURCES FuzzFractionDecimalAnswers.cpp
               DEPS MathGenerator)
