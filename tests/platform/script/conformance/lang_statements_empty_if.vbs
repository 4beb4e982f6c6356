' Statements: a one-line If with an empty statement after Then.
Dim c, r: c = True: r = 0
If c Then :
r = r + 1
check r, 1, "one-line If with empty statement"
If False Then :
r = r + 1
check r, 2, "empty one-line If, false"
