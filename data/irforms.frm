7
SA100
Tax Return
Tax year 6 April 2000 to 5 April 2001
8
1
0
SA100-1.svg
9
0
S
Arial
16
0
0
Unique Taxpayer Reference (UTR)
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
Employer reference (PAYE)
337
88
379
780

0
3
m
Arial
14
0
0
Your name and address
439
88
629
1512






0
4
S
Arial
16
0
0
Date of issue
689
88
731
414

0
5
m
Arial
14
0
0
Tax Office address
791
88
929
1512






0
6
S
Arial
16
0
0
For official use
989
88
1031
780

0
7
S
Arial
16
0
0
Tax Office telephone
989
820
1031
1512

0
8
S
Arial
16
0
0
Agent's reference
1091
88
1133
780

0
2
0
SA100-2.svg
36
0
S
Wingdings
18
0
0
Q1 Were you an employee, director, office holder? - No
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
Q1 Employment - Yes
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
Q1 Employment pages needed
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
Q2 Did you have share options or shares from your employer? - No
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
Q2 Share schemes - Yes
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
Q2 Share schemes pages needed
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
Q3 Were you self-employed? - No
372
84
404
116

0
7
S
Wingdings
18
0
0
Q3 Self-employment - Yes
372
816
404
848

0
8
S
Wingdings
18
0
0
Q3 Self-employment pages needed
372
1182
404
1214

0
9
S
Wingdings
18
0
0
Q4 Were you in partnership? - No
454
84
486
116

0
10
S
Wingdings
18
0
0
Q4 Partnership - Yes
454
816
486
848

0
11
S
Wingdings
18
0
0
Q4 Partnership pages needed
454
1182
486
1214

0
12
S
Wingdings
18
0
0
Q5 Did you receive rent or other income from land and property in the UK? - No
536
84
568
116

0
13
S
Wingdings
18
0
0
Q5 Land and property - Yes
536
816
568
848

0
14
S
Wingdings
18
0
0
Q5 Land and property pages needed
536
1182
568
1214

0
15
S
Wingdings
18
0
0
Q6 Did you have taxable income from overseas pensions or foreign savings? - No
618
84
650
116

0
16
S
Wingdings
18
0
0
Q6 Foreign income - Yes
618
816
650
848

0
17
S
Wingdings
18
0
0
Q6 Have you, or could you have, received or benefited from income of a non-resident? - No
700
84
732
116

0
18
S
Wingdings
18
0
0
Q6 Transfer of assets abroad - Yes
700
816
732
848

0
19
S
Wingdings
18
0
0
Q6 Do you wish to claim foreign tax credit relief? - No
782
84
814
116

0
20
S
Wingdings
18
0
0
Q6 Foreign tax credit relief - Yes
782
816
814
848

0
21
S
Wingdings
18
0
0
Q6 Foreign pages needed
782
1182
814
1214

0
22
S
Wingdings
18
0
0
Q7 Did you receive income from a trust, settlement or estate? - No
864
84
896
116

0
23
S
Wingdings
18
0
0
Q7 Trusts - Yes
864
816
896
848

0
24
S
Wingdings
18
0
0
Q7 Trusts pages needed
864
1182
896
1214

0
25
S
Wingdings
18
0
0
Q8 Did you dispose of your only or main residence? - No
946
84
978
116

0
26
S
Wingdings
18
0
0
Q8 Only or main residence - Yes
946
816
978
848

0
27
S
Wingdings
18
0
0
Q8 Did you dispose of chargeable assets worth more than £14,400? - No
1028
84
1060
116

0
28
S
Wingdings
18
0
0
Q8 Assets over £14,400 - Yes
1028
816
1060
848

0
29
S
Wingdings
18
0
0
Q8 Were your chargeable gains more than £7,200? - No
1110
84
1142
116

0
30
S
Wingdings
18
0
0
Q8 Gains over £7,200 - Yes
1110
816
1142
848

0
31
S
Wingdings
18
0
0
Q8 Capital gains pages needed
1110
1182
1142
1214

0
32
S
Wingdings
18
0
0
Q9 Are you claiming non-residence or non-domicile? - No
1192
84
1224
116

0
33
S
Wingdings
18
0
0
Q9 Non-residence - Yes
1192
816
1224
848

0
34
S
Wingdings
18
0
0
Q9 Non-residence pages needed
1192
1182
1224
1214

0
35
S
Wingdings
18
0
0
Step 2 - supplementary pages needed
1274
84
1306
116

0
3
0
SA100-3.svg
28
0
S
Wingdings
18
0
0
Q10 Did you receive any income from UK savings and investments? - No
288
84
320
116

0
1
S
Wingdings
18
0
0
Q10 - Yes
288
450
320
482

0
2
S
Arial
16
0
0
10.1 Interest from UK banks, building societies - paid without tax taken off
283
820
325
1146

1
3
S
Arial
16
0
0
10.2 Interest from UK banks, building societies - amount after tax deducted
283
1186
325
1512

1
4
S
Arial
16
0
0
10.3 Interest from UK banks, building societies - tax deducted
469
88
511
414

1
5
S
Arial
16
0
0
10.4 Interest from UK banks, building societies - gross amount before tax
469
454
511
780

1
6
S
Arial
16
0
0
10.5 Interest distributions from UK authorised unit trusts - amount after tax deducted
469
820
511
1146

1
7
S
Arial
16
0
0
10.6 Interest distributions from unit trusts - tax deducted
469
1186
511
1512

1
8
S
Arial
16
0
0
10.7 Interest distributions from unit trusts - gross amount before tax
619
88
661
414

1
9
S
Arial
16
0
0
10.8 National Savings - taxable amount
619
454
661
780

1
10
S
Arial
16
0
0
10.9 National Savings First Option Bonds - amount after tax deducted
619
820
661
1146

1
11
S
Arial
16
0
0
10.10 First Option Bonds - tax deducted
619
1186
661
1512

1
12
S
Arial
16
0
0
10.11 First Option Bonds - gross amount before tax
769
88
811
414

1
13
S
Arial
16
0
0
10.12 Other income from UK savings and investments - amount after tax deducted
769
454
811
780

1
14
S
Arial
16
0
0
10.13 Other income from UK savings - tax deducted
769
820
811
1146

1
15
S
Arial
16
0
0
10.14 Other income from UK savings - gross amount before tax
769
1186
811
1512

1
16
S
Arial
16
0
0
10.15 Dividends from UK companies - dividend
919
88
961
414

1
17
S
Arial
16
0
0
10.16 Dividends from UK companies - tax credit
919
454
961
780

1
18
S
Arial
16
0
0
10.17 Dividends from UK companies - dividend plus credit
919
820
961
1146

1
19
S
Arial
16
0
0
10.18 Dividend distributions from UK unit trusts - dividend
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
10.19 Unit trust dividend distributions - tax credit
1069
88
1111
414

1
21
S
Arial
16
0
0
10.20 Unit trust dividend distributions - dividend plus credit
1069
454
1111
780

1
22
S
Arial
16
0
0
10.21 Scrip dividends from UK companies - dividend
1069
820
1111
1146

1
23
S
Arial
16
0
0
10.22 Scrip dividends - notional tax
1069
1186
1111
1512

1
24
S
Arial
16
0
0
10.23 Scrip dividends - dividend plus notional tax
1195
88
1237
414

1
25
S
Arial
16
0
0
10.24 Loans written off - amount
1195
454
1237
780

1
26
S
Arial
16
0
0
10.25 Non-qualifying distributions - notional tax
1195
820
1237
1146

1
27
S
Arial
16
0
0
10.26 Non-qualifying distributions - taxable amount
1195
1186
1237
1512

1
4
0
SA100-4.svg
37
0
S
Wingdings
18
0
0
Q11 Did you receive a taxable UK pension, retirement annuity or Social Security benefit? - No
264
84
296
116

0
1
S
Wingdings
18
0
0
Q11 - Yes
264
450
296
482

0
2
S
Arial
16
0
0
11.1 State pension - amount in the year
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
11.2 Widow's pension - amount in the year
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
11.3 Widowed mother's allowance - amount in the year
469
88
511
414

1
5
S
Arial
16
0
0
11.4 Industrial death benefit pension - amount in the year
469
454
511
780

1
6
S
Arial
16
0
0
11.5 Jobseeker's allowance - taxable amount
469
820
511
1146

1
7
S
Arial
16
0
0
11.6 Invalid care allowance - amount in the year
469
1186
511
1512

1
8
S
Arial
16
0
0
11.7 Statutory sick, maternity pay paid by the DSS - amount
619
88
661
414

1
9
S
Arial
16
0
0
11.8 Taxable incapacity benefit - tax deducted
619
454
661
780

1
10
S
Arial
16
0
0
11.9 Taxable incapacity benefit - gross amount before tax
619
820
661
1146

1
11
S
Arial
16
0
0
11.10 Other pensions and retirement annuities - amount after tax deducted
619
1186
661
1512

1
12
S
Arial
16
0
0
11.11 Other pensions - tax deducted
769
88
811
414

1
13
S
Arial
16
0
0
11.12 Other pensions - gross amount before tax
769
454
811
780

1
14
S
Arial
16
0
0
11.13 Other pensions - deduction for non-resident or foreign service
769
820
811
1146

1
15
S
Wingdings
18
0
0
Q12 Did you make any gains on UK life insurance policies or receive refunds of surplus AVCs? - No
774
1182
806
1214

0
16
S
Wingdings
18
0
0
Q12 - Yes
1008
84
1040
116

0
17
S
Arial
16
0
0
12.1 Gains on UK annuities and friendly societies' policies where no tax is treated as paid - number of years
1003
454
1045
780

1
18
S
Arial
16
0
0
12.2 Gains where no tax is treated as paid - amount of gain
1003
820
1045
1146

1
19
S
Arial
16
0
0
12.3 Gains on UK life insurance policies on which tax is treated as paid - number of years
1003
1186
1045
1512

1
20
S
Arial
16
0
0
12.4 Gains on which tax is treated as paid - tax treated as paid
1153
88
1195
414

1
21
S
Arial
16
0
0
12.5 Gains on which tax is treated as paid - amount of gain
1153
454
1195
780

1
22
S
Arial
16
0
0
12.6 Gains on void ISAs - number of years
1153
820
1195
1146

1
23
S
Arial
16
0
0
12.7 Void ISAs - tax deducted
1153
1186
1195
1512

1
24
S
Arial
16
0
0
12.8 Void ISAs - amount of gain
1279
88
1321
414

1
25
S
Arial
16
0
0
12.9 Corresponding deficiency relief
1279
454
1321
780

1
26
S
Arial
16
0
0
12.10 Refunds of surplus AVCs - amount received
1279
820
1321
1146

1
27
S
Arial
16
0
0
12.11 Refunds of surplus AVCs - notional tax
1279
1186
1321
1512

1
28
S
Arial
16
0
0
12.12 Refunds of surplus AVCs - amount plus notional tax
1405
88
1447
414

1
29
S
Wingdings
18
0
0
Q13 Did you receive any other taxable income? - No
1410
450
1442
482

0
30
S
Wingdings
18
0
0
Q13 - Yes
1410
816
1442
848

0
31
S
Arial
16
0
0
13.1 Other taxable income - amount after tax deducted
1405
1186
1447
1512

1
32
S
Arial
16
0
0
13.2 Other taxable income - tax deducted
1567
88
1609
414

1
33
S
Arial
16
0
0
13.3 Other taxable income - amount before tax
1567
454
1609
780

1
34
S
Arial
16
0
0
13.4 Losses brought forward
1567
820
1609
1146

1
35
S
Arial
16
0
0
13.5 Earlier years' losses used this year
1567
1186
1609
1512

1
36
S
Arial
16
0
0
13.6 This year's losses
1669
88
1711
414

1
5
0
SA100-5.svg
33
0
S
Wingdings
18
0
0
Q14 Do you want to claim relief for your pension contributions? - No
288
84
320
116

0
1
S
Wingdings
18
0
0
Q14 - Yes
288
450
320
482

0
2
S
Arial
16
0
0
14.1 Retirement annuity contracts - payments made in the year
283
820
325
1146

1
3
S
Arial
16
0
0
14.2 Retirement annuity - payments used in an earlier year
283
1186
325
1512

1
4
S
Arial
16
0
0
14.3 Retirement annuity - payments to carry back
493
88
535
414

1
5
S
Arial
16
0
0
14.4 Retirement annuity - payments brought back
493
454
535
780

1
6
S
Arial
16
0
0
14.5 Retirement annuity - relief claimed
493
820
535
1146

1
7
S
Arial
16
0
0
14.6 Self-employed contributions to personal pensions - payments made in the year
493
1186
535
1512

1
8
S
Arial
16
0
0
14.7 Self-employed personal pensions - payments used in an earlier year
643
88
685
414

1
9
S
Arial
16
0
0
14.8 Self-employed personal pensions - payments to carry back
643
454
685
780

1
10
S
Arial
16
0
0
14.9 Self-employed personal pensions - payments brought back
643
820
685
1146

1
11
S
Arial
16
0
0
14.10 Self-employed personal pensions - relief claimed
643
1186
685
1512

1
12
S
Arial
16
0
0
14.11 Employee contributions to personal pensions - payments made in the year
793
88
835
414

1
13
S
Arial
16
0
0
14.12 Employee personal pensions - payments used in an earlier year
793
454
835
780

1
14
S
Arial
16
0
0
14.13 Employee personal pensions - payments to carry back
793
820
835
1146

1
15
S
Arial
16
0
0
14.14 Employee personal pensions - payments brought back
793
1186
835
1512

1
16
S
Arial
16
0
0
14.15 Employee personal pensions - relief claimed
943
88
985
414

1
17
S
Arial
16
0
0
14.16 Contributions to other pension schemes not deducted from pay
943
454
985
780

1
18
S
Arial
16
0
0
14.17 Free-standing AVCs - gross amount
943
820
985
1146

1
19
S
Wingdings
18
0
0
Q15 Do you want to claim any of the following reliefs? - No
948
1182
980
1214

0
20
S
Wingdings
18
0
0
Q15 - Yes
1110
84
1142
116

0
21
S
Arial
16
0
0
15.1 Payments for vocational training
1105
454
1147
780

1
22
S
Arial
16
0
0
15.2 Interest eligible for relief on qualifying loans
1105
820
1147
1146

1
23
S
Arial
16
0
0
15.3 Maintenance or alimony payments
1105
1186
1147
1512

1
24
S
Arial
16
0
0
15.4 Subscriptions for Venture Capital Trust shares
1231
88
1273
414

1
25
S
Arial
16
0
0
15.5 Subscriptions under the Enterprise Investment Scheme
1231
454
1273
780

1
26
S
Arial
16
0
0
15.6 Gift Aid and payments under charitable covenants
1231
820
1273
1146

1
27
S
Arial
16
0
0
15.7 Gifts of qualifying investments to charities
1231
1186
1273
1512

1
28
S
Arial
16
0
0
15.8 Post-cessation expenses, pre-incorporation losses
1405
88
1447
414

1
29
S
Arial
16
0
0
15.9 Annuities and annual payments
1405
454
1447
780

1
30
S
Arial
16
0
0
15.10 Payments to a trade union for death benefits - half the amount paid
1405
820
1447
1146

1
31
S
Arial
16
0
0
15.11 Payments to a compulsory widow's, widower's or orphan's benefit scheme
1405
1186
1447
1512

1
32
S
Arial
16
0
0
15.12 Relief claimed on a qualifying distribution on redemption of bonus shares
1555
88
1597
414

1
6
0
SA100-6.svg
22
0
S
Wingdings
18
0
0
Q16 Do you want to claim blind person's allowance or the married couple's allowance? - No
264
84
296
116

0
1
S
Wingdings
18
0
0
Q16 - Yes
264
450
296
482

0
2
S
Arial
16
0
0
16.1 Blind person's allowance - date of registration
259
820
301
1146

0
3
S
Arial
16
0
0
16.2 Name of the local authority or other register
469
88
511
780

0
4
S
Arial
16
0
0
16.3 Your date of birth (if born before 6 April 1935)
469
820
511
1146

0
5
S
Arial
16
0
0
16.4 Your wife's date of birth (if older than you and born before 6 April 1935)
469
1186
511
1512

0
6
S
Arial
16
0
0
16.5 Wife's full name
595
88
637
780

0
7
S
Arial
16
0
0
16.6 Date of marriage (if after 5 April 2000)
595
820
637
1146

0
8
S
Wingdings
18
0
0
16.7 Tick if you or your wife allocated half the allowance to her
670
84
702
116

0
9
S
Wingdings
18
0
0
16.8 Tick if you or your wife allocated all the allowance to her
670
816
702
848

0
10
S
Arial
16
0
0
16.9 Date of birth of any previous wife you lived with in the year
827
88
869
414

0
11
S
Wingdings
18
0
0
16.10 Tick if you or your husband allocated half the allowance to you
832
450
864
482

0
12
S
Wingdings
18
0
0
16.11 Tick if you or your husband allocated all the allowance to you
946
84
978
116

0
13
S
Arial
16
0
0
16.12 Husband's full name
941
820
983
1512

0
14
S
Arial
16
0
0
16.13 Date of marriage (if after 5 April 2000)
1079
88
1121
414

0
15
S
Arial
16
0
0
16.14 Date of your former husband's death
1079
454
1121
780

0
16
S
Wingdings
18
0
0
16.15 Tick if you want your spouse to have your unused allowances
1084
816
1116
848

0
17
S
Wingdings
18
0
0
16.16 Tick if you want to have your spouse's unused allowances
1222
84
1254
116

0
18
S
Arial
16
0
0
16.17 Blind person's surplus allowance you can have
1217
820
1259
1146

1
19
S
Arial
16
0
0
16.18 Married couple's surplus allowance you can have
1217
1186
1259
1512

1
20
S
Wingdings
18
0
0
Q17 Are you liable to make Student Loan Repayments? - No
1304
84
1336
116

0
21
S
Wingdings
18
0
0
Q17 - Yes
1304
450
1336
482

0
7
0
SA100-7.svg
40
0
S
Wingdings
18
0
0
Q18 Calculating your tax - No
240
84
272
116

0
1
S
Wingdings
18
0
0
Q18 - Yes
240
450
272
482

0
2
S
Arial
16
0
0
18.1 Earlier years' tax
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
18.2 Due next year in code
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
18.2A Student Loan due
349
88
391
414

1
5
S
Arial
16
0
0
18.3 Total tax due
349
454
391
780

1
6
S
Arial
16
0
0
18.4 Tax due for earlier years
349
820
391
1146

1
7
S
Wingdings
18
0
0
18.5 Tax overpaid for earlier years
456
84
488
116

0
8
S
Arial
16
0
0
18.6 First payment on account
451
820
493
1146

1
9
S
Wingdings
18
0
0
18.7 Claiming to reduce payments on account
526
84
558
116

0
10
S
Wingdings
18
0
0
18.8 Claiming relief now for 2001-02 losses
526
816
558
848

0
11
S
Wingdings
18
0
0
Q19 Claiming a repayment - No
592
84
624
116

0
12
S
Wingdings
18
0
0
Q19 - Yes
592
450
624
482

0
13
S
Wingdings
18
0
0
19.1 Your agent is the nominee
592
816
624
848

0
14
S
Wingdings
18
0
0
19.2 Repayment to your bank or building society
706
84
738
116

0
15
S
Arial
16
0
0
19.3 Agent's reference for you
701
820
743
1512

0
16
S
Wingdings
18
0
0
19.4 Repayment sent to you
808
84
840
116

0
17
S
Arial
16
0
0
19.5 Nominee's name
803
820
845
1512

0
18
S
Wingdings
18
0
0
19.6 Repayment to your nominee
878
84
910
116

0
19
m
Arial
14
0
0
19.7 Nominee's address
971
88
1057
1512






0
20
S
Arial
16
0
0
19.8 Nominee's postcode
1117
88
1159
780

0
21
S
Arial
16
0
0
19.9 Name of bank or building society
1117
820
1159
1512

0
22
S
Arial
16
0
0
19.10 Branch sort code
1219
88
1261
780

0
23
S
Arial
16
0
0
19.11 Account number
1219
820
1261
1512

0
24
S
Arial
16
0
0
19.12 Name of account
1321
88
1363
780

0
25
S
Arial
16
0
0
19.13 Building society reference
1321
820
1363
1512

0
26
S
Arial
16
0
0
19.14 For official use
1447
88
1489
414

0
27
S
Wingdings
18
0
0
Q20 Tax refunded or set off - No
1452
450
1484
482

0
28
S
Wingdings
18
0
0
Q20 - Yes
1452
816
1484
848

0
29
S
Arial
16
0
0
20.1 Amount refunded or set off
1447
1186
1489
1512

1
30
S
Wingdings
18
0
0
Q21 Front page details wrong - No
1566
84
1598
116

0
31
S
Wingdings
18
0
0
Q21 - Yes
1566
450
1598
482

0
32
S
Arial
16
0
0
22.1 Your daytime telephone number
1561
820
1603
1512

0
33
S
Arial
16
0
0
22.2 Your first two forenames
1675
88
1717
780

0
34
S
Arial
16
0
0
22.3 Your agent's telephone number
1675
820
1717
1512

0
35
S
Arial
16
0
0
22.4 Single, married, widowed, divorced or separated
1777
88
1819
780

0
36
m
Arial
14
0
0
22.5 Your agent's name and address
1879
88
1965
1512






0
37
S
Arial
16
0
0
22.6 Your agent's postcode
2025
88
2067
780

0
38
S
Arial
16
0
0
22.7 Your date of birth
2025
820
2067
1146

0
39
S
Arial
16
0
0
22.8 Your National Insurance number
2127
88
2169
780

0
8
0
SA100-8.svg
19
0
S
Wingdings
18
0
0
23.1 Tick if you expect to receive a new pension or Social Security benefit in 2001-02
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
23.2 Tick if you do not want any tax you owe for 2000-01 collected through your tax code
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
23.3 Tick if this Tax Return contains figures that are provisional
290
84
322
116

0
3
S
Wingdings
18
0
0
23.4 Tick if you are claiming to have post-cessation or other losses set off against 2000-01 income
290
816
322
848

0
4
S
Wingdings
18
0
0
23.5 Tick if you are making any other claims to reliefs
372
84
404
116

0
5
m
Arial
14
0
0
23.6 Additional information
465
88
681
1512






0
6
S
Wingdings
18
0
0
24.1 Tick: the Tax Return
714
84
746
116

0
7
S
Wingdings
18
0
0
24.2 Tick: Employment pages
714
816
746
848

0
8
S
Wingdings
18
0
0
24.3 Tick: Partnership pages
780
84
812
116

0
9
S
Wingdings
18
0
0
24.4 Tick: Trusts pages
780
816
812
848

0
10
S
Wingdings
18
0
0
24.5 Tick: Share schemes pages
846
84
878
116

0
11
S
Wingdings
18
0
0
24.6 Tick: Land and property pages
846
816
878
848

0
12
S
Wingdings
18
0
0
24.7 Tick: Capital gains pages
912
84
944
116

0
13
S
Wingdings
18
0
0
24.8 Tick: Self-employment pages
912
816
944
848

0
14
S
Wingdings
18
0
0
24.9 Tick: Foreign pages
978
84
1010
116

0
15
S
Wingdings
18
0
0
24.10 Tick: Non-residence pages
978
816
1010
848

0
16
S
Arial
16
0
0
24.11 For official use
1071
88
1113
780

0
17
S
Arial
16
0
0
24.12 For official use
1071
820
1113
1512

0
18
S
Arial
16
0
0
24.13 If signing for someone else, the capacity in which you are signing
1173
88
1215
1512

0
SA101
Employment
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA101-1.svg
25
0
S
Arial
16
0
0
1.1 PAYE tax reference of your employer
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
1.2 Your employer's name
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
1.3 Date employment started (only if between 6 April 2000 and 5 April 2001)
385
88
427
414

0
3
S
Arial
16
0
0
1.4 Date employment finished (only if between 6 April 2000 and 5 April 2001)
385
454
427
780

0
4
m
Arial
14
0
0
1.5 Your employer's address
487
88
599
1512






0
5
S
Arial
16
0
0
1.5 Employer's postcode
659
88
701
780

0
6
S
Wingdings
18
0
0
1.6 Tick if you were a company director
664
816
696
848

0
7
S
Wingdings
18
0
0
1.7 Tick if it was a close company
790
84
822
116

0
8
S
Arial
16
0
0
1.8 Payments from P60 (or P45)
785
820
827
1146

1
9
S
Arial
16
0
0
1.9 Payments not on P60 - tips
785
1186
827
1512

1
10
S
Arial
16
0
0
1.10 Payments not on P60 - other payments
935
88
977
414

1
11
S
Arial
16
0
0
1.11 UK tax taken off payments in boxes 1.8 to 1.10
935
454
977
780

1
12
S
Arial
16
0
0
1.12 Benefits - assets transferred, payments made for you
935
820
977
1146

1
13
S
Arial
16
0
0
1.13 Benefits - vans
935
1186
977
1512

1
14
S
Arial
16
0
0
1.14 Benefits - vouchers, credit cards
1061
88
1103
414

1
15
S
Arial
16
0
0
1.15 Benefits - interest-free and low-interest loans
1061
454
1103
780

1
16
S
Arial
16
0
0
1.16 Benefits - living accommodation
1061
820
1103
1146

1
17
S
Arial
16
0
0
1.17 Benefits - mileage allowance
1061
1186
1103
1512

1
18
S
Arial
16
0
0
1.18 Benefits - private medical or dental insurance
1187
88
1229
414

1
19
S
Arial
16
0
0
1.19 Benefits - company cars
1187
454
1229
780

1
20
S
Arial
16
0
0
1.20 Benefits - other benefits
1187
820
1229
1146

1
21
S
Arial
16
0
0
1.21 Benefits - fuel for company cars
1187
1186
1229
1512

1
22
S
Arial
16
0
0
1.22 Expenses payments received and balancing charges
1313
88
1355
414

1
23
S
Arial
16
0
0
Your name
1313
454
1355
1146

0
24
S
Arial
16
0
0
Your tax reference
1415
88
1457
780

0
2
0
SA101-2.svg
17
0
S
Arial
16
0
0
1.24 Reliefs - £30,000 exemption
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
1.25 Reliefs - foreign service and disability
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
1.26 Retirement and death lump sums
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
1.27 Taxable lump sums - from box H of Help Sheet IR204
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
1.28 Taxable lump sums - from box Q of Help Sheet IR204
409
88
451
414

1
5
S
Arial
16
0
0
1.29 Taxable lump sums - from box R of Help Sheet IR204
409
454
451
780

1
6
S
Arial
16
0
0
1.30 Tax taken off payments in boxes 1.27 to 1.29 - if not included in box 1.11
409
820
451
1146

1
7
S
Arial
16
0
0
1.31 Foreign earnings not taxable in the UK
409
1186
451
1512

1
8
S
Arial
16
0
0
1.32 Travel and subsistence costs
535
88
577
414

1
9
S
Arial
16
0
0
1.33 Fixed deductions for expenses
535
454
577
780

1
10
S
Arial
16
0
0
1.34 Professional fees and subscriptions
535
820
577
1146

1
11
S
Arial
16
0
0
1.35 Other expenses and capital allowances
535
1186
577
1512

1
12
S
Wingdings
18
0
0
1.36 Tick if travel and subsistence claims include travel between your home and a permanent workplace
610
84
642
116

0
13
S
Arial
16
0
0
1.37 Foreign earnings deduction (seafarers only)
727
88
769
414

1
14
S
Arial
16
0
0
1.38 Foreign tax for which tax credit relief not claimed
727
454
769
780

1
15
S
Arial
16
0
0
1.39 Student Loan Repayments deducted by your employer
727
820
769
1146

1
16
m
Arial
14
0
0
1.40 Additional information
829
88
1045
1512






0
SA101M
Ministers of religion
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA101M-1.svg
27
0
S
Arial
16
0
0
2.1 Nature of your appointment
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
2.2 Name of your church or denomination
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
2.3 Salary or stipend - UK tax deducted
361
88
403
414

1
3
S
Arial
16
0
0
2.4 Salary or stipend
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
2.5 Fees for weddings, funerals and other services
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
2.6 Offerings
361
1186
403
1512

1
6
S
Arial
16
0
0
2.7 Gifts and grants - UK tax deducted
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
2.8 Gifts and grants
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
2.9 Personal and vicarage or manse expenses paid for you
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
2.10 Living accommodation, vouchers and credit cards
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
2.11 Round sum expenses and rent allowances - UK tax deducted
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
2.12 Round sum expenses and rent allowances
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
2.13 Mileage allowance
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
2.14 Other income from the post or appointment - UK tax deducted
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
2.15 Other income from the post or appointment, and balancing charges
787
88
829
414

1
15
S
Arial
16
0
0
2.16 Total UK tax deducted from income
787
454
829
780

1
16
S
Arial
16
0
0
2.17 Total income received
787
820
829
1146

1
17
S
Arial
16
0
0
2.18 Benefits - car provided for you
787
1186
829
1512

1
18
S
Arial
16
0
0
2.19 Benefits - fuel for the car
913
88
955
414

1
19
S
Arial
16
0
0
2.20 Benefits - vicarage or manse services and benefits
913
454
955
780

1
20
S
Arial
16
0
0
2.21 Benefits - interest-free and low-interest loans
913
820
955
1146

1
21
S
Arial
16
0
0
2.22 Benefits - other benefits
913
1186
955
1512

1
22
S
Arial
16
0
0
2.23 Expenses payments received
1063
88
1105
414

1
23
S
Arial
16
0
0
2.24 Taxable benefits and expenses payments
1063
454
1105
780

1
24
S
Arial
16
0
0
2.25 Taxable income, benefits and expenses payments received
1063
820
1105
1146

1
25
S
Arial
16
0
0
Your name
1165
88
1207
780

0
26
S
Arial
16
0
0
Your tax reference
1165
820
1207
1512

0
2
0
SA101M-2.svg
30
0
S
Arial
16
0
0
2.26 Expenses - rent
283
88
325
414

1
1
S
Arial
16
0
0
2.27 Expenses - maintenance, repairs and insurance of the vicarage or manse
283
454
325
780

1
2
S
Arial
16
0
0
2.28 Expenses - travelling and capital allowances
283
820
325
1146

1
3
S
Arial
16
0
0
2.29 Expenses - books
283
1186
325
1512

1
4
S
Arial
16
0
0
2.30 Expenses - stationery, postage and telephone
433
88
475
414

1
5
S
Arial
16
0
0
2.31 Expenses - robes and expenses of divine service
433
454
475
780

1
6
S
Arial
16
0
0
2.32 Expenses - secretarial
433
820
475
1146

1
7
S
Arial
16
0
0
2.33 Expenses - limit for vicarage or manse services and benefits
433
1186
475
1512

1
8
S
Arial
16
0
0
2.34 Expenses - other expenses
559
88
601
414

1
9
S
Arial
16
0
0
2.35 Total expenses paid out
559
454
601
780

1
10
S
Arial
16
0
0
2.36 Taxable income less expenses
559
820
601
1146

1
11
S
Arial
16
0
0
2.37 Chaplaincy income - UK tax deducted
559
1186
601
1512

1
12
S
Arial
16
0
0
2.38 Chaplaincy income
685
88
727
414

1
13
S
Arial
16
0
0
2.39 Any other income as a minister - UK tax deducted
685
454
727
780

1
14
S
Arial
16
0
0
2.40 Any other income as a minister
685
820
727
1146

1
15
S
Arial
16
0
0
2.41 Clergy pension - UK tax deducted
685
1186
727
1512

1
16
S
Arial
16
0
0
2.42 Clergy pension
835
88
877
414

1
17
S
Arial
16
0
0
2.43 Other income as a minister - total UK tax deducted
835
454
877
780

1
18
S
Arial
16
0
0
2.44 Other income as a minister - total income
835
820
877
1146

1
19
S
Arial
16
0
0
2.45 Taxable lump sums - from box H of Help Sheet IR204
835
1186
877
1512

1
20
S
Arial
16
0
0
2.46 Taxable lump sums - from box Q of Help Sheet IR204
961
88
1003
414

1
21
S
Arial
16
0
0
2.47 Taxable lump sums - from box R of Help Sheet IR204
961
454
1003
780

1
22
S
Arial
16
0
0
2.48 Tax taken off lump sums
961
820
1003
1146

1
23
S
Arial
16
0
0
2.49 Total taxable lump sums
961
1186
1003
1512

1
24
S
Arial
16
0
0
2.50 Foreign earnings not taxable in the UK and foreign earnings deduction
1111
88
1153
414

1
25
S
Arial
16
0
0
2.51 Foreign tax for which tax credit relief not claimed
1111
454
1153
780

1
26
S
Arial
16
0
0
2.52 Total UK tax deducted
1111
820
1153
1146

1
27
S
Arial
16
0
0
2.53 Total taxable income as a minister
1111
1186
1153
1512

1
28
S
Arial
16
0
0
2.54 Student Loan Repayments deducted
1237
88
1279
414

1
29
m
Arial
14
0
0
2.55 Additional information
1339
88
1503
1512






0
SA105
Land and property
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA105-1.svg
24
0
S
Wingdings
18
0
0
Is your income from furnished lettings below the Rent a Room limit? - No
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
Rent a Room - Yes
208
450
240
482

0
2
S
Wingdings
18
0
0
Is your income from furnished holiday lettings? - No
208
816
240
848

0
3
S
Wingdings
18
0
0
Furnished holiday lettings - Yes
208
1182
240
1214

0
4
S
Arial
16
0
0
5.1 Income from furnished holiday lettings
389
88
431
414

1
5
S
Arial
16
0
0
5.2 Rent, rates, insurance, ground rents etc.
389
454
431
780

1
6
S
Arial
16
0
0
5.3 Repairs, maintenance and renewals
389
820
431
1146

1
7
S
Arial
16
0
0
5.4 Finance charges, including interest
389
1186
431
1512

1
8
S
Arial
16
0
0
5.5 Legal and professional costs
515
88
557
414

1
9
S
Arial
16
0
0
5.6 Costs of services provided, including wages
515
454
557
780

1
10
S
Arial
16
0
0
5.7 Other expenses (or total expenses)
515
820
557
1146

1
11
S
Arial
16
0
0
5.8 Total expenses
515
1186
557
1512

1
12
S
Arial
16
0
0
5.9 Net profit (put figures in brackets if a loss)
641
88
683
414

1
13
S
Arial
16
0
0
5.10 Private use
641
454
683
780

1
14
S
Arial
16
0
0
5.11 Balancing charges
641
820
683
1146

1
15
S
Arial
16
0
0
5.12 Total tax adjustments - additions
641
1186
683
1512

1
16
S
Arial
16
0
0
5.13 Capital allowances
767
88
809
414

1
17
S
Arial
16
0
0
5.14 Profit for the year
767
454
809
780

1
18
S
Arial
16
0
0
5.15 Loss for the year
767
820
809
1146

1
19
S
Arial
16
0
0
5.16 Loss offset against 2000-01 total income
767
1186
809
1512

1
20
S
Arial
16
0
0
5.17 Loss carried back
893
88
935
414

1
21
S
Arial
16
0
0
5.18 Loss offset against other income from property
893
454
935
780

1
22
S
Arial
16
0
0
Your name
893
820
935
1512

0
23
S
Arial
16
0
0
Your tax reference
995
88
1037
780

0
2
0
SA105-2.svg
31
0
S
Arial
16
0
0
5.19 Furnished holiday lettings profits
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
5.20 Rents and other income from land and property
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
5.21 Tax deducted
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
5.22 Chargeable premiums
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
5.23 Reverse premiums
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
5.24 Total income from other property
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
5.25 Rent, rates, insurance, ground rents etc.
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
5.26 Repairs, maintenance and renewals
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
5.27 Finance charges, including interest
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
5.28 Legal and professional costs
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
5.29 Costs of services provided, including wages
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
5.30 Other expenses (or total expenses)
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
5.31 Total expenses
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
5.32 Net profit (put figures in brackets if a loss)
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
5.33 Private use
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
5.34 Balancing charges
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
5.35 Total tax adjustments - additions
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
5.36 Rent a Room exempt amount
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
5.37 Capital allowances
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
5.38 10% wear and tear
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
5.39 Furnished holiday lettings losses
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
5.40 Total tax adjustments - deductions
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
5.41 Adjusted profit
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
5.42 Adjusted loss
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
5.43 Loss brought forward from previous year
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
5.44 Profit for the year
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
5.45 Loss offset against total income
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
5.46 Loss to carry forward to following year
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
5.47 Pooled expenses from 'one estate election'
1141
88
1183
414

1
29
S
Wingdings
18
0
0
5.48 Tick if the property was let jointly
1146
450
1178
482

0
30
S
Wingdings
18
0
0
5.49 Tick if all property income ceased in the year and you do not expect any next year
1216
84
1248
116

0
SA107
Trusts etc.
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA107-1.svg
33
0
S
Arial
16
0
0
7.1 Trusts - rate applicable to trusts: income receivable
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
7.2 Trusts - rate applicable to trusts: tax paid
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
7.3 Trusts - rate applicable to trusts: taxable amount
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
7.4 Trusts - basic rate: income receivable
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
7.5 Trusts - basic rate: tax paid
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
7.6 Trusts - basic rate: taxable amount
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
7.7 Trusts - lower rate: income receivable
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
7.8 Trusts - lower rate: tax paid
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
7.9 Trusts - lower rate: taxable amount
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
7.10 Trusts - dividend rate: income receivable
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
7.11 Trusts - dividend rate: tax paid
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
7.12 Trusts - dividend rate: taxable amount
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
7.13 Estates - basic rate: income receivable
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
7.14 Estates - basic rate: tax paid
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
7.15 Estates - basic rate: taxable amount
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
7.16 Estates - lower rate: income receivable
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
7.17 Estates - lower rate: tax paid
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
7.18 Estates - lower rate: taxable amount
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
7.19 Estates - dividend rate, repayable: income receivable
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
7.20 Estates - dividend rate, repayable: tax paid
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
7.21 Estates - dividend rate, repayable: taxable amount
913
88
955
414

1
21
S
Arial
16
0
0
7.22 Estates - basic rate, non-repayable: income receivable
913
454
955
780

1
22
S
Arial
16
0
0
7.23 Estates - basic rate, non-repayable: tax paid
913
820
955
1146

1
23
S
Arial
16
0
0
7.24 Estates - basic rate, non-repayable: taxable amount
913
1186
955
1512

1
24
S
Arial
16
0
0
7.25 Estates - lower rate, non-repayable: income receivable
1063
88
1105
414

1
25
S
Arial
16
0
0
7.26 Estates - lower rate, non-repayable: tax paid
1063
454
1105
780

1
26
S
Arial
16
0
0
7.27 Estates - lower rate, non-repayable: taxable amount
1063
820
1105
1146

1
27
S
Arial
16
0
0
7.28 Estates - dividend rate, non-repayable: income receivable
1063
1186
1105
1512

1
28
S
Arial
16
0
0
7.29 Estates - dividend rate, non-repayable: tax paid
1189
88
1231
414

1
29
S
Arial
16
0
0
7.30 Estates - dividend rate, non-repayable: taxable amount
1189
454
1231
780

1
30
S
Arial
16
0
0
7.31 Foreign tax for which tax credit relief not claimed
1189
820
1231
1146

1
31
S
Arial
16
0
0
Your name
1291
88
1333
780

0
32
S
Arial
16
0
0
Your tax reference
1291
820
1333
1512

0
2
0
SA107-2.svg
1
0
m
Arial
14
0
0
7.32 Additional information
235
88
1023
1512






0
SA109
Non-residence etc.
Tax year 6 April 2000 to 5 April 2001
2
1
0
SA109-1.svg
26
0
S
Wingdings
18
0
0
9.1 Are you claiming to be not resident in the UK? - No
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
9.1 Not resident - Yes
208
450
240
482

0
2
S
Wingdings
18
0
0
9.2 Are you claiming to be not ordinarily resident in the UK? - No
208
816
240
848

0
3
S
Wingdings
18
0
0
9.2 Not ordinarily resident - Yes
208
1182
240
1214

0
4
S
Wingdings
18
0
0
9.3 Tick if you are claiming to be not domiciled in the UK
314
84
346
116

0
5
S
Wingdings
18
0
0
9.4 Tick if you are claiming split-year treatment
314
816
346
848

0
6
S
Wingdings
18
0
0
9.5 Tick if you are claiming personal allowances
380
84
412
116

0
7
S
Wingdings
18
0
0
9.6 Tick if you are resident in another country as well as the UK
380
816
412
848

0
8
S
Wingdings
18
0
0
9.7 Tick if you are claiming as a Commonwealth citizen or EEA national
462
84
494
116

0
9
S
Wingdings
18
0
0
9.8 Tick if you are claiming on another ground
462
816
494
848

0
10
S
Arial
16
0
0
9.9 Number of days spent in the UK in the year
595
88
637
414

1
11
S
Wingdings
18
0
0
9.10 Tick if you were resident in the UK last year
600
450
632
482

0
12
S
Wingdings
18
0
0
9.11 Tick if you were not resident in the UK last year
726
84
758
116

0
13
S
Arial
16
0
0
9.12 Days in the UK since 6 April 1997
721
820
763
1146

1
14
S
Arial
16
0
0
9.13 Country of nationality
823
88
865
780

0
15
S
Arial
16
0
0
9.14 Country of residence for tax purposes
823
820
865
1512

0
16
S
Wingdings
18
0
0
9.15 Were you ordinarily resident in the UK last year? - No
898
84
930
116

0
17
S
Wingdings
18
0
0
9.15 Ordinarily resident last year - Yes
898
450
930
482

0
18
S
Wingdings
18
0
0
9.16 Do you intend to stay in the UK for three years or more? - Yes
898
816
930
848

0
19
S
Wingdings
18
0
0
9.16 Three years or more - No
898
1182
930
1214

0
20
S
Wingdings
18
0
0
9.16 Three years or more - Not applicable
1004
84
1036
116

0
21
S
Wingdings
18
0
0
9.17 Do you intend to live outside the UK for a full tax year? - Yes
1004
450
1036
482

0
22
S
Wingdings
18
0
0
9.17 A full tax year outside - No
1004
816
1036
848

0
23
S
Wingdings
18
0
0
9.17 A full tax year outside - Not applicable
1004
1182
1036
1214

0
24
S
Arial
16
0
0
Your name
1137
88
1179
780

0
25
S
Arial
16
0
0
Your tax reference
1137
820
1179
1512

0
2
0
SA109-2.svg
12
0
S
Arial
16
0
0
9.18 Date of arrival in the UK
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
9.19 Date of departure from the UK
259
454
301
780

0
2
S
Wingdings
18
0
0
9.20 Tick if you have given full facts about your domicile before
264
816
296
848

0
3
S
Wingdings
18
0
0
9.21 Tick if you have not given full facts about your domicile before
346
84
378
116

0
4
S
Wingdings
18
0
0
9.22 Has there been a relevant change in your circumstances? - Yes
346
816
378
848

0
5
S
Wingdings
18
0
0
9.22 Relevant change - No
346
1182
378
1214

0
6
S
Wingdings
18
0
0
9.22 Relevant change - Not applicable
484
84
516
116

0
7
S
Arial
16
0
0
9.23 Other country of residence for tax purposes
479
454
521
1146

0
8
S
Wingdings
18
0
0
9.24 Tick if you were resident in that country last year
566
84
598
116

0
9
S
Wingdings
18
0
0
9.25 Tick if you were not resident in that country last year
566
816
598
848

0
10
S
Arial
16
0
0
9.26 Relief due under a Double Taxation Agreement
683
88
725
414

1
11
m
Arial
14
0
0
9.27 Additional information
785
88
1105
1512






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
