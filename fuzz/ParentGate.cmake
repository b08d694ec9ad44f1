# The parent gate reads a typed answer and the stored PIN hash from the settings file.
quennet_fuzzer(fuzz_parent_gate SOURCES FuzzParentGate.cpp DEPS VelquorShell)
