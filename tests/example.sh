#!/usr/bin/env bash
# Runs the example program, whose path is the argument, as a user would.
set -u
program=$1
failures=0

# expect STATUS PATTERN ARGUMENT...: a success must print to standard output, a failure to standard error.
expect() {
    local status=$1 pattern=$2 output got
    shift 2
    if ((status == 0)); then output=$("$program" "$@" 2>/dev/null); else output=$("$program" "$@" 2>&1 >/dev/null); fi
    got=$?
    # The list keeps the end of its last line, so that a line's pattern, ending in \n*, matches it
    # wherever it stands.
    (($#)) || output+=$'\n'
    if [[ $got != "$status" || $output != $pattern ]]; then
        echo "vytypes $*: expected status $status and '$pattern', got: $output"
        ((++failures))
    fi
}

expect 0 $'*\nLineStyle *default: -  possible: - | -- | : | -. | none\n*'
# A keyword type's hidden keywords, apart from the possible values; a hidden default among them.
expect 0 $'*\nFontWeight *default: light  possible: normal | bold  also accepted: light | demi\n*'
expect 0 $'*\nMeshStyle *default: none  possible: both | row | column  also accepted: none\n*'
expect 0 $'*\nFontWeightArray *default: normal  possible: normal | bold  also accepted: light | demi\n*'
# Of a styled type, not the hidden row that stands for its payload: RGBAColor's "color".
expect 0 $'*\nRGBAColor *default: \\[ 0 0 0 \\]  also accepted: none\n*'
# Of a type that takes numbers, its keywords alone, and named so.
expect 0 $'*\nZLocation *default: 0  keywords beside numbers: zmin | zmax\n*'
expect 0 $'*\nMaxRenderedResolution *default: none  keywords beside numbers: none\n*'
expect 0 $'*\nMarkerColor *default: \\[ 0 0 0 \\]  keywords beside numbers: none | flat | auto\n*'
expect 0 $'text:  --\narray: char 1x2 \'--\'' LineStyle --
expect 0 $'text:  2.5\narray: double 1x1 \\[2.5\\]' norvix.graphics.datatype.ZLocation 2.5
expect 1 "NORVIX:datatypes:InvalidEnumValue: 'wavy' is not a valid value*" LineStyle wavy
expect 1 "usage: scripts/run [[]TYPE TEXT[]]" LineStyle
expect 1 "NORVIX:vy:UnknownDataType: *'Nothing'*" Nothing 1
# Errors that are no user errors are shown as readable as the others.
expect 1 "NORVIX:datatypes:valueOutsideValidRange: Value is NaN, or out of range 0.0 <= value <= 1.0" ZeroToOne 2
expect 1 "NORVIX:datatypes:InvalidFiniteValue: Value must be a finite*" Finite abc
expect 1 "gui_objects::convert_from_string_utils::ParseException: The text cannot be read*" PositiveWithZero abc

exit $((failures > 0))
