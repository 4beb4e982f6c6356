' Mathematical functions and Rnd.
check Sqr(16), 4, "Sqr"
check Round(Sin(0), 10), 0, "Sin"
check Round(Cos(0), 10), 1, "Cos"
check Round(Tan(0), 10), 0, "Tan"
check Round(Atn(1) * 4, 10), 3.1415926536, "Atn"
check Round(Exp(1), 6), 2.718282, "Exp"
check Round(Log(Exp(2)), 10), 2, "Log"
Dim r: r = Rnd()
ok r >= 0 And r < 1, "Rnd in [0, 1)"
check TypeName(r), "Single", "Rnd is a Single"
Dim a: a = Rnd(-1)
Dim b: b = Rnd()
Dim a2: a2 = Rnd(-1)
Dim b2: b2 = Rnd()
check a, a2, "Rnd(-1) reseeds the same way"
check b, b2, "the sequence repeats after reseeding"
check Rnd(0), b2, "Rnd(0) repeats the last value"
Rnd -1
Randomize 42
Dim c: c = Rnd()
Rnd -1
Randomize 42
ok c = Rnd(), "Rnd -1 then Randomize with a seed is repeatable"
check 17 Mod 5, 2, "Mod"
check 2 ^ 10, 1024, "power"
check Abs(-2.5), 2.5, "Abs of Double"
On Error Resume Next
r = Sqr(-1)
check Err.Number, 5, "Sqr of a negative"
Err.Clear
r = Log(0)
check Err.Number, 5, "Log of 0"
