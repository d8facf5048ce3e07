# The tests that need more than the default bound (SEESAW_TEST_TIMEOUT in CMakeLists.txt), by name. Read by
# CTest after the discovered tests, so a renamed test must be renamed here too: CTest says so at once.
set_tests_properties(MonkeySoak.EveryMatchOfTheMonkeyComesToAResult PROPERTIES TIMEOUT 300)
set_tests_properties(TypedNameWindow.ANameTypedIntoTheWindowWithAnAccentIsStoredAsTyped PROPERTIES TIMEOUT 240)
