8
SA800
Partnership Tax Return
Tax year 6 April 2000 to 5 April 2001
8
1
0
SA800-1.svg
7
0
S
Arial
16
0
0
Tax reference
235
88
277
780

0
1
S
Arial
16
0
0
Date of issue
235
820
277
1146

0
2
m
Arial
14
0
0
Partnership name and address
337
88
501
1512






0
3
m
Arial
14
0
0
Tax office address
561
88
699
1512






0
4
S
Arial
16
0
0
For official use
759
88
801
780

0
5
S
Arial
16
0
0
Tax office telephone
759
820
801
1512

0
6
S
Arial
16
0
0
Tax office reference
861
88
903
1512

0
2
0
SA800-2.svg
29
0
S
Wingdings
18
0
0
Q1 Did the partnership receive rents or other income from land and property in the UK? No
208
84
240
116

0
1
S
Wingdings
18
0
0
Yes
208
816
240
848

0
2
S
Wingdings
18
0
0
Fill in the Land and Property pages
208
1182
240
1214

0
3
S
Wingdings
18
0
0
Q2 Did the partnership receive any foreign income? No
290
84
322
116

0
4
S
Wingdings
18
0
0
Yes
290
816
322
848

0
5
S
Wingdings
18
0
0
Fill in the Foreign pages
290
1182
322
1214

0
6
S
Wingdings
18
0
0
Q3 Was the partnership in a trade or profession? No
356
84
388
116

0
7
S
Wingdings
18
0
0
Yes
356
816
388
848

0
8
S
Wingdings
18
0
0
Q4 Did the partnership dispose of any chargeable assets? No
422
84
454
116

0
9
S
Wingdings
18
0
0
Yes
422
816
454
848

0
10
S
Wingdings
18
0
0
Fill in the Disposals pages
422
1182
454
1214

0
11
S
Wingdings
18
0
0
Q5 Did the partnership include a company? No
504
84
536
116

0
12
S
Wingdings
18
0
0
Yes
504
816
536
848

0
13
S
Wingdings
18
0
0
Q6 Did the partnership include a partner not resident in the UK? No
570
84
602
116

0
14
S
Wingdings
18
0
0
Yes
570
816
602
848

0
15
S
Wingdings
18
0
0
Q7 Was the partnership business controlled and managed abroad? No
652
84
684
116

0
16
S
Wingdings
18
0
0
Yes
652
816
684
848

0
17
S
Wingdings
18
0
0
Q8 Is this return made on behalf of an EEIG? No
734
84
766
116

0
18
S
Wingdings
18
0
0
Yes
734
816
766
848

0
19
S
Arial
16
0
0
Partnership name
827
88
869
780

0
20
S
Arial
16
0
0
Description of trade or profession
827
820
869
1512

0
21
S
Arial
16
0
0
Accounts start
953
88
995
414

0
22
S
Arial
16
0
0
Accounts end
953
454
995
780

0
23
S
Arial
16
0
0
Date of commencement, if in the period
953
820
995
1146

0
24
S
Wingdings
18
0
0
The accounts do not cover the period from the last accounting date
1084
84
1116
116

0
25
S
Arial
16
0
0
Date of cessation, if in the period
1079
1186
1121
1512

0
26
S
Wingdings
18
0
0
The accounting date has changed
1154
84
1186
116

0
27
S
Wingdings
18
0
0
Full details are not required
1220
84
1252
116

0
28
S
Wingdings
18
0
0
This is a second or further change of accounting date
1220
816
1252
848

0
3
0
SA800-3.svg
14
0
S
Arial
14
0
0
Capital allowances (row 1)
271
88
309
792

1
1
S
Arial
14
0
0
Balancing charges (row 1)
271
808
309
1512

1
2
S
Arial
14
0
0
Capital allowances (row 2)
315
88
353
792

1
3
S
Arial
14
0
0
Balancing charges (row 2)
315
808
353
1512

1
4
S
Arial
14
0
0
Capital allowances (row 3)
359
88
397
792

1
5
S
Arial
14
0
0
Balancing charges (row 3)
359
808
397
1512

1
6
S
Arial
14
0
0
Capital allowances (row 4)
403
88
441
792

1
7
S
Arial
14
0
0
Balancing charges (row 4)
403
808
441
1512

1
8
S
Arial
16
0
0
Total capital allowances
509
88
551
780

1
9
S
Arial
16
0
0
Total balancing charges
509
820
551
1512

1
10
S
Arial
16
0
0
Turnover (short accounts)
611
88
653
780

1
11
S
Arial
16
0
0
Allowable expenses (short accounts)
611
820
653
1512

1
12
S
Arial
16
0
0
Net profit or loss (short accounts)
713
88
755
780

1
13
m
Arial
14
0
0
Additional information
815
88
1031
1512






0
4
0
SA800-4.svg
47
0
S
Wingdings
18
0
0
The figures include VAT
208
84
240
116

0
1
S
Wingdings
18
0
0
The figures exclude VAT
208
816
240
848

0
2
S
Arial
16
0
0
Sales or business income
301
88
343
780

1
3
S
Arial
14
0
0
Disallowable expenses (row 1)
439
88
477
792

1
4
S
Arial
14
0
0
Total expenses (row 1)
439
808
477
1512

1
5
S
Arial
14
0
0
Disallowable expenses (row 2)
483
88
521
792

1
6
S
Arial
14
0
0
Total expenses (row 2)
483
808
521
1512

1
7
S
Arial
14
0
0
Disallowable expenses (row 3)
527
88
565
792

1
8
S
Arial
14
0
0
Total expenses (row 3)
527
808
565
1512

1
9
S
Arial
16
0
0
Gross profit or loss
633
88
675
780

1
10
S
Arial
16
0
0
Other income or profits
633
820
675
1512

1
11
S
Arial
14
0
0
Disallowable expenses (row 1)
771
88
809
792

1
12
S
Arial
14
0
0
Total expenses (row 1)
771
808
809
1512

1
13
S
Arial
14
0
0
Disallowable expenses (row 2)
815
88
853
792

1
14
S
Arial
14
0
0
Total expenses (row 2)
815
808
853
1512

1
15
S
Arial
14
0
0
Disallowable expenses (row 3)
859
88
897
792

1
16
S
Arial
14
0
0
Total expenses (row 3)
859
808
897
1512

1
17
S
Arial
14
0
0
Disallowable expenses (row 4)
903
88
941
792

1
18
S
Arial
14
0
0
Total expenses (row 4)
903
808
941
1512

1
19
S
Arial
14
0
0
Disallowable expenses (row 5)
947
88
985
792

1
20
S
Arial
14
0
0
Total expenses (row 5)
947
808
985
1512

1
21
S
Arial
14
0
0
Disallowable expenses (row 6)
991
88
1029
792

1
22
S
Arial
14
0
0
Total expenses (row 6)
991
808
1029
1512

1
23
S
Arial
14
0
0
Disallowable expenses (row 7)
1035
88
1073
792

1
24
S
Arial
14
0
0
Total expenses (row 7)
1035
808
1073
1512

1
25
S
Arial
14
0
0
Disallowable expenses (row 8)
1079
88
1117
792

1
26
S
Arial
14
0
0
Total expenses (row 8)
1079
808
1117
1512

1
27
S
Arial
14
0
0
Disallowable expenses (row 9)
1123
88
1161
792

1
28
S
Arial
14
0
0
Total expenses (row 9)
1123
808
1161
1512

1
29
S
Arial
14
0
0
Disallowable expenses (row 10)
1167
88
1205
792

1
30
S
Arial
14
0
0
Total expenses (row 10)
1167
808
1205
1512

1
31
S
Arial
14
0
0
Disallowable expenses (row 11)
1211
88
1249
792

1
32
S
Arial
14
0
0
Total expenses (row 11)
1211
808
1249
1512

1
33
S
Arial
14
0
0
Disallowable expenses (row 12)
1255
88
1293
792

1
34
S
Arial
14
0
0
Total expenses (row 12)
1255
808
1293
1512

1
35
S
Arial
14
0
0
Disallowable expenses (row 13)
1299
88
1337
792

1
36
S
Arial
14
0
0
Total expenses (row 13)
1299
808
1337
1512

1
37
S
Arial
16
0
0
Total expenses
1405
88
1447
414

1
38
S
Arial
16
0
0
Net profit or loss
1405
454
1447
780

1
39
S
Arial
16
0
0
Total disallowable expenses
1405
820
1447
1146

1
40
S
Arial
16
0
0
Goods taken for personal use
1405
1186
1447
1512

1
41
S
Arial
16
0
0
Balancing charges
1507
88
1549
414

1
42
S
Arial
16
0
0
Total additions to net profit
1507
454
1549
780

1
43
S
Arial
16
0
0
Capital allowances
1507
820
1549
1146

1
44
S
Arial
16
0
0
Deductions from net profit
1507
1186
1549
1512

1
45
S
Arial
16
0
0
Total deductions from net profit
1633
88
1675
414

1
46
S
Arial
16
0
0
Net profit or loss for tax purposes
1633
454
1675
780

1
5
0
SA800-5.svg
24
0
S
Arial
16
0
0
Adjustment on change from cash accounting
259
88
301
414

1
1
S
Arial
16
0
0
Net profit
259
454
301
780

1
2
S
Arial
16
0
0
Net loss
259
820
301
1146

1
3
S
Wingdings
18
0
0
The figures are provisional
264
1182
296
1214

0
4
S
Arial
16
0
0
Deductions on payment and deduction statements
397
88
439
414

1
5
S
Arial
16
0
0
Other tax taken off trading income
397
454
439
780

1
6
S
Arial
16
0
0
Plant, machinery and motor vehicles
397
820
439
1146

1
7
S
Arial
16
0
0
Other fixed assets
397
1186
439
1512

1
8
S
Arial
16
0
0
Stock and work in progress
523
88
565
414

1
9
S
Arial
16
0
0
Debtors and other current assets
523
454
565
780

1
10
S
Arial
16
0
0
Bank and building society balances
523
820
565
1146

1
11
S
Arial
16
0
0
Cash in hand
523
1186
565
1512

1
12
S
Arial
16
0
0
Total assets
649
88
691
414

1
13
S
Arial
16
0
0
Trade creditors and accruals
649
454
691
780

1
14
S
Arial
16
0
0
Loans and overdrawn bank accounts
649
820
691
1146

1
15
S
Arial
16
0
0
Other liabilities
649
1186
691
1512

1
16
S
Arial
16
0
0
Total liabilities
775
88
817
414

1
17
S
Arial
16
0
0
Net business assets
775
454
817
780

1
18
S
Arial
16
0
0
Capital account balance at start of period
775
820
817
1146

1
19
S
Arial
16
0
0
Net profit or loss
775
1186
817
1512

1
20
S
Arial
16
0
0
Capital introduced
901
88
943
414

1
21
S
Arial
16
0
0
Drawings
901
454
943
780

1
22
S
Arial
16
0
0
Capital account balance at end of period
901
820
943
1146

1
23
S
Arial
16
0
0
Net charges paid
901
1186
943
1512

1
6
1
SA800-6.svg
30
0
S
Arial
16
0
0
Period start
235
88
277
579

0
1
S
Arial
16
0
0
Period end
235
619
277
1110

0
2
S
Arial
16
0
0
Description of trade or profession
235
1150
277
2172

0
3
S
Wingdings
18
0
0
The partnership included a company
310
84
342
116

0
4
S
Wingdings
18
0
0
A partner was not resident in the UK
310
615
342
647

0
5
S
Wingdings
18
0
0
Foreign tax was deducted
310
1146
342
1178

0
6
S
Arial
16
0
0
Profit from the trade
403
88
445
579

1
7
S
Arial
16
0
0
Adjustment on change from cash accounting
403
619
445
1110

1
8
S
Arial
16
0
0
Not used
403
1150
445
1641

1
9
S
Arial
16
0
0
Loss from the trade
403
1681
445
2172

1
10
S
Arial
16
0
0
Taxed savings income at 20%
529
88
571
579

1
11
S
Arial
16
0
0
Deductions on payment and deduction statements
529
619
571
1110

1
12
S
Arial
16
0
0
Other tax taken off trading income
529
1150
571
1641

1
13
S
Arial
16
0
0
Income tax taken off
529
1681
571
2172

1
14
S
Arial
16
0
0
Net charges paid
631
88
673
579

1
15
S
Arial
14
0
0
Name (row 1)
835
88
907
247

0
16
m
Arial
12
0
0
Address (row 1)
835
263
907
422






0
17
S
Arial
14
0
0
Postcode (row 1)
835
438
907
538

0
18
S
Arial
14
0
0
Date appointed (row 1)
835
554
907
713

0
19
S
Arial
14
0
0
Tax reference (row 1)
835
729
907
888

0
20
S
Arial
14
0
0
Date left (row 1)
835
904
907
1063

0
21
S
Arial
14
0
0
National Insurance number (row 1)
835
1079
907
1238

0
22
S
Arial
14
0
0
Share of profit (row 1)
835
1254
907
1354

1
23
S
Arial
14
0
0
Cash accounting adjustment (row 1)
835
1370
907
1470

1
24
S
Arial
14
0
0
Share of loss (row 1)
835
1486
907
1586

1
25
S
Arial
14
0
0
Taxed savings at 20% (row 1)
835
1602
907
1702

1
26
S
Arial
14
0
0
Payment and deduction statements (row 1)
835
1718
907
1818

1
27
S
Arial
14
0
0
Other tax taken off (row 1)
835
1834
907
1934

1
28
S
Arial
14
0
0
Income tax taken off (row 1)
835
1950
907
2050

1
29
S
Arial
14
0
0
Net charges paid (row 1)
835
2066
907
2175

1
7
1
SA800-7.svg
30
0
S
Arial
14
0
0
Name (row 1)
337
88
409
247

0
1
m
Arial
12
0
0
Address (row 1)
337
263
409
422






0
2
S
Arial
14
0
0
Postcode (row 1)
337
438
409
538

0
3
S
Arial
14
0
0
Date appointed (row 1)
337
554
409
713

0
4
S
Arial
14
0
0
Tax reference (row 1)
337
729
409
888

0
5
S
Arial
14
0
0
Date left (row 1)
337
904
409
1063

0
6
S
Arial
14
0
0
National Insurance number (row 1)
337
1079
409
1238

0
7
S
Arial
14
0
0
Share of profit (row 1)
337
1254
409
1354

1
8
S
Arial
14
0
0
Cash accounting adjustment (row 1)
337
1370
409
1470

1
9
S
Arial
14
0
0
Share of loss (row 1)
337
1486
409
1586

1
10
S
Arial
14
0
0
Taxed savings at 20% (row 1)
337
1602
409
1702

1
11
S
Arial
14
0
0
Payment and deduction statements (row 1)
337
1718
409
1818

1
12
S
Arial
14
0
0
Other tax taken off (row 1)
337
1834
409
1934

1
13
S
Arial
14
0
0
Income tax taken off (row 1)
337
1950
409
2050

1
14
S
Arial
14
0
0
Net charges paid (row 1)
337
2066
409
2175

1
15
S
Arial
14
0
0
Name (row 2)
415
88
487
247

0
16
m
Arial
12
0
0
Address (row 2)
415
263
487
422






0
17
S
Arial
14
0
0
Postcode (row 2)
415
438
487
538

0
18
S
Arial
14
0
0
Date appointed (row 2)
415
554
487
713

0
19
S
Arial
14
0
0
Tax reference (row 2)
415
729
487
888

0
20
S
Arial
14
0
0
Date left (row 2)
415
904
487
1063

0
21
S
Arial
14
0
0
National Insurance number (row 2)
415
1079
487
1238

0
22
S
Arial
14
0
0
Share of profit (row 2)
415
1254
487
1354

1
23
S
Arial
14
0
0
Cash accounting adjustment (row 2)
415
1370
487
1470

1
24
S
Arial
14
0
0
Share of loss (row 2)
415
1486
487
1586

1
25
S
Arial
14
0
0
Taxed savings at 20% (row 2)
415
1602
487
1702

1
26
S
Arial
14
0
0
Payment and deduction statements (row 2)
415
1718
487
1818

1
27
S
Arial
14
0
0
Other tax taken off (row 2)
415
1834
487
1934

1
28
S
Arial
14
0
0
Income tax taken off (row 2)
415
1950
487
2050

1
29
S
Arial
14
0
0
Net charges paid (row 2)
415
2066
487
2175

1
8
0
SA800-8.svg
26
0
S
Wingdings
18
0
0
Q9 Did the partnership receive any savings income? No
208
84
240
116

0
1
S
Wingdings
18
0
0
Yes
208
816
240
848

0
2
S
Arial
16
0
0
Taxed interest after tax
301
88
343
414

1
3
S
Arial
16
0
0
Tax taken off
301
454
343
780

1
4
S
Arial
16
0
0
Gross taxed interest
301
820
343
1146

1
5
S
Wingdings
18
0
0
Q10 Are the details on the front of the return wrong? No
376
84
408
116

0
6
S
Wingdings
18
0
0
Yes
376
816
408
848

0
7
S
Arial
16
0
0
Partnership telephone
469
88
511
780

0
8
S
Arial
16
0
0
Agent's telephone
469
820
511
1512

0
9
m
Arial
14
0
0
Agent's name and address
571
88
683
1512






0
10
S
Arial
16
0
0
Agent's postcode
743
88
785
780

0
11
S
Wingdings
18
0
0
Some of the figures are provisional
748
816
780
848

0
12
S
Wingdings
18
0
0
Page 1 to 8 of this return
818
84
850
116

0
13
S
Wingdings
18
0
0
Foreign pages
818
816
850
848

0
14
S
Wingdings
18
0
0
Partnership statement (short)
884
84
916
116

0
15
S
Wingdings
18
0
0
Trading pages for further trades
884
816
916
848

0
16
S
Wingdings
18
0
0
Partnership statement (full)
950
84
982
116

0
17
S
Wingdings
18
0
0
Disposal of chargeable assets pages
950
816
982
848

0
18
S
Wingdings
18
0
0
Land and property pages
1016
84
1048
116

0
19
S
Wingdings
18
0
0
Partnership savings pages
1016
816
1048
848

0
20
S
Arial
16
0
0
Further copies of the short statement
1109
88
1151
780

1
21
S
Arial
16
0
0
Number of partners
1109
820
1151
1512

1
22
S
Arial
16
0
0
Signature
1211
88
1253
780

0
23
S
Arial
16
0
0
Date
1211
820
1253
1146

0
24
S
Arial
16
0
0
Name of the partner signing
1313
88
1355
780

0
25
S
Arial
16
0
0
Capacity in which the return is signed
1415
88
1457
1512

0
SA800PS
Partnership Statement (full)
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA800PS-1.svg
38
0
S
Arial
16
0
0
Period start
235
88
277
414

0
1
S
Arial
16
0
0
Period end
235
454
277
780

0
2
S
Arial
16
0
0
Description of trade or profession
235
820
277
1512

0
3
S
Wingdings
18
0
0
The partnership included a company
310
84
342
116

0
4
S
Wingdings
18
0
0
A partner was not resident in the UK
310
450
342
482

0
5
S
Wingdings
18
0
0
Foreign tax was deducted
310
816
342
848

0
6
S
Arial
16
0
0
Profit from the trade
443
88
485
414

1
7
S
Arial
16
0
0
Adjustment on change from cash accounting
443
454
485
780

1
8
S
Arial
16
0
0
Not used
443
820
485
1146

1
9
S
Arial
16
0
0
Loss from the trade
443
1186
485
1512

1
10
S
Arial
16
0
0
Untaxed UK savings income
569
88
611
414

1
11
S
Wingdings
18
0
0
Foreign tax on savings
574
450
606
482

0
12
S
Arial
16
0
0
Untaxed foreign savings income
569
820
611
1146

1
13
S
Arial
16
0
0
Foreign dividends
569
1186
611
1512

1
14
S
Arial
16
0
0
Other untaxed UK income
695
88
737
414

1
15
S
Arial
16
0
0
Loss from other untaxed UK income
695
454
737
780

1
16
S
Wingdings
18
0
0
Foreign tax on other income
700
816
732
848

0
17
S
Arial
16
0
0
Other untaxed foreign income
695
1186
737
1512

1
18
S
Arial
16
0
0
Not used
833
88
875
414

1
19
S
Arial
16
0
0
Income from offshore funds
833
454
875
780

1
20
S
Arial
16
0
0
Profit or loss from UK land and property
833
820
875
1146

1
21
S
Arial
16
0
0
Profit on UK furnished holiday lettings
833
1186
875
1512

1
22
S
Arial
16
0
0
Loss on UK furnished holiday lettings
959
88
1001
414

1
23
S
Arial
16
0
0
Loss on foreign let property
959
454
1001
780

1
24
S
Wingdings
18
0
0
Foreign tax on dividends
964
816
996
848

0
25
S
Arial
16
0
0
Taxed savings income at 10%
959
1186
1001
1512

1
26
S
Wingdings
18
0
0
Foreign tax on taxed savings
1066
84
1098
116

0
27
S
Arial
16
0
0
Taxed savings income at 20%
1061
454
1103
780

1
28
S
Arial
16
0
0
Not used
1061
820
1103
1146

1
29
S
Arial
16
0
0
Other taxed income
1061
1186
1103
1512

1
30
S
Arial
16
0
0
Deductions on payment and deduction statements
1199
88
1241
414

1
31
S
Arial
16
0
0
Other tax taken off trading income
1199
454
1241
780

1
32
S
Arial
16
0
0
Income tax taken off
1199
820
1241
1146

1
33
S
Arial
16
0
0
Tax credits on dividends
1199
1186
1241
1512

1
34
S
Arial
16
0
0
Notional income tax
1325
88
1367
414

1
35
S
Arial
16
0
0
Foreign tax paid
1325
454
1367
780

1
36
S
Arial
16
0
0
Net charges paid
1325
820
1367
1146

1
37
S
Arial
16
0
0
Proceeds from disposals of chargeable assets
1325
1186
1367
1512

1
2
0
SA800PS-2.svg
64
0
S
Arial
16
0
0
First partner's name
235
88
277
780

0
1
m
Arial
14
0
0
Address
337
88
397
1512






0
2
S
Arial
16
0
0
Postcode
457
88
499
414

0
3
S
Arial
16
0
0
Date appointed
457
454
499
780

0
4
S
Arial
16
0
0
Tax reference
457
820
499
1146

0
5
S
Arial
16
0
0
Date left
457
1186
499
1512

0
6
S
Arial
16
0
0
National Insurance number
559
88
601
414

0
7
S
Arial
16
0
0
Profit
559
454
601
780

1
8
S
Arial
16
0
0
Cash adjustment
559
820
601
1146

1
9
S
Arial
16
0
0
Loss
559
1186
601
1512

1
10
S
Arial
16
0
0
Untaxed UK savings
661
88
703
414

1
11
S
Arial
16
0
0
Untaxed foreign savings
661
454
703
780

1
12
S
Arial
16
0
0
Foreign dividends
661
820
703
1146

1
13
S
Arial
16
0
0
Other untaxed UK income
661
1186
703
1512

1
14
S
Arial
16
0
0
Loss, other UK income
763
88
805
414

1
15
S
Arial
16
0
0
Other foreign income
763
454
805
780

1
16
S
Arial
16
0
0
Offshore funds
763
820
805
1146

1
17
S
Arial
16
0
0
UK land and property
763
1186
805
1512

1
18
S
Arial
16
0
0
Holiday lets profit
865
88
907
414

1
19
S
Arial
16
0
0
Holiday lets loss
865
454
907
780

1
20
S
Arial
16
0
0
Foreign property loss
865
820
907
1146

1
21
S
Arial
16
0
0
Taxed savings at 10%
865
1186
907
1512

1
22
S
Arial
16
0
0
Taxed savings at 20%
967
88
1009
414

1
23
S
Arial
16
0
0
Other taxed income
967
454
1009
780

1
24
S
Arial
16
0
0
Deduction statements
967
820
1009
1146

1
25
S
Arial
16
0
0
Other tax taken off
967
1186
1009
1512

1
26
S
Arial
16
0
0
Income tax taken off
1069
88
1111
414

1
27
S
Arial
16
0
0
Tax credits
1069
454
1111
780

1
28
S
Arial
16
0
0
Notional tax
1069
820
1111
1146

1
29
S
Arial
16
0
0
Foreign tax paid
1069
1186
1111
1512

1
30
S
Arial
16
0
0
Net charges paid
1171
88
1213
414

1
31
S
Arial
16
0
0
Share of disposals
1171
454
1213
780

1
32
S
Arial
16
0
0
Second partner's name
1171
820
1213
1512

0
33
m
Arial
14
0
0
Address
1273
88
1333
1512






0
34
S
Arial
16
0
0
Date appointed
1393
88
1435
414

0
35
S
Arial
16
0
0
Tax reference
1393
454
1435
780

0
36
S
Arial
16
0
0
Date left
1393
820
1435
1146

0
37
S
Arial
16
0
0
National Insurance number
1393
1186
1435
1512

0
38
S
Arial
16
0
0
Profit
1495
88
1537
414

1
39
S
Arial
16
0
0
Cash adjustment
1495
454
1537
780

1
40
S
Arial
16
0
0
Loss
1495
820
1537
1146

1
41
S
Arial
16
0
0
Untaxed UK savings
1495
1186
1537
1512

1
42
S
Arial
16
0
0
Untaxed foreign savings
1597
88
1639
414

1
43
S
Arial
16
0
0
Foreign dividends
1597
454
1639
780

1
44
S
Arial
16
0
0
Other untaxed UK income
1597
820
1639
1146

1
45
S
Arial
16
0
0
Loss, other UK income
1597
1186
1639
1512

1
46
S
Arial
16
0
0
Other foreign income
1699
88
1741
414

1
47
S
Arial
16
0
0
Offshore funds
1699
454
1741
780

1
48
S
Arial
16
0
0
UK land and property
1699
820
1741
1146

1
49
S
Arial
16
0
0
Holiday lets profit
1699
1186
1741
1512

1
50
S
Arial
16
0
0
Holiday lets loss
1801
88
1843
414

1
51
S
Arial
16
0
0
Foreign property loss
1801
454
1843
780

1
52
S
Arial
16
0
0
Taxed savings at 10%
1801
820
1843
1146

1
53
S
Arial
16
0
0
Taxed savings at 20%
1801
1186
1843
1512

1
54
S
Arial
16
0
0
Other taxed income
1903
88
1945
414

1
55
S
Arial
16
0
0
Deduction statements
1903
454
1945
780

1
56
S
Arial
16
0
0
Other tax taken off
1903
820
1945
1146

1
57
S
Arial
16
0
0
Income tax taken off
1903
1186
1945
1512

1
58
S
Arial
16
0
0
Tax credits
2005
88
2047
414

1
59
S
Arial
16
0
0
Notional tax
2005
454
2047
780

1
60
S
Arial
16
0
0
Foreign tax paid
2005
820
2047
1146

1
61
S
Arial
16
0
0
Net charges paid
2005
1186
2047
1512

1
62
S
Arial
16
0
0
Share of disposals
2107
88
2149
414

1
63
S
Arial
16
0
0
Postcode
2107
454
2149
780

0
SA800TP
Partnership Trading
Tax year 6 April 2000 to 5 April 2001
4
1
0
SA800TP-1.svg
23
0
S
Arial
16
0
0
Partnership name
235
88
277
780

0
1
S
Arial
16
0
0
Description of trade or profession
235
820
277
1512

0
2
S
Arial
16
0
0
Accounts start
361
88
403
414

0
3
S
Arial
16
0
0
Accounts end
361
454
403
780

0
4
S
Arial
16
0
0
Date of commencement, if in the period
361
820
403
1146

0
5
S
Wingdings
18
0
0
The accounts do not cover the period from the last accounting date
492
84
524
116

0
6
S
Arial
16
0
0
Date of cessation, if in the period
487
1186
529
1512

0
7
S
Wingdings
18
0
0
The accounting date has changed
562
84
594
116

0
8
S
Wingdings
18
0
0
Full details are not required
628
84
660
116

0
9
S
Wingdings
18
0
0
This is a second or further change of accounting date
628
816
660
848

0
10
S
Arial
14
0
0
Capital allowances (row 1)
757
88
795
792

1
11
S
Arial
14
0
0
Balancing charges (row 1)
757
808
795
1512

1
12
S
Arial
14
0
0
Capital allowances (row 2)
801
88
839
792

1
13
S
Arial
14
0
0
Balancing charges (row 2)
801
808
839
1512

1
14
S
Arial
14
0
0
Capital allowances (row 3)
845
88
883
792

1
15
S
Arial
14
0
0
Balancing charges (row 3)
845
808
883
1512

1
16
S
Arial
14
0
0
Capital allowances (row 4)
889
88
927
792

1
17
S
Arial
14
0
0
Balancing charges (row 4)
889
808
927
1512

1
18
S
Arial
16
0
0
Total capital allowances
995
88
1037
780

1
19
S
Arial
16
0
0
Total balancing charges
995
820
1037
1512

1
20
S
Arial
16
0
0
Turnover (short accounts)
1097
88
1139
780

1
21
S
Arial
16
0
0
Allowable expenses (short accounts)
1097
820
1139
1512

1
22
S
Arial
16
0
0
Net profit or loss (short accounts)
1199
88
1241
780

1
2
0
SA800TP-2.svg
47
0
S
Wingdings
18
0
0
The figures include VAT
208
84
240
116

0
1
S
Wingdings
18
0
0
The figures exclude VAT
208
816
240
848

0
2
S
Arial
16
0
0
Sales or business income
301
88
343
780

1
3
S
Arial
14
0
0
Disallowable expenses (row 1)
439
88
477
792

1
4
S
Arial
14
0
0
Total expenses (row 1)
439
808
477
1512

1
5
S
Arial
14
0
0
Disallowable expenses (row 2)
483
88
521
792

1
6
S
Arial
14
0
0
Total expenses (row 2)
483
808
521
1512

1
7
S
Arial
14
0
0
Disallowable expenses (row 3)
527
88
565
792

1
8
S
Arial
14
0
0
Total expenses (row 3)
527
808
565
1512

1
9
S
Arial
16
0
0
Gross profit or loss
633
88
675
780

1
10
S
Arial
16
0
0
Other income or profits
633
820
675
1512

1
11
S
Arial
14
0
0
Disallowable expenses (row 1)
771
88
809
792

1
12
S
Arial
14
0
0
Total expenses (row 1)
771
808
809
1512

1
13
S
Arial
14
0
0
Disallowable expenses (row 2)
815
88
853
792

1
14
S
Arial
14
0
0
Total expenses (row 2)
815
808
853
1512

1
15
S
Arial
14
0
0
Disallowable expenses (row 3)
859
88
897
792

1
16
S
Arial
14
0
0
Total expenses (row 3)
859
808
897
1512

1
17
S
Arial
14
0
0
Disallowable expenses (row 4)
903
88
941
792

1
18
S
Arial
14
0
0
Total expenses (row 4)
903
808
941
1512

1
19
S
Arial
14
0
0
Disallowable expenses (row 5)
947
88
985
792

1
20
S
Arial
14
0
0
Total expenses (row 5)
947
808
985
1512

1
21
S
Arial
14
0
0
Disallowable expenses (row 6)
991
88
1029
792

1
22
S
Arial
14
0
0
Total expenses (row 6)
991
808
1029
1512

1
23
S
Arial
14
0
0
Disallowable expenses (row 7)
1035
88
1073
792

1
24
S
Arial
14
0
0
Total expenses (row 7)
1035
808
1073
1512

1
25
S
Arial
14
0
0
Disallowable expenses (row 8)
1079
88
1117
792

1
26
S
Arial
14
0
0
Total expenses (row 8)
1079
808
1117
1512

1
27
S
Arial
14
0
0
Disallowable expenses (row 9)
1123
88
1161
792

1
28
S
Arial
14
0
0
Total expenses (row 9)
1123
808
1161
1512

1
29
S
Arial
14
0
0
Disallowable expenses (row 10)
1167
88
1205
792

1
30
S
Arial
14
0
0
Total expenses (row 10)
1167
808
1205
1512

1
31
S
Arial
14
0
0
Disallowable expenses (row 11)
1211
88
1249
792

1
32
S
Arial
14
0
0
Total expenses (row 11)
1211
808
1249
1512

1
33
S
Arial
14
0
0
Disallowable expenses (row 12)
1255
88
1293
792

1
34
S
Arial
14
0
0
Total expenses (row 12)
1255
808
1293
1512

1
35
S
Arial
14
0
0
Disallowable expenses (row 13)
1299
88
1337
792

1
36
S
Arial
14
0
0
Total expenses (row 13)
1299
808
1337
1512

1
37
S
Arial
16
0
0
Total expenses
1405
88
1447
414

1
38
S
Arial
16
0
0
Net profit or loss
1405
454
1447
780

1
39
S
Arial
16
0
0
Total disallowable expenses
1405
820
1447
1146

1
40
S
Arial
16
0
0
Goods taken for personal use
1405
1186
1447
1512

1
41
S
Arial
16
0
0
Balancing charges
1507
88
1549
414

1
42
S
Arial
16
0
0
Total additions to net profit
1507
454
1549
780

1
43
S
Arial
16
0
0
Capital allowances
1507
820
1549
1146

1
44
S
Arial
16
0
0
Deductions from net profit
1507
1186
1549
1512

1
45
S
Arial
16
0
0
Total deductions from net profit
1633
88
1675
414

1
46
S
Arial
16
0
0
Net profit or loss for tax purposes
1633
454
1675
780

1
3
0
SA800TP-3.svg
7
0
S
Arial
16
0
0
Adjustment on change from cash accounting
259
88
301
414

1
1
S
Arial
16
0
0
Net profit
259
454
301
780

1
2
S
Arial
16
0
0
Net loss
259
820
301
1146

1
3
S
Wingdings
18
0
0
The figures are provisional
264
1182
296
1214

0
4
S
Arial
16
0
0
Deductions on payment and deduction statements
373
88
415
780

1
5
S
Arial
16
0
0
Other tax taken off trading income
373
820
415
1512

1
6
m
Arial
14
0
0
Additional information
475
88
743
1512






0
4
0
SA800TP-4.svg
18
0
S
Arial
16
0
0
Plant, machinery and motor vehicles
259
88
301
414

1
1
S
Arial
16
0
0
Other fixed assets
259
454
301
780

1
2
S
Arial
16
0
0
Stock and work in progress
259
820
301
1146

1
3
S
Arial
16
0
0
Debtors and other current assets
259
1186
301
1512

1
4
S
Arial
16
0
0
Bank and building society balances
385
88
427
414

1
5
S
Arial
16
0
0
Cash in hand
385
454
427
780

1
6
S
Arial
16
0
0
Total assets
385
820
427
1146

1
7
S
Arial
16
0
0
Trade creditors and accruals
385
1186
427
1512

1
8
S
Arial
16
0
0
Loans and overdrawn bank accounts
511
88
553
414

1
9
S
Arial
16
0
0
Other liabilities
511
454
553
780

1
10
S
Arial
16
0
0
Total liabilities
511
820
553
1146

1
11
S
Arial
16
0
0
Net business assets
511
1186
553
1512

1
12
S
Arial
16
0
0
Capital account balance at start of period
637
88
679
414

1
13
S
Arial
16
0
0
Net profit or loss
637
454
679
780

1
14
S
Arial
16
0
0
Capital introduced
637
820
679
1146

1
15
S
Arial
16
0
0
Drawings
637
1186
679
1512

1
16
S
Arial
16
0
0
Capital account balance at end of period
763
88
805
414

1
17
S
Arial
16
0
0
Net charges paid
763
454
805
780

1
SA801
Partnership Land and Property
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA801-1.svg
21
0
S
Arial
16
0
0
Partnership name
235
88
277
780

0
1
S
Arial
16
0
0
Tax reference
235
820
277
1512

0
2
S
Arial
16
0
0
Return period begins
337
88
379
414

0
3
S
Arial
16
0
0
Return period ends
337
454
379
780

0
4
S
Wingdings
18
0
0
The partnership had no furnished holiday lettings
342
816
374
848

0
5
S
Wingdings
18
0
0
The partnership had furnished holiday lettings
444
84
476
116

0
6
S
Arial
16
0
0
Income from furnished holiday lettings
439
820
481
1512

1
7
S
Arial
16
0
0
Rent, rates, insurance, ground rents
565
88
607
414

1
8
S
Arial
16
0
0
Repairs, maintenance and renewals
565
454
607
780

1
9
S
Arial
16
0
0
Finance charges, including interest
565
820
607
1146

1
10
S
Arial
16
0
0
Legal and professional costs
565
1186
607
1512

1
11
S
Arial
16
0
0
Costs of services provided, including wages
691
88
733
414

1
12
S
Arial
16
0
0
Other expenses
691
454
733
780

1
13
S
Arial
16
0
0
Total expenses
691
820
733
1146

1
14
S
Arial
16
0
0
Net profit
793
88
835
780

1
15
S
Arial
16
0
0
Private use
793
820
835
1146

1
16
S
Arial
16
0
0
Balancing charges
793
1186
835
1512

1
17
S
Arial
16
0
0
Total additions
895
88
937
414

1
18
S
Arial
16
0
0
Capital allowances
895
454
937
780

1
19
S
Arial
16
0
0
Profit for the year
895
820
937
1146

1
20
S
Arial
16
0
0
Loss for the year
895
1186
937
1512

1
2
0
SA801-2.svg
22
0
S
Arial
16
0
0
Furnished holiday lettings profit
235
88
277
780

1
1
S
Arial
16
0
0
Rents and other income from land and property
235
820
277
1512

1
2
S
Arial
16
0
0
Tax taken off
337
88
379
414

1
3
S
Arial
16
0
0
Chargeable premiums
337
454
379
780

1
4
S
Arial
16
0
0
Reverse premiums
337
820
379
1146

1
5
S
Arial
16
0
0
Total income
337
1186
379
1512

1
6
S
Arial
16
0
0
Rent, rates, insurance, ground rents
463
88
505
414

1
7
S
Arial
16
0
0
Repairs, maintenance and renewals
463
454
505
780

1
8
S
Arial
16
0
0
Finance charges, including interest
463
820
505
1146

1
9
S
Arial
16
0
0
Legal and professional costs
463
1186
505
1512

1
10
S
Arial
16
0
0
Costs of services provided, including wages
589
88
631
414

1
11
S
Arial
16
0
0
Other expenses
589
454
631
780

1
12
S
Arial
16
0
0
Total expenses
589
820
631
1146

1
13
S
Arial
16
0
0
Net profit
691
88
733
780

1
14
S
Arial
16
0
0
Private use
691
820
733
1146

1
15
S
Arial
16
0
0
Balancing charges
691
1186
733
1512

1
16
S
Arial
16
0
0
Total additions
793
88
835
414

1
17
S
Arial
16
0
0
Capital allowances
793
454
835
780

1
18
S
Arial
16
0
0
Wear and tear allowance
793
820
835
1146

1
19
S
Arial
16
0
0
Total deductions
793
1186
835
1512

1
20
S
Arial
16
0
0
Adjusted profit
895
88
937
780

1
21
S
Arial
16
0
0
Pooled expenses from an earlier year
895
820
937
1512

1
SA802
Partnership Foreign
Tax year 6 April 2000 to 5 April 2001
4
1
0
SA802-1.svg
56
0
S
Arial
16
0
0
Partnership name
235
88
277
780

0
1
S
Arial
16
0
0
Tax reference
235
820
277
1512

0
2
S
Arial
14
0
0
Country (row 1)
373
88
411
648

0
3
S
Arial
14
0
0
Amount before tax (row 1)
373
664
411
936

1
4
S
Arial
14
0
0
UK tax (row 1)
373
952
411
1224

1
5
S
Arial
14
0
0
Foreign tax (row 1)
373
1240
411
1512

1
6
S
Arial
14
0
0
Country (row 2)
417
88
455
648

0
7
S
Arial
14
0
0
Amount before tax (row 2)
417
664
455
936

1
8
S
Arial
14
0
0
UK tax (row 2)
417
952
455
1224

1
9
S
Arial
14
0
0
Foreign tax (row 2)
417
1240
455
1512

1
10
S
Arial
14
0
0
Country (row 3)
461
88
499
648

0
11
S
Arial
14
0
0
Amount before tax (row 3)
461
664
499
936

1
12
S
Arial
14
0
0
UK tax (row 3)
461
952
499
1224

1
13
S
Arial
14
0
0
Foreign tax (row 3)
461
1240
499
1512

1
14
S
Arial
14
0
0
Country (row 4)
505
88
543
648

0
15
S
Arial
14
0
0
Amount before tax (row 4)
505
664
543
936

1
16
S
Arial
14
0
0
UK tax (row 4)
505
952
543
1224

1
17
S
Arial
14
0
0
Foreign tax (row 4)
505
1240
543
1512

1
18
S
Arial
14
0
0
Country (row 5)
549
88
587
648

0
19
S
Arial
14
0
0
Amount before tax (row 5)
549
664
587
936

1
20
S
Arial
14
0
0
UK tax (row 5)
549
952
587
1224

1
21
S
Arial
14
0
0
Foreign tax (row 5)
549
1240
587
1512

1
22
S
Arial
14
0
0
Country (row 6)
593
88
631
648

0
23
S
Arial
14
0
0
Amount before tax (row 6)
593
664
631
936

1
24
S
Arial
14
0
0
UK tax (row 6)
593
952
631
1224

1
25
S
Arial
14
0
0
Foreign tax (row 6)
593
1240
631
1512

1
26
S
Arial
16
0
0
Total savings income
699
88
741
414

1
27
S
Arial
16
0
0
Total UK tax
699
454
741
780

1
28
S
Arial
16
0
0
Total foreign tax
699
820
741
1146

1
29
S
Arial
14
0
0
Country (row 1)
837
88
875
648

0
30
S
Arial
14
0
0
Amount before tax (row 1)
837
664
875
936

1
31
S
Arial
14
0
0
UK tax (row 1)
837
952
875
1224

1
32
S
Arial
14
0
0
Foreign tax (row 1)
837
1240
875
1512

1
33
S
Arial
14
0
0
Country (row 2)
881
88
919
648

0
34
S
Arial
14
0
0
Amount before tax (row 2)
881
664
919
936

1
35
S
Arial
14
0
0
UK tax (row 2)
881
952
919
1224

1
36
S
Arial
14
0
0
Foreign tax (row 2)
881
1240
919
1512

1
37
S
Arial
14
0
0
Country (row 3)
925
88
963
648

0
38
S
Arial
14
0
0
Amount before tax (row 3)
925
664
963
936

1
39
S
Arial
14
0
0
UK tax (row 3)
925
952
963
1224

1
40
S
Arial
14
0
0
Foreign tax (row 3)
925
1240
963
1512

1
41
S
Arial
14
0
0
Country (row 4)
969
88
1007
648

0
42
S
Arial
14
0
0
Amount before tax (row 4)
969
664
1007
936

1
43
S
Arial
14
0
0
UK tax (row 4)
969
952
1007
1224

1
44
S
Arial
14
0
0
Foreign tax (row 4)
969
1240
1007
1512

1
45
S
Arial
14
0
0
Country (row 5)
1013
88
1051
648

0
46
S
Arial
14
0
0
Amount before tax (row 5)
1013
664
1051
936

1
47
S
Arial
14
0
0
UK tax (row 5)
1013
952
1051
1224

1
48
S
Arial
14
0
0
Foreign tax (row 5)
1013
1240
1051
1512

1
49
S
Arial
14
0
0
Country (row 6)
1057
88
1095
648

0
50
S
Arial
14
0
0
Amount before tax (row 6)
1057
664
1095
936

1
51
S
Arial
14
0
0
UK tax (row 6)
1057
952
1095
1224

1
52
S
Arial
14
0
0
Foreign tax (row 6)
1057
1240
1095
1512

1
53
S
Arial
16
0
0
Total dividend income
1163
88
1205
414

1
54
S
Arial
16
0
0
Total UK tax
1163
454
1205
780

1
55
S
Arial
16
0
0
Total foreign tax
1163
820
1205
1146

1
2
0
SA802-2.svg
55
0
S
Arial
16
0
0
Return period begins
235
88
277
414

0
1
S
Arial
16
0
0
Return period ends
235
454
277
780

0
2
S
Arial
14
0
0
Country (row 1)
373
88
411
648

0
3
S
Wingdings
18
0
0
Unremittable (row 1)
378
786
406
814

0
4
S
Arial
14
0
0
Amount before tax (row 1)
373
952
411
1224

1
5
S
Arial
14
0
0
Foreign tax (row 1)
373
1240
411
1512

1
6
S
Arial
14
0
0
Country (row 2)
417
88
455
648

0
7
S
Wingdings
18
0
0
Unremittable (row 2)
422
786
450
814

0
8
S
Arial
14
0
0
Amount before tax (row 2)
417
952
455
1224

1
9
S
Arial
14
0
0
Foreign tax (row 2)
417
1240
455
1512

1
10
S
Arial
14
0
0
Country (row 3)
461
88
499
648

0
11
S
Wingdings
18
0
0
Unremittable (row 3)
466
786
494
814

0
12
S
Arial
14
0
0
Amount before tax (row 3)
461
952
499
1224

1
13
S
Arial
14
0
0
Foreign tax (row 3)
461
1240
499
1512

1
14
S
Arial
14
0
0
Country (row 4)
505
88
543
648

0
15
S
Wingdings
18
0
0
Unremittable (row 4)
510
786
538
814

0
16
S
Arial
14
0
0
Amount before tax (row 4)
505
952
543
1224

1
17
S
Arial
14
0
0
Foreign tax (row 4)
505
1240
543
1512

1
18
S
Arial
16
0
0
Total savings income
611
88
653
780

1
19
S
Arial
14
0
0
Country (row 1)
749
88
787
648

0
20
S
Wingdings
18
0
0
Unremittable (row 1)
754
786
782
814

0
21
S
Arial
14
0
0
Amount before tax (row 1)
749
952
787
1224

1
22
S
Arial
14
0
0
Foreign tax (row 1)
749
1240
787
1512

1
23
S
Arial
14
0
0
Country (row 2)
793
88
831
648

0
24
S
Wingdings
18
0
0
Unremittable (row 2)
798
786
826
814

0
25
S
Arial
14
0
0
Amount before tax (row 2)
793
952
831
1224

1
26
S
Arial
14
0
0
Foreign tax (row 2)
793
1240
831
1512

1
27
S
Arial
14
0
0
Country (row 3)
837
88
875
648

0
28
S
Wingdings
18
0
0
Unremittable (row 3)
842
786
870
814

0
29
S
Arial
14
0
0
Amount before tax (row 3)
837
952
875
1224

1
30
S
Arial
14
0
0
Foreign tax (row 3)
837
1240
875
1512

1
31
S
Arial
14
0
0
Country (row 4)
881
88
919
648

0
32
S
Wingdings
18
0
0
Unremittable (row 4)
886
786
914
814

0
33
S
Arial
14
0
0
Amount before tax (row 4)
881
952
919
1224

1
34
S
Arial
14
0
0
Foreign tax (row 4)
881
1240
919
1512

1
35
S
Arial
14
0
0
Country (row 5)
925
88
963
648

0
36
S
Wingdings
18
0
0
Unremittable (row 5)
930
786
958
814

0
37
S
Arial
14
0
0
Amount before tax (row 5)
925
952
963
1224

1
38
S
Arial
14
0
0
Foreign tax (row 5)
925
1240
963
1512

1
39
S
Arial
14
0
0
Country (row 6)
969
88
1007
648

0
40
S
Wingdings
18
0
0
Unremittable (row 6)
974
786
1002
814

0
41
S
Arial
14
0
0
Amount before tax (row 6)
969
952
1007
1224

1
42
S
Arial
14
0
0
Foreign tax (row 6)
969
1240
1007
1512

1
43
S
Arial
16
0
0
Total dividend income
1075
88
1117
780

1
44
S
Arial
16
0
0
Land and property abroad
1075
820
1117
1512

0
45
S
Arial
16
0
0
Profit
1177
88
1219
414

1
46
S
Arial
16
0
0
Foreign tax
1177
454
1219
780

1
47
S
Arial
16
0
0
Chargeable premiums: country
1177
820
1219
1512

0
48
S
Arial
16
0
0
For official use
1279
88
1321
780

0
49
S
Arial
16
0
0
Chargeable premiums
1279
820
1321
1146

1
50
S
Arial
16
0
0
Foreign tax
1279
1186
1321
1512

1
51
S
Arial
16
0
0
Total property and premiums income
1405
88
1447
414

1
52
S
Arial
16
0
0
Total foreign tax
1405
454
1447
780

1
53
S
Arial
16
0
0
Disposals of offshore funds
1405
820
1447
1146

1
54
S
Arial
16
0
0
Loss on foreign property
1405
1186
1447
1512

1
3
0
SA802-3.svg
21
0
m
Arial
14
0
0
Address of the property
235
88
347
1512






0
1
S
Arial
16
0
0
Postcode
407
88
449
780

0
2
S
Arial
16
0
0
Rents and other income
407
820
449
1512

1
3
S
Wingdings
18
0
0
The figures are for more than one property
482
84
514
116

0
4
S
Wingdings
18
0
0
The income is unremittable
482
816
514
848

0
5
S
Arial
16
0
0
Rent, rates, insurance, ground rents
599
88
641
414

1
6
S
Arial
16
0
0
Repairs, maintenance and renewals
599
454
641
780

1
7
S
Arial
16
0
0
Finance charges, including interest
599
820
641
1146

1
8
S
Arial
16
0
0
Legal and professional costs
599
1186
641
1512

1
9
S
Arial
16
0
0
Costs of services provided, including wages
725
88
767
414

1
10
S
Arial
16
0
0
Other expenses
725
454
767
780

1
11
S
Arial
16
0
0
Total expenses
725
820
767
1146

1
12
S
Arial
16
0
0
Net rents
827
88
869
780

1
13
S
Arial
16
0
0
Private use
827
820
869
1146

1
14
S
Arial
16
0
0
Balancing charges
827
1186
869
1512

1
15
S
Arial
16
0
0
Total additions
929
88
971
414

1
16
S
Arial
16
0
0
Capital allowances
929
454
971
780

1
17
S
Arial
16
0
0
Wear and tear allowance
929
820
971
1146

1
18
S
Arial
16
0
0
Total deductions
929
1186
971
1512

1
19
S
Arial
16
0
0
Profit
1031
88
1073
414

1
20
S
Arial
16
0
0
Loss
1031
454
1073
780

1
4
0
SA802-4.svg
32
0
S
Arial
16
0
0
Profit
235
88
277
780

1
1
S
Arial
16
0
0
Loss
235
820
277
1146

1
2
S
Arial
16
0
0
Foreign tax
235
1186
277
1512

1
3
S
Arial
14
0
0
Country (row 1)
373
88
411
648

0
4
S
Arial
14
0
0
Adjusted profit (row 1)
373
664
411
936

1
5
S
Arial
14
0
0
Foreign tax (row 1)
373
952
411
1224

1
6
S
Arial
14
0
0
Taxable profit (row 1)
373
1240
411
1512

1
7
S
Arial
14
0
0
Country (row 2)
417
88
455
648

0
8
S
Arial
14
0
0
Adjusted profit (row 2)
417
664
455
936

1
9
S
Arial
14
0
0
Foreign tax (row 2)
417
952
455
1224

1
10
S
Arial
14
0
0
Taxable profit (row 2)
417
1240
455
1512

1
11
S
Arial
14
0
0
Country (row 3)
461
88
499
648

0
12
S
Arial
14
0
0
Adjusted profit (row 3)
461
664
499
936

1
13
S
Arial
14
0
0
Foreign tax (row 3)
461
952
499
1224

1
14
S
Arial
14
0
0
Taxable profit (row 3)
461
1240
499
1512

1
15
S
Arial
14
0
0
Country (row 4)
505
88
543
648

0
16
S
Arial
14
0
0
Adjusted profit (row 4)
505
664
543
936

1
17
S
Arial
14
0
0
Foreign tax (row 4)
505
952
543
1224

1
18
S
Arial
14
0
0
Taxable profit (row 4)
505
1240
543
1512

1
19
S
Arial
14
0
0
Country (row 5)
549
88
587
648

0
20
S
Arial
14
0
0
Adjusted profit (row 5)
549
664
587
936

1
21
S
Arial
14
0
0
Foreign tax (row 5)
549
952
587
1224

1
22
S
Arial
14
0
0
Taxable profit (row 5)
549
1240
587
1512

1
23
S
Arial
14
0
0
Country (row 6)
593
88
631
648

0
24
S
Arial
14
0
0
Adjusted profit (row 6)
593
664
631
936

1
25
S
Arial
14
0
0
Foreign tax (row 6)
593
952
631
1224

1
26
S
Arial
14
0
0
Taxable profit (row 6)
593
1240
631
1512

1
27
S
Arial
16
0
0
Total profit
699
88
741
414

1
28
S
Arial
16
0
0
Total foreign tax
699
454
741
780

1
29
S
Arial
16
0
0
Total taxable profit
699
820
741
1146

1
30
S
Arial
16
0
0
Total loss
699
1186
741
1512

1
31
m
Arial
14
0
0
Additional information
801
88
1017
1512






0
SA803
Partnership Disposals of Chargeable Assets
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA803-1.svg
31
0
S
Arial
16
0
0
Partnership name
235
88
277
780

0
1
S
Arial
16
0
0
Tax reference
235
820
277
1512

0
2
S
Arial
14
0
0
Description of the asset (row 1)
395
88
489
595

0
3
S
Wingdings
18
0
0
Not quoted shares (row 1)
428
654
456
682

0
4
S
Arial
14
0
0
Disposal proceeds (row 1)
395
741
489
986

1
5
m
Arial
12
0
0
Further information (row 1)
395
1002
489
1512






0
6
S
Arial
14
0
0
Description of the asset (row 2)
495
88
589
595

0
7
S
Wingdings
18
0
0
Not quoted shares (row 2)
528
654
556
682

0
8
S
Arial
14
0
0
Disposal proceeds (row 2)
495
741
589
986

1
9
m
Arial
12
0
0
Further information (row 2)
495
1002
589
1512






0
10
S
Arial
14
0
0
Description of the asset (row 3)
595
88
689
595

0
11
S
Wingdings
18
0
0
Not quoted shares (row 3)
628
654
656
682

0
12
S
Arial
14
0
0
Disposal proceeds (row 3)
595
741
689
986

1
13
m
Arial
12
0
0
Further information (row 3)
595
1002
689
1512






0
14
S
Arial
14
0
0
Description of the asset (row 4)
695
88
789
595

0
15
S
Wingdings
18
0
0
Not quoted shares (row 4)
728
654
756
682

0
16
S
Arial
14
0
0
Disposal proceeds (row 4)
695
741
789
986

1
17
m
Arial
12
0
0
Further information (row 4)
695
1002
789
1512






0
18
S
Arial
14
0
0
Description of the asset (row 5)
795
88
889
595

0
19
S
Wingdings
18
0
0
Not quoted shares (row 5)
828
654
856
682

0
20
S
Arial
14
0
0
Disposal proceeds (row 5)
795
741
889
986

1
21
m
Arial
12
0
0
Further information (row 5)
795
1002
889
1512






0
22
S
Arial
14
0
0
Description of the asset (row 6)
895
88
989
595

0
23
S
Wingdings
18
0
0
Not quoted shares (row 6)
928
654
956
682

0
24
S
Arial
14
0
0
Disposal proceeds (row 6)
895
741
989
986

1
25
m
Arial
12
0
0
Further information (row 6)
895
1002
989
1512






0
26
S
Arial
14
0
0
Description of the asset (row 7)
995
88
1089
595

0
27
S
Wingdings
18
0
0
Not quoted shares (row 7)
1028
654
1056
682

0
28
S
Arial
14
0
0
Disposal proceeds (row 7)
995
741
1089
986

1
29
m
Arial
12
0
0
Further information (row 7)
995
1002
1089
1512






0
30
S
Arial
16
0
0
Total disposal proceeds
1157
88
1199
780

1
2
0
SA803-2.svg
1
0
m
Arial
14
0
0
Additional information
235
88
1023
1512






0
SA804
Partnership Savings
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA804-1.svg
22
0
S
Arial
16
0
0
Partnership name
235
88
277
780

0
1
S
Arial
16
0
0
Tax reference
235
820
277
1512

0
2
S
Arial
16
0
0
Return period begins
337
88
379
414

0
3
S
Arial
16
0
0
Return period ends
337
454
379
780

0
4
S
Arial
16
0
0
Bank and building society interest paid gross
337
820
379
1512

1
5
S
Arial
16
0
0
National Savings interest paid gross
439
88
481
780

1
6
S
Arial
16
0
0
Other savings income paid gross
439
820
481
1512

1
7
S
Arial
16
0
0
Total untaxed interest
541
88
583
780

1
8
S
Arial
16
0
0
Taxed interest after tax
541
820
583
1146

1
9
S
Arial
16
0
0
Tax taken off
541
1186
583
1512

1
10
S
Arial
16
0
0
Gross taxed interest
643
88
685
414

1
11
S
Arial
16
0
0
Unit trust interest after tax
643
454
685
780

1
12
S
Arial
16
0
0
Tax taken off
643
820
685
1146

1
13
S
Arial
16
0
0
Gross unit trust interest
643
1186
685
1512

1
14
S
Arial
16
0
0
Savings bond interest
769
88
811
414

1
15
S
Arial
16
0
0
Tax taken off
769
454
811
780

1
16
S
Arial
16
0
0
Gross savings bond interest
769
820
811
1146

1
17
S
Arial
16
0
0
Other investment income after tax
769
1186
811
1512

1
18
S
Arial
16
0
0
Tax taken off
871
88
913
414

1
19
S
Arial
16
0
0
Gross other investment income
871
454
913
780

1
20
S
Arial
16
0
0
Total tax taken off
871
820
913
1512

1
21
S
Arial
16
0
0
Total taxed income before tax
973
88
1015
780

1
2
0
SA804-2.svg
22
0
S
Arial
16
0
0
UK dividends
235
88
277
414

1
1
S
Arial
16
0
0
Tax credits
235
454
277
780

1
2
S
Arial
16
0
0
Dividends and tax credits
235
820
277
1146

1
3
S
Arial
16
0
0
Unit trust dividends
235
1186
277
1512

1
4
S
Arial
16
0
0
Tax credits
337
88
379
414

1
5
S
Arial
16
0
0
Dividends and tax credits
337
454
379
780

1
6
S
Arial
16
0
0
Total tax credits
337
820
379
1512

1
7
S
Arial
16
0
0
Scrip dividends
463
88
505
414

1
8
S
Arial
16
0
0
Notional tax
463
454
505
780

1
9
S
Arial
16
0
0
Scrip dividends and notional tax
463
820
505
1146

1
10
S
Arial
16
0
0
Loans written off and distributions
463
1186
505
1512

1
11
S
Arial
16
0
0
Notional tax
589
88
631
414

1
12
S
Arial
16
0
0
Loans written off and notional tax
589
454
631
780

1
13
S
Arial
16
0
0
Total notional tax
589
820
631
1512

1
14
S
Arial
16
0
0
Total dividend income
691
88
733
780

1
15
S
Arial
16
0
0
Return period begins
691
820
733
1146

0
16
S
Arial
16
0
0
Return period ends
691
1186
733
1512

0
17
S
Arial
16
0
0
Profit
793
88
835
414

1
18
S
Arial
16
0
0
Loss
793
454
835
780

1
19
S
Arial
16
0
0
Other income after tax
793
820
835
1146

1
20
S
Arial
16
0
0
Tax taken off
793
1186
835
1512

1
21
S
Arial
16
0
0
Other income before tax
895
88
937
414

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
