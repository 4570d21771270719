# Script: writes the message catalogs INPUTS into the C++ include file OUTPUT, one raw string each.
set(text "")
foreach(input IN LISTS INPUTS)
  file(READ ${input} content)
  string(APPEND text "R\"catalog(${content})catalog\",\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
