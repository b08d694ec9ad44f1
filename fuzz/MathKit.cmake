quennet_fuzzer(fuzz_latex_builder SOURCES FuzzLatexBuilder.cpp DEPS MathKit)
