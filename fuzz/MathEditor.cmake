quennet_fuzzer(fuzz_math_editor SOURCES FuzzMathEditor.cpp DEPS MathKit Numerics)
