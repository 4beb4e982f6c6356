' Procedures: a Sub or Function defined again at global level replaces the first.
Function twice(a) twice = a * 2 End Function
check twice(2), 6, "later definition stands"
Function twice(a) twice = a * 3 End Function
Sub s() check 1, 2, "first s" End Sub
Sub s() check 1, 1, "second s" End Sub
s
