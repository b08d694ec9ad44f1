# Nicknames for the local leaderboard are typed by the learner and kept in the object store.
quennet_fuzzer(fuzz_nickname SOURCES FuzzNickname.cpp DEPS Data)
