// Gives a target with no sources of its own something to compile.
