quennet_fuzzer(fuzz_number_theory_trig_answers SOURCES FuzzNumberTheoryTrigAnswers.cpp
               DEPS MathGenerator)
