8
11CTC
Claim for Children's Tax Credit
Tax year 6 April 2000 to 5 April 2001
3
1
0
11CTC-1.svg
20
0
S
Arial
16
0
0
Employer's PAYE reference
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
National Insurance number
235
820
277
1512

0
2
m
Arial
14
0
0
Your name and address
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
725
1512






0
4
S
Arial
16
0
0
Daytime telephone number
785
88
827
780

0
5
S
Arial
16
0
0
Partner's National Insurance number
785
820
827
1512

0
6
S
Arial
16
0
0
Child's date of birth: day
887
88
929
414

1
7
S
Arial
16
0
0
Month
887
454
929
780

1
8
S
Arial
16
0
0
Year
887
820
929
1146

1
9
S
Wingdings
18
0
0
A child born on or after 6 April 1984 lives with you
962
84
994
116

0
10
S
Wingdings
18
0
0
No child lives with you
962
816
994
848

0
11
S
Wingdings
18
0
0
The child lives with you all the time
1028
84
1060
116

0
12
S
Wingdings
18
0
0
The child lives with you only part of the time
1028
816
1060
848

0
13
S
Wingdings
18
0
0
You are married
1094
84
1126
116

0
14
S
Wingdings
18
0
0
You live with someone as husband and wife
1094
816
1126
848

0
15
S
Wingdings
18
0
0
You are single or a lone claimant
1160
84
1192
116

0
16
S
Wingdings
18
0
0
You claim the whole credit
1160
816
1192
848

0
17
S
Arial
16
0
0
Partner's name
1253
88
1295
1146

0
18
S
Arial
16
0
0
Date of claim
1253
1186
1295
1512

0
19
S
Arial
16
0
0
Your tax reference
1355
88
1397
1146

0
2
0
11CTC-2.svg
0
3
0
11CTC-3.svg
0
R40
Claim for repayment
Tax year 6 April 2000 to 5 April 2001
4
1
0
R40-1.svg
12
0
S
Arial
16
0
0
Agent's reference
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
m
Arial
14
0
0
Tax office address
337
88
449
1512






0
3
m
Arial
14
0
0
Your name and address
509
88
673
1512






0
4
S
Arial
16
0
0
Claim for the year ending
733
88
775
414

0
5
S
Arial
16
0
0
Name of the person claiming, if not you
733
454
775
1512

0
6
S
Arial
16
0
0
Capacity in which you claim
859
88
901
414

0
7
S
Arial
16
0
0
UK dividends and unit trust distributions
859
454
901
780

1
8
S
Arial
16
0
0
Tax credits
859
820
901
1146

1
9
S
Arial
16
0
0
Non-qualifying distributions
859
1186
901
1512

1
10
S
Arial
16
0
0
Scrip dividends
961
88
1003
414

1
11
S
Arial
16
0
0
Notional tax on scrip dividends
961
454
1003
780

1
2
0
R40-2.svg
21
0
S
Arial
16
0
0
Name of foreign company or trust
235
88
277
1512

0
1
S
Arial
16
0
0
Foreign dividends before tax
361
88
403
414

1
2
S
Arial
16
0
0
UK tax deducted from them
361
454
403
780

1
3
S
Arial
16
0
0
Foreign tax deducted from them
361
820
403
1146

1
4
S
Wingdings
18
0
0
Tick if you are claiming foreign tax credit relief
468
84
500
116

0
5
S
Arial
16
0
0
Taxed interest before tax
463
820
505
1146

1
6
S
Arial
16
0
0
Taxed interest after tax
463
1186
505
1512

1
7
S
Arial
16
0
0
Tax deducted from interest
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
Name of bank, building society or savings body
565
454
607
1146

0
9
S
Wingdings
18
0
0
Tick if this interest was paid without tax taken off
672
84
704
116

0
10
S
Arial
16
0
0
Account number
667
820
709
1512

0
11
S
Arial
16
0
0
Untaxed interest and savings income
793
88
835
414

1
12
S
Arial
16
0
0
State Retirement Pension
793
454
835
780

1
13
S
Arial
16
0
0
Other state benefits
793
820
835
1146

1
14
S
Arial
16
0
0
Jobseeker's Allowance
793
1186
835
1512

1
15
S
Arial
16
0
0
Taxed pay, pensions and other income before tax
919
88
961
414

1
16
S
Arial
16
0
0
Tax deducted from it
919
454
961
780

1
17
S
Arial
16
0
0
Tax refunded or set off
919
820
961
1146

1
18
S
Arial
16
0
0
Other untaxed income
919
1186
961
1512

1
19
S
Arial
16
0
0
Tax credits on other income
1045
88
1087
414

1
20
S
Arial
16
0
0
National Savings ordinary account interest
1045
454
1087
780

1
3
0
R40-3.svg
23
0
S
Arial
16
0
0
Name of trust or estate
235
88
277
1512

0
1
S
Arial
16
0
0
Taxable amount from trusts and estates
361
88
403
414

1
2
S
Arial
16
0
0
Income receivable from trusts and estates
361
454
403
780

1
3
S
Arial
16
0
0
Tax paid by trusts and estates
361
820
403
1146

1
4
S
Wingdings
18
0
0
Tick if this income was from a discretionary trust
468
84
500
116

0
5
S
Arial
16
0
0
Reliefs and deductions claimed
463
820
505
1146

1
6
S
Wingdings
18
0
0
Married couple's allowance claimed
570
84
602
116

0
7
S
Arial
16
0
0
Date of marriage
565
820
607
1146

0
8
S
Arial
16
0
0
Wife's date of birth
565
1186
607
1512

0
9
S
Wingdings
18
0
0
Tick if the allowance is to be shared with your wife
640
84
672
116

0
10
S
Wingdings
18
0
0
Surplus married couple's allowance from your wife
640
816
672
848

0
11
S
Arial
16
0
0
Married couple's allowance transferred
757
88
799
414

1
12
S
Arial
16
0
0
Date of birth, if born before 6 April 1935
757
454
799
780

0
13
S
Arial
16
0
0
Age-related personal allowance
757
820
799
1146

1
14
S
Arial
16
0
0
Maintenance payments made
757
1186
799
1512

1
15
S
Wingdings
18
0
0
Tick if you have a qualifying child
832
84
864
116

0
16
S
Wingdings
18
0
0
Widow's bereavement allowance claimed
832
816
864
848

0
17
S
Arial
16
0
0
Date of husband's death
925
88
967
414

0
18
S
Wingdings
18
0
0
Blind person's allowance claimed
930
450
962
482

0
19
S
Arial
16
0
0
Date of registration
925
1186
967
1512

0
20
S
Arial
16
0
0
Name of registering authority
1027
88
1069
780

0
21
S
Wingdings
18
0
0
Surplus blind person's allowance from your spouse
1032
816
1064
848

0
22
S
Wingdings
18
0
0
Children's Tax Credit claimed
1102
84
1134
116

0
4
0
R40-4.svg
19
0
S
Wingdings
18
0
0
Tick if you have chargeable gains
208
84
240
116

0
1
S
Arial
16
0
0
Description of gains
301
88
343
1512

0
2
S
Arial
16
0
0
Your date of birth
403
88
445
414

0
3
S
Arial
16
0
0
National Insurance number
403
454
445
1146

0
4
S
Wingdings
18
0
0
Tick if you want the repayment set against tax due
478
84
510
116

0
5
S
Wingdings
18
0
0
Send the repayment to you
478
816
510
848

0
6
S
Wingdings
18
0
0
Send the repayment to your agent
544
84
576
116

0
7
S
Wingdings
18
0
0
Send the repayment to your nominee
544
816
576
848

0
8
S
Arial
16
0
0
Account number
637
88
679
780

0
9
S
Arial
16
0
0
Branch sort code
637
820
679
1512

0
10
S
Arial
16
0
0
Name of account holder
739
88
781
1512

0
11
m
Arial
14
0
0
Name of bank or building society, nominee's name and address
841
88
1005
1512






0
12
S
Arial
16
0
0
Postcode
1065
88
1107
780

0
13
S
Arial
16
0
0
Name of person signing
1167
88
1209
1146

0
14
S
Arial
16
0
0
Date of signing
1167
1186
1209
1512

0
15
S
Arial
16
0
0
Capacity of person signing
1269
88
1311
780

0
16
S
Wingdings
18
0
0
Tick if you are signing for someone else
1274
816
1306
848

0
17
S
Arial
16
0
0
Daytime telephone number
1371
88
1413
780

0
18
S
Arial
16
0
0
Building society reference
1371
820
1413
1512

0
SA102
Share schemes
Tax year 6 April 2000 to 5 April 2001
4
1
0
SA102-1.svg
44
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
Tax reference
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
Approved savings-related share options: exercise: company
337
88
379
780

0
3
S
Wingdings
18
0
0
Unlisted
342
816
374
848

0
4
S
Arial
16
0
0
Taxable amount
337
1186
379
1512

1
5
S
Arial
16
0
0
Approved savings-related share options: cancellation or release: company
463
88
505
780

0
6
S
Wingdings
18
0
0
Unlisted
468
816
500
848

0
7
S
Arial
16
0
0
Taxable amount
463
1186
505
1512

1
8
S
Arial
16
0
0
Approved discretionary share options: exercise: company
565
88
607
780

0
9
S
Wingdings
18
0
0
Unlisted
570
816
602
848

0
10
S
Arial
16
0
0
Taxable amount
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
Approved discretionary share options: cancellation or release: company
691
88
733
780

0
12
S
Wingdings
18
0
0
Unlisted
696
816
728
848

0
13
S
Arial
16
0
0
Taxable amount
691
1186
733
1512

1
14
S
Arial
16
0
0
Enterprise management incentive options: exercise: company
793
88
835
780

0
15
S
Wingdings
18
0
0
Unlisted
798
816
830
848

0
16
S
Arial
16
0
0
Taxable amount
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
Enterprise management incentive options: cancellation or release: company
919
88
961
780

0
18
S
Wingdings
18
0
0
Unlisted
924
816
956
848

0
19
S
Arial
16
0
0
Taxable amount
919
1186
961
1512

1
20
S
Arial
16
0
0
Unapproved share options: grant: company
1021
88
1063
780

0
21
S
Wingdings
18
0
0
Unlisted
1026
816
1058
848

0
22
S
Arial
16
0
0
Taxable amount
1021
1186
1063
1512

1
23
S
Arial
16
0
0
Unapproved share options: exercise: company
1123
88
1165
780

0
24
S
Wingdings
18
0
0
Unlisted
1128
816
1160
848

0
25
S
Arial
16
0
0
Taxable amount
1123
1186
1165
1512

1
26
S
Arial
16
0
0
Unapproved share options: cancellation or release: company
1225
88
1267
780

0
27
S
Wingdings
18
0
0
Unlisted
1230
816
1262
848

0
28
S
Arial
16
0
0
Taxable amount
1225
1186
1267
1512

1
29
S
Arial
16
0
0
Approved all-employee share plan: company
1327
88
1369
780

0
30
S
Wingdings
18
0
0
Unlisted
1332
816
1364
848

0
31
S
Arial
16
0
0
Taxable amount
1327
1186
1369
1512

1
32
S
Arial
16
0
0
Shares acquired from your employment: company
1429
88
1471
780

0
33
S
Wingdings
18
0
0
Unlisted
1434
816
1466
848

0
34
S
Arial
16
0
0
Taxable amount
1429
1186
1471
1512

1
35
S
Arial
16
0
0
Shares acquired as benefits: company
1531
88
1573
780

0
36
S
Wingdings
18
0
0
Unlisted
1536
816
1568
848

0
37
S
Arial
16
0
0
Taxable amount
1531
1186
1573
1512

1
38
S
Arial
16
0
0
Post-acquisition charges: company
1633
88
1675
780

0
39
S
Wingdings
18
0
0
Unlisted
1638
816
1670
848

0
40
S
Arial
16
0
0
Taxable amount
1633
1186
1675
1512

1
41
S
Arial
16
0
0
Total taxable amount
1759
88
1801
414

1
42
S
Arial
16
0
0
Amount already included as pay
1759
454
1801
780

1
43
S
Arial
16
0
0
Total taxable amount from share schemes
1759
820
1801
1146

1
2
0
SA102-2.svg
33
0
S
Arial
16
0
0
Company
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
Class of share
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
Grant: date granted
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
Exercise: date granted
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
Cancellation: date granted
337
820
379
1146

0
5
S
Arial
16
0
0
Exercise: date exercised
337
1186
379
1512

0
6
S
Arial
16
0
0
Grant: number of shares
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
Exercise: number of shares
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
Grant: exercise price per share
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
Exercise: exercise price per share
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
Grant: amount paid for option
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
Exercise: amount paid for option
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
Cancellation: amount paid for option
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
Grant: market value per share
589
1186
631
1512

1
14
S
Arial
16
0
0
Exercise: market value per share
715
88
757
414

1
15
S
Arial
16
0
0
Cancellation: amount received
715
454
757
780

1
16
S
Arial
16
0
0
Enterprise management incentive: company
715
820
757
1512

0
17
S
Arial
16
0
0
Class of share
817
88
859
780

0
18
S
Arial
16
0
0
Grant: date granted
817
820
859
1146

0
19
S
Arial
16
0
0
Exercise: date granted
817
1186
859
1512

0
20
S
Arial
16
0
0
Cancellation: date granted
919
88
961
414

0
21
S
Arial
16
0
0
Date of disqualifying event
919
454
961
780

0
22
S
Arial
16
0
0
Number of shares
919
820
961
1146

1
23
S
Arial
16
0
0
Exercise price per share
919
1186
961
1512

1
24
S
Arial
16
0
0
Cancellation: exercise price per share
1045
88
1087
414

1
25
S
Arial
16
0
0
Amount paid for option
1045
454
1087
780

1
26
S
Arial
16
0
0
Cancellation: amount paid for option
1045
820
1087
1146

1
27
S
Arial
16
0
0
Market value at grant
1045
1186
1087
1512

1
28
S
Arial
16
0
0
Market value at disqualifying event
1171
88
1213
414

1
29
S
Arial
16
0
0
Market value at exercise
1171
454
1213
780

1
30
S
Arial
16
0
0
Cancellation: amount received
1171
820
1213
1146

1
31
S
Arial
16
0
0
Your name
1273
88
1315
1146

0
32
S
Arial
16
0
0
Tax reference
1273
1186
1315
1512

0
3
0
SA102-3.svg
17
0
S
Arial
16
0
0
All-employee share plan: company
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
Class of share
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
Date shares ceased to be in the plan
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
Market value when they ceased
361
454
403
780

1
4
S
Arial
16
0
0
Number of shares
361
820
403
1146

1
5
S
Arial
16
0
0
Shares acquired: company
463
88
505
780

0
6
S
Arial
16
0
0
Class of share
463
820
505
1512

0
7
S
Arial
16
0
0
Date acquired
589
88
631
414

0
8
S
Arial
16
0
0
Date acquired (post-acquisition charge)
589
454
631
780

0
9
S
Arial
16
0
0
Number of shares
589
820
631
1146

1
10
S
Arial
16
0
0
Number of shares (post-acquisition charge)
589
1186
631
1512

1
11
S
Arial
16
0
0
Amount paid per share
715
88
757
414

1
12
S
Arial
16
0
0
Market value per share when acquired
715
454
757
780

1
13
S
Arial
16
0
0
Market value per share at the chargeable event
715
820
757
1146

1
14
m
Arial
14
0
0
Nature of the post-acquisition event
817
88
903
1512






0
15
S
Arial
16
0
0
Income tax paid on the grant of your option
987
88
1029
414

1
16
m
Arial
14
0
0
Additional information
1089
88
1461
1512






0
4
0
SA102-4.svg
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
1283
1512






0
SA103
Self-employment
Tax year 6 April 2000 to 5 April 2001
4
1
0
SA103-1.svg
29
0
S
Arial
16
0
0
Business name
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
Description of business
235
820
277
1512

0
2
m
Arial
14
0
0
Business address
337
88
423
1512






0
3
S
Arial
16
0
0
Postcode
483
88
525
780

0
4
S
Arial
16
0
0
Accounts start
483
820
525
1146

0
5
S
Arial
16
0
0
Accounts end
483
1186
525
1512

0
6
S
Wingdings
18
0
0
Details of the business have changed
558
84
590
116

0
7
S
Wingdings
18
0
0
Full details not required
558
816
590
848

0
8
S
Arial
16
0
0
Date of commencement
651
88
693
414

0
9
S
Wingdings
18
0
0
Accounts do not cover the period from the last accounting date
656
450
688
482

0
10
S
Arial
16
0
0
Date of cessation
651
1186
693
1512

0
11
S
Wingdings
18
0
0
Accounting date changed
738
84
770
116

0
12
S
Wingdings
18
0
0
Special rules apply to the trade
738
816
770
848

0
13
S
Wingdings
18
0
0
Second change of accounting date
836
84
868
116

0
14
S
Arial
16
0
0
Motor cars: capital allowances
831
820
873
1146

1
15
S
Arial
16
0
0
Motor cars: balancing charges
831
1186
873
1512

1
16
S
Arial
16
0
0
Other plant and machinery: capital allowances
957
88
999
414

1
17
S
Arial
16
0
0
Other plant and machinery: balancing charges
957
454
999
780

1
18
S
Arial
16
0
0
Agricultural or industrial buildings: allowances
957
820
999
1146

1
19
S
Arial
16
0
0
Agricultural or industrial buildings: balancing charges
957
1186
999
1512

1
20
S
Arial
16
0
0
Other capital allowances
1059
88
1101
414

1
21
S
Arial
16
0
0
Other balancing charges
1059
454
1101
780

1
22
S
Arial
16
0
0
Total capital allowances
1059
820
1101
1146

1
23
S
Arial
16
0
0
Total balancing charges
1059
1186
1101
1512

1
24
S
Arial
16
0
0
Turnover below the limit
1161
88
1203
414

1
25
S
Arial
16
0
0
Allowable expenses
1161
454
1203
780

1
26
S
Arial
16
0
0
Net profit (short account)
1161
820
1203
1146

1
27
S
Arial
16
0
0
Your name
1263
88
1305
1146

0
28
S
Arial
16
0
0
Tax reference
1263
1186
1305
1512

0
2
0
SA103-2.svg
47
0
S
Wingdings
18
0
0
Figures include VAT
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
Figures exclude VAT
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
Sales/business income (turnover)
325
88
367
414

1
3
S
Arial
16
0
0
Cost of sales: disallowable
325
454
367
780

1
4
S
Arial
16
0
0
Cost of sales: total
325
820
367
1146

1
5
S
Arial
16
0
0
Subcontractor costs: disallowable
325
1186
367
1512

1
6
S
Arial
16
0
0
Subcontractor costs: total
451
88
493
414

1
7
S
Arial
16
0
0
Other direct costs: disallowable
451
454
493
780

1
8
S
Arial
16
0
0
Other direct costs: total
451
820
493
1146

1
9
S
Arial
16
0
0
Gross profit/(loss)
451
1186
493
1512

1
10
S
Arial
16
0
0
Other income/profits
553
88
595
414

1
11
S
Arial
16
0
0
Employee costs: disallowable
553
454
595
780

1
12
S
Arial
16
0
0
Employee costs: total
553
820
595
1146

1
13
S
Arial
16
0
0
Premises costs: disallowable
553
1186
595
1512

1
14
S
Arial
16
0
0
Premises costs: total
679
88
721
414

1
15
S
Arial
16
0
0
Repairs: disallowable
679
454
721
780

1
16
S
Arial
16
0
0
Repairs: total
679
820
721
1146

1
17
S
Arial
16
0
0
General administrative costs: disallowable
679
1186
721
1512

1
18
S
Arial
16
0
0
General administrative costs: total
805
88
847
414

1
19
S
Arial
16
0
0
Motor expenses: disallowable
805
454
847
780

1
20
S
Arial
16
0
0
Motor expenses: total
805
820
847
1146

1
21
S
Arial
16
0
0
Travel and subsistence: disallowable
805
1186
847
1512

1
22
S
Arial
16
0
0
Travel and subsistence: total
931
88
973
414

1
23
S
Arial
16
0
0
Advertising, promotion and entertainment: disallowable
931
454
973
780

1
24
S
Arial
16
0
0
Advertising, promotion and entertainment: total
931
820
973
1146

1
25
S
Arial
16
0
0
Legal and professional costs: disallowable
931
1186
973
1512

1
26
S
Arial
16
0
0
Legal and professional costs: total
1057
88
1099
414

1
27
S
Arial
16
0
0
Bad debts: disallowable
1057
454
1099
780

1
28
S
Arial
16
0
0
Bad debts: total
1057
820
1099
1146

1
29
S
Arial
16
0
0
Interest: disallowable
1057
1186
1099
1512

1
30
S
Arial
16
0
0
Interest: total
1183
88
1225
414

1
31
S
Arial
16
0
0
Other finance charges: disallowable
1183
454
1225
780

1
32
S
Arial
16
0
0
Other finance charges: total
1183
820
1225
1146

1
33
S
Arial
16
0
0
Depreciation and loss/(profit) on sale: disallowable
1183
1186
1225
1512

1
34
S
Arial
16
0
0
Depreciation and loss/(profit) on sale: total
1309
88
1351
414

1
35
S
Arial
16
0
0
Other expenses: disallowable
1309
454
1351
780

1
36
S
Arial
16
0
0
Other expenses: total
1309
820
1351
1146

1
37
S
Arial
16
0
0
Total expenses
1309
1186
1351
1512

1
38
S
Arial
16
0
0
Net profit/(loss)
1411
88
1453
414

1
39
S
Arial
16
0
0
Total disallowable expenses
1411
454
1453
780

1
40
S
Arial
16
0
0
Goods taken for personal use
1411
820
1453
1146

1
41
S
Arial
16
0
0
Balancing charges
1411
1186
1453
1512

1
42
S
Arial
16
0
0
Total additions to net profit
1537
88
1579
414

1
43
S
Arial
16
0
0
Capital allowances
1537
454
1579
780

1
44
S
Arial
16
0
0
Deductions from net profit
1537
820
1579
1146

1
45
S
Arial
16
0
0
Total deductions from net profit
1537
1186
1579
1512

1
46
S
Arial
16
0
0
Net business profit for tax purposes
1663
88
1705
414

1
3
0
SA103-3.svg
25
0
S
Arial
16
0
0
Basis period begins
259
88
301
414

0
1
S
Arial
16
0
0
Basis period ends
259
454
301
780

0
2
S
Arial
16
0
0
Profit or loss of this account for tax purposes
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
Adjustment to arrive at profit or loss for the basis period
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
Overlap profit brought forward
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
Overlap relief used this year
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
Overlap profit carried forward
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
Adjustment for farmers' averaging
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
Adjustment on change of basis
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
Net profit for 2000-01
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
Allowable loss for 2000-01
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
Loss offset against other income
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
Loss carried back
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
Loss carried forward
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
Losses brought forward from earlier years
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
Losses brought forward used this year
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
Taxable profit after losses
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
Any other business income
763
454
805
780

1
18
S
Arial
16
0
0
Total taxable profits from this business
763
820
805
1146

1
19
S
Wingdings
18
0
0
Figures are provisional
838
84
870
116

0
20
S
Wingdings
18
0
0
Exception or deferment from Class 4 NIC
838
816
870
848

0
21
S
Arial
16
0
0
Adjustments to profit chargeable to Class 4 NIC
955
88
997
414

1
22
S
Arial
16
0
0
Class 4 NIC due
955
454
997
780

1
23
S
Arial
16
0
0
Subcontractor deductions
955
820
997
1146

1
24
S
Arial
16
0
0
Other tax deducted from trading income
955
1186
997
1512

1
4
0
SA103-4.svg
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
Trade creditors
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
Balance at start of period
613
88
655
414

1
13
S
Arial
16
0
0
Net profit/(loss)
613
454
655
780

1
14
S
Arial
16
0
0
Capital introduced
613
820
655
1146

1
15
S
Arial
16
0
0
Drawings
613
1186
655
1512

1
16
S
Arial
16
0
0
Balance at end of period
715
88
757
414

1
17
m
Arial
14
0
0
Additional information
817
88
1085
1512






0
SA104
Partnership (short)
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA104-1.svg
28
0
S
Arial
16
0
0
Partnership reference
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
Description of partnership trade or profession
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
Date you started being a partner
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
Date you stopped being a partner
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
Basis period begins
361
820
403
1146

0
5
S
Arial
16
0
0
Basis period ends
361
1186
403
1512

0
6
S
Arial
16
0
0
Your share of the profit or loss of this year's accounts
487
88
529
414

1
7
S
Arial
16
0
0
Adjustment to arrive at profit or loss for the basis period
487
454
529
780

1
8
S
Arial
16
0
0
Overlap profit brought forward
487
820
529
1146

1
9
S
Arial
16
0
0
Overlap relief used this year
487
1186
529
1512

1
10
S
Arial
16
0
0
Overlap profit carried forward
637
88
679
414

1
11
S
Arial
16
0
0
Adjustment for farmers' averaging less foreign tax deducted
637
454
679
780

1
12
S
Arial
16
0
0
Adjustment on change of basis
637
820
679
1146

1
13
S
Arial
16
0
0
Net profit for 2000-01
637
1186
679
1512

1
14
S
Arial
16
0
0
Allowable loss for 2000-01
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
Loss offset against other income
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
Loss carried back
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
Loss carried forward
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
Losses brought forward from earlier years
889
88
931
414

1
19
S
Arial
16
0
0
Losses brought forward used this year
889
454
931
780

1
20
S
Arial
16
0
0
Taxable profit after losses
889
820
931
1146

1
21
S
Arial
16
0
0
Amounts not included in the partnership accounts
889
1186
931
1512

1
22
S
Arial
16
0
0
Total taxable profits from this partnership
1015
88
1057
414

1
23
S
Wingdings
18
0
0
Exception or deferment from Class 4 NIC
1020
450
1052
482

0
24
S
Arial
16
0
0
Adjustments to profit chargeable to Class 4 NIC
1015
1186
1057
1512

1
25
S
Arial
16
0
0
Class 4 NIC due
1117
88
1159
414

1
26
S
Arial
16
0
0
Your name
1117
454
1159
1512

0
27
S
Arial
16
0
0
Tax reference
1219
88
1261
414

0
2
0
SA104-2.svg
7
0
S
Arial
16
0
0
Share of taxed interest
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
Total taxable profits from this partnership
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
Share of tax deducted at source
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
Share of subcontractor deductions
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
Share of other tax deducted from trading income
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
Total tax deducted
385
454
427
780

1
6
m
Arial
14
0
0
Additional information
487
88
807
1512






0
SA104F
Partnership (full)
Tax year 6 April 2000 to 5 April 2001
4
1
0
SA104F-1.svg
28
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
Tax reference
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
Partnership reference
337
88
379
780

0
3
S
Arial
16
0
0
Description of partnership trade or profession
337
820
379
1512

0
4
S
Arial
16
0
0
Date you started being a partner
463
88
505
414

0
5
S
Arial
16
0
0
Date you stopped being a partner
463
454
505
780

0
6
S
Arial
16
0
0
Basis period begins
463
820
505
1146

0
7
S
Arial
16
0
0
Basis period ends
463
1186
505
1512

0
8
S
Arial
16
0
0
Your share of the profit or loss of this year's accounts
589
88
631
414

1
9
S
Arial
16
0
0
Adjustment to arrive at profit or loss for the basis period
589
454
631
780

1
10
S
Arial
16
0
0
Overlap profit brought forward
589
820
631
1146

1
11
S
Arial
16
0
0
Overlap relief used this year
589
1186
631
1512

1
12
S
Arial
16
0
0
Overlap profit carried forward
739
88
781
414

1
13
S
Arial
16
0
0
Adjustment for farmers' averaging less foreign tax deducted
739
454
781
780

1
14
S
Arial
16
0
0
Adjustment on change of basis
739
820
781
1146

1
15
S
Arial
16
0
0
Net profit for 2000-01
739
1186
781
1512

1
16
S
Arial
16
0
0
Allowable loss for 2000-01
865
88
907
414

1
17
S
Arial
16
0
0
Loss offset against other income
865
454
907
780

1
18
S
Arial
16
0
0
Loss carried back
865
820
907
1146

1
19
S
Arial
16
0
0
Loss carried forward
865
1186
907
1512

1
20
S
Arial
16
0
0
Losses brought forward from earlier years
991
88
1033
414

1
21
S
Arial
16
0
0
Losses brought forward used this year
991
454
1033
780

1
22
S
Arial
16
0
0
Taxable profit after losses
991
820
1033
1146

1
23
S
Arial
16
0
0
Amounts not included in the partnership accounts
991
1186
1033
1512

1
24
S
Arial
16
0
0
Total taxable profits from this partnership
1117
88
1159
414

1
25
S
Wingdings
18
0
0
Exception or deferment from Class 4 NIC
1122
450
1154
482

0
26
S
Arial
16
0
0
Adjustments to profit chargeable to Class 4 NIC
1117
1186
1159
1512

1
27
S
Arial
16
0
0
Class 4 NIC due
1219
88
1261
414

1
2
0
SA104F-2.svg
29
0
S
Arial
16
0
0
Basis period for untaxed income begins
259
88
301
414

0
1
S
Arial
16
0
0
Basis period for untaxed income ends
259
454
301
780

0
2
S
Arial
16
0
0
UK savings: share allocated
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
UK savings: adjustment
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
UK savings: adjusted income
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
Foreign savings: share allocated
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
Foreign savings: adjustment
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
Foreign savings: foreign tax deducted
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
Foreign savings: adjusted income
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
Untaxed income liable at 20%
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
Other UK income: loss allocated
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
Other UK income: income allocated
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
Other UK income: adjustment to loss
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
Other UK income: adjustment to income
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
Other UK income: loss brought forward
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
Other UK income: loss carried forward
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
Other UK income: taxable profit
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
Other foreign income: loss allocated
763
454
805
780

1
18
S
Arial
16
0
0
Other foreign income: profit allocated
763
820
805
1146

1
19
S
Arial
16
0
0
Other foreign income: adjustment to loss
763
1186
805
1512

1
20
S
Arial
16
0
0
Other foreign income: adjustment to profit
889
88
931
414

1
21
S
Arial
16
0
0
Other foreign income: loss brought forward
889
454
931
780

1
22
S
Arial
16
0
0
Other foreign income: foreign tax deducted
889
820
931
1146

1
23
S
Arial
16
0
0
Other foreign income: loss carried forward
889
1186
931
1512

1
24
S
Arial
16
0
0
Other foreign income: taxable profit
1015
88
1057
414

1
25
S
Arial
16
0
0
Offshore funds: share allocated
1015
454
1057
780

1
26
S
Arial
16
0
0
Offshore funds: adjustment
1015
820
1057
1146

1
27
S
Arial
16
0
0
Offshore funds: foreign tax deducted
1015
1186
1057
1512

1
28
S
Arial
16
0
0
Offshore funds: taxable profit
1117
88
1159
414

1
3
0
SA104F-3.svg
28
0
S
Arial
16
0
0
Land and property: profit or loss allocated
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
Land and property: adjustment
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
Land and property: loss brought forward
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
Land and property: loss carried forward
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
Land and property: taxable profit after losses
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
Furnished holiday lettings: allowable loss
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
Loss set against other income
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
Loss carried back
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
Loss set against other property income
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
Overlap profit brought forward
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
Overlap relief used this year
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
Overlap profit carried forward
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
Untaxed non-savings income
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
Share of taxed income liable at 10%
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
Foreign tax deducted on it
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
Taxed income liable at 10%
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
Share of taxed income liable at 20%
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
Foreign tax deducted on it
763
454
805
780

1
18
S
Arial
16
0
0
Taxed income liable at 20%
763
820
805
1146

1
19
S
Arial
16
0
0
Share of other taxed income
763
1186
805
1512

1
20
S
Arial
16
0
0
Foreign tax deducted on it
889
88
931
414

1
21
S
Arial
16
0
0
Share of income not liable at 10% or 20%
889
454
931
780

1
22
S
Arial
16
0
0
Share of tax deducted at source
889
820
931
1146

1
23
S
Arial
16
0
0
Share of subcontractor deductions
889
1186
931
1512

1
24
S
Arial
16
0
0
Share of other tax deducted from trading income
1015
88
1057
414

1
25
S
Arial
16
0
0
Share of tax credits
1015
454
1057
780

1
26
S
Arial
16
0
0
Total tax deducted and tax credits
1015
820
1057
1146

1
27
S
Arial
16
0
0
Share of notional income tax
1015
1186
1057
1512

1
4
0
SA104F-4.svg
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
SA303
Claim to reduce payments on account
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA303-1.svg
21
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
Employer's PAYE reference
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
National Insurance number
337
88
379
780

0
3
S
Arial
16
0
0
Partnership reference
337
820
379
1512

0
4
m
Arial
14
0
0
Tax office address
439
88
577
1512






0
5
S
Arial
16
0
0
Year of the payments on account
637
88
679
780

0
6
S
Arial
16
0
0
Your name
739
88
781
1146

0
7
m
Arial
14
0
0
Your address
841
88
979
1512






0
8
S
Arial
16
0
0
Postcode
1039
88
1081
780

0
9
S
Arial
16
0
0
Reduced payment on account
1039
820
1081
1146

1
10
S
Wingdings
18
0
0
My income will be lower
1114
84
1146
116

0
11
S
Wingdings
18
0
0
My allowances and reliefs will be higher
1114
816
1146
848

0
12
S
Wingdings
18
0
0
More of my income will be taxed at source
1180
84
1212
116

0
13
S
Wingdings
18
0
0
Another reason
1180
816
1212
848

0
14
S
Arial
16
0
0
Agent's address, first line
1273
88
1315
1512

0
15
S
Arial
16
0
0
Agent's postcode
1375
88
1417
780

0
16
S
Arial
16
0
0
Date of claim
1375
820
1417
1512

0
17
S
Arial
16
0
0
Name of person signing
1477
88
1519
1146

0
18
S
Arial
16
0
0
Agent's reference
1579
88
1621
780

0
19
S
Arial
16
0
0
Capacity of person signing
1681
88
1723
1146

0
20
S
Arial
16
0
0
Agent's telephone number
1783
88
1825
780

0
2
0
SA303-2.svg
0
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
