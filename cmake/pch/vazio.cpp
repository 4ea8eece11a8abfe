// The precompiled header sets are built with this empty unit.
