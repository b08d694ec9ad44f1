quennet_fuzzer(fuzz_expression SOURCES FuzzExpression.cpp DEPS Numerics)
