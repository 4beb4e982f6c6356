' Literals: '&' before a name that starts with h or o is concatenation, not a number.
Dim hi: hi = "there"
Dim x: x = "x" &hi
check x, "xthere", "& before a name starting with h"
Dim ho: ho = "o"
x = "x" &ho
check x, "xo", "& before a name starting with o"
