# The generators; the two hub files each writes between CHNNLDEF.H and APP.CPP, its hub source
# and then its hub header; and the specification of each one's example under examples/. The
# CMake code that names the generators, their files or their examples (hubgen_generate, the
# install, the manual pages, the tests, the benchmarks, whose scripts read the list CMake
# writes for them, and the generated-specification test, which is handed each hub's files)
# iterates over this list; the writers name the same files in their headers, which the tests
# compare. Only sets variables, so it may be included again wherever they are needed.

set(HUBGEN_GENERATORS dunmak peltix holva)
set(HUBGEN_HUB_FILES_dunmak REGISTER.CPP REGISTER.H)
set(HUBGEN_HUB_FILES_peltix ROSTER.CPP ROSTER.H)
set(HUBGEN_HUB_FILES_holva BRDCASTR.CPP BRDCASTR.H)
set(HUBGEN_EXAMPLE_dunmak register_devices/devices.spec)
set(HUBGEN_EXAMPLE_peltix roster_plugins/plugins.spec)
set(HUBGEN_EXAMPLE_holva broadcast_sensors/sensors.spec)

# hubgen_output_files(<generator> <var>): the four files <generator> writes, in their order.
function(hubgen_output_files generator var)
  set(${var} CHNNLDEF.H ${HUBGEN_HUB_FILES_${generator}} APP.CPP PARENT_SCOPE)
endfunction()
