1
SA999
Sample form
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA999-1.svg
47
0
S
Arial
16
0
0
Your name
235
88
277
1146

0
1
S
Arial
16
0
0
Date of birth
235
1186
277
1512

0
2
S
Arial
16
0
0
Interest from UK banks, building societies and deposit takers - gross
385
88
427
414

1
3
S
Arial
16
0
0
Tax taken off
385
454
427
780

1
4
S
Arial
16
0
0
Interest after tax taken off
385
820
427
1146

1
5
S
Arial
16
0
0
Number of accounts
385
1186
427
1512

1
6
S
Wingdings
18
0
0
Tick if you are claiming a repayment of tax taken off
460
84
492
116

0
7
S
Wingdings
18
0
0
Tick if any of this interest was paid to you jointly
460
816
492
848

0
8
S
Arial
14
0
0
Name of bank or building society (row 1)
589
88
627
515

0
9
S
Arial
14
0
0
Date opened (row 1)
589
531
627
736

0
10
S
Arial
14
0
0
Interest after tax (row 1)
589
752
627
957

1
11
S
Arial
14
0
0
Tax taken off (row 1)
589
973
627
1178

1
12
S
Arial
14
0
0
Gross interest (row 1)
589
1194
627
1399

1
13
S
Wingdings
18
0
0
Joint (row 1)
594
1449
622
1477

0
14
S
Arial
14
0
0
Name of bank or building society (row 2)
633
88
671
515

0
15
S
Arial
14
0
0
Date opened (row 2)
633
531
671
736

0
16
S
Arial
14
0
0
Interest after tax (row 2)
633
752
671
957

1
17
S
Arial
14
0
0
Tax taken off (row 2)
633
973
671
1178

1
18
S
Arial
14
0
0
Gross interest (row 2)
633
1194
671
1399

1
19
S
Wingdings
18
0
0
Joint (row 2)
638
1449
666
1477

0
20
S
Arial
14
0
0
Name of bank or building society (row 3)
677
88
715
515

0
21
S
Arial
14
0
0
Date opened (row 3)
677
531
715
736

0
22
S
Arial
14
0
0
Interest after tax (row 3)
677
752
715
957

1
23
S
Arial
14
0
0
Tax taken off (row 3)
677
973
715
1178

1
24
S
Arial
14
0
0
Gross interest (row 3)
677
1194
715
1399

1
25
S
Wingdings
18
0
0
Joint (row 3)
682
1449
710
1477

0
26
S
Arial
14
0
0
Name of bank or building society (row 4)
721
88
759
515

0
27
S
Arial
14
0
0
Date opened (row 4)
721
531
759
736

0
28
S
Arial
14
0
0
Interest after tax (row 4)
721
752
759
957

1
29
S
Arial
14
0
0
Tax taken off (row 4)
721
973
759
1178

1
30
S
Arial
14
0
0
Gross interest (row 4)
721
1194
759
1399

1
31
S
Wingdings
18
0
0
Joint (row 4)
726
1449
754
1477

0
32
S
Arial
14
0
0
Name of bank or building society (row 5)
765
88
803
515

0
33
S
Arial
14
0
0
Date opened (row 5)
765
531
803
736

0
34
S
Arial
14
0
0
Interest after tax (row 5)
765
752
803
957

1
35
S
Arial
14
0
0
Tax taken off (row 5)
765
973
803
1178

1
36
S
Arial
14
0
0
Gross interest (row 5)
765
1194
803
1399

1
37
S
Wingdings
18
0
0
Joint (row 5)
770
1449
798
1477

0
38
S
Arial
14
0
0
Name of bank or building society (row 6)
809
88
847
515

0
39
S
Arial
14
0
0
Date opened (row 6)
809
531
847
736

0
40
S
Arial
14
0
0
Interest after tax (row 6)
809
752
847
957

1
41
S
Arial
14
0
0
Tax taken off (row 6)
809
973
847
1178

1
42
S
Arial
14
0
0
Gross interest (row 6)
809
1194
847
1399

1
43
S
Wingdings
18
0
0
Joint (row 6)
814
1449
842
1477

0
44
S
Arial
16
0
0
Total gross interest
915
88
957
414

1
45
S
Arial
16
0
0
Total tax taken off
915
454
957
780

1
46
m
Arial
14
0
0
Additional information
1017
88
1155
1512






0
2
1
SA999-2.svg
67
0
S
Arial
14
0
0
Description of asset (row 1)
293
88
343
597

0
1
S
Arial
14
0
0
Date of disposal (row 1)
293
613
343
859

0
2
S
Arial
14
0
0
Disposal proceeds (row 1)
293
875
343
1121

1
3
S
Arial
14
0
0
Allowable costs (row 1)
293
1137
343
1383

1
4
S
Arial
14
0
0
Gain after costs (row 1)
293
1399
343
1645

1
5
S
Arial
14
0
0
Taper percentage (row 1)
293
1661
343
1776

1
6
m
Arial
12
0
0
Reliefs claimed (row 1)
293
1792
343
2038






0
7
S
Wingdings
18
0
0
Quoted shares (row 1)
304
2100
332
2128

0
8
S
Arial
14
0
0
Description of asset (row 2)
349
88
399
597

0
9
S
Arial
14
0
0
Date of disposal (row 2)
349
613
399
859

0
10
S
Arial
14
0
0
Disposal proceeds (row 2)
349
875
399
1121

1
11
S
Arial
14
0
0
Allowable costs (row 2)
349
1137
399
1383

1
12
S
Arial
14
0
0
Gain after costs (row 2)
349
1399
399
1645

1
13
S
Arial
14
0
0
Taper percentage (row 2)
349
1661
399
1776

1
14
m
Arial
12
0
0
Reliefs claimed (row 2)
349
1792
399
2038






0
15
S
Wingdings
18
0
0
Quoted shares (row 2)
360
2100
388
2128

0
16
S
Arial
14
0
0
Description of asset (row 3)
405
88
455
597

0
17
S
Arial
14
0
0
Date of disposal (row 3)
405
613
455
859

0
18
S
Arial
14
0
0
Disposal proceeds (row 3)
405
875
455
1121

1
19
S
Arial
14
0
0
Allowable costs (row 3)
405
1137
455
1383

1
20
S
Arial
14
0
0
Gain after costs (row 3)
405
1399
455
1645

1
21
S
Arial
14
0
0
Taper percentage (row 3)
405
1661
455
1776

1
22
m
Arial
12
0
0
Reliefs claimed (row 3)
405
1792
455
2038






0
23
S
Wingdings
18
0
0
Quoted shares (row 3)
416
2100
444
2128

0
24
S
Arial
14
0
0
Description of asset (row 4)
461
88
511
597

0
25
S
Arial
14
0
0
Date of disposal (row 4)
461
613
511
859

0
26
S
Arial
14
0
0
Disposal proceeds (row 4)
461
875
511
1121

1
27
S
Arial
14
0
0
Allowable costs (row 4)
461
1137
511
1383

1
28
S
Arial
14
0
0
Gain after costs (row 4)
461
1399
511
1645

1
29
S
Arial
14
0
0
Taper percentage (row 4)
461
1661
511
1776

1
30
m
Arial
12
0
0
Reliefs claimed (row 4)
461
1792
511
2038






0
31
S
Wingdings
18
0
0
Quoted shares (row 4)
472
2100
500
2128

0
32
S
Arial
14
0
0
Description of asset (row 5)
517
88
567
597

0
33
S
Arial
14
0
0
Date of disposal (row 5)
517
613
567
859

0
34
S
Arial
14
0
0
Disposal proceeds (row 5)
517
875
567
1121

1
35
S
Arial
14
0
0
Allowable costs (row 5)
517
1137
567
1383

1
36
S
Arial
14
0
0
Gain after costs (row 5)
517
1399
567
1645

1
37
S
Arial
14
0
0
Taper percentage (row 5)
517
1661
567
1776

1
38
m
Arial
12
0
0
Reliefs claimed (row 5)
517
1792
567
2038






0
39
S
Wingdings
18
0
0
Quoted shares (row 5)
528
2100
556
2128

0
40
S
Arial
14
0
0
Description of asset (row 6)
573
88
623
597

0
41
S
Arial
14
0
0
Date of disposal (row 6)
573
613
623
859

0
42
S
Arial
14
0
0
Disposal proceeds (row 6)
573
875
623
1121

1
43
S
Arial
14
0
0
Allowable costs (row 6)
573
1137
623
1383

1
44
S
Arial
14
0
0
Gain after costs (row 6)
573
1399
623
1645

1
45
S
Arial
14
0
0
Taper percentage (row 6)
573
1661
623
1776

1
46
m
Arial
12
0
0
Reliefs claimed (row 6)
573
1792
623
2038






0
47
S
Wingdings
18
0
0
Quoted shares (row 6)
584
2100
612
2128

0
48
S
Arial
14
0
0
Description of asset (row 7)
629
88
679
597

0
49
S
Arial
14
0
0
Date of disposal (row 7)
629
613
679
859

0
50
S
Arial
14
0
0
Disposal proceeds (row 7)
629
875
679
1121

1
51
S
Arial
14
0
0
Allowable costs (row 7)
629
1137
679
1383

1
52
S
Arial
14
0
0
Gain after costs (row 7)
629
1399
679
1645

1
53
S
Arial
14
0
0
Taper percentage (row 7)
629
1661
679
1776

1
54
m
Arial
12
0
0
Reliefs claimed (row 7)
629
1792
679
2038






0
55
S
Wingdings
18
0
0
Quoted shares (row 7)
640
2100
668
2128

0
56
S
Arial
14
0
0
Description of asset (row 8)
685
88
735
597

0
57
S
Arial
14
0
0
Date of disposal (row 8)
685
613
735
859

0
58
S
Arial
14
0
0
Disposal proceeds (row 8)
685
875
735
1121

1
59
S
Arial
14
0
0
Allowable costs (row 8)
685
1137
735
1383

1
60
S
Arial
14
0
0
Gain after costs (row 8)
685
1399
735
1645

1
61
S
Arial
14
0
0
Taper percentage (row 8)
685
1661
735
1776

1
62
m
Arial
12
0
0
Reliefs claimed (row 8)
685
1792
735
2038






0
63
S
Wingdings
18
0
0
Quoted shares (row 8)
696
2100
724
2128

0
64
S
Arial
16
0
0
Total gains
803
88
845
579

1
65
S
Arial
16
0
0
Total losses
803
619
845
1110

1
66
S
Wingdings
18
0
0
Tick if you have losses brought forward from earlier years
808
1146
840
1178

0
