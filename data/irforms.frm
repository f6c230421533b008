23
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
SA106
Foreign
Tax year 6 April 2000 to 5 April 2001
5
1
0
SA106-1.svg
174
0
S
Arial
14
0
0
Country (row 1)
293
88
331
380

0
1
S
Wingdings
18
0
0
Unremittable (row 1)
298
476
326
504

0
2
S
Arial
14
0
0
Amount before tax (row 1)
293
601
331
790

1
3
S
Arial
14
0
0
UK tax (row 1)
293
806
331
995

1
4
S
Arial
14
0
0
Foreign tax (row 1)
293
1011
331
1200

1
5
S
Arial
14
0
0
Amount chargeable (row 1)
293
1216
331
1405

1
6
S
Wingdings
18
0
0
Claim relief (row 1)
298
1452
326
1480

0
7
S
Arial
14
0
0
Country (row 2)
337
88
375
380

0
8
S
Wingdings
18
0
0
Unremittable (row 2)
342
476
370
504

0
9
S
Arial
14
0
0
Amount before tax (row 2)
337
601
375
790

1
10
S
Arial
14
0
0
UK tax (row 2)
337
806
375
995

1
11
S
Arial
14
0
0
Foreign tax (row 2)
337
1011
375
1200

1
12
S
Arial
14
0
0
Amount chargeable (row 2)
337
1216
375
1405

1
13
S
Wingdings
18
0
0
Claim relief (row 2)
342
1452
370
1480

0
14
S
Arial
14
0
0
Country (row 3)
381
88
419
380

0
15
S
Wingdings
18
0
0
Unremittable (row 3)
386
476
414
504

0
16
S
Arial
14
0
0
Amount before tax (row 3)
381
601
419
790

1
17
S
Arial
14
0
0
UK tax (row 3)
381
806
419
995

1
18
S
Arial
14
0
0
Foreign tax (row 3)
381
1011
419
1200

1
19
S
Arial
14
0
0
Amount chargeable (row 3)
381
1216
419
1405

1
20
S
Wingdings
18
0
0
Claim relief (row 3)
386
1452
414
1480

0
21
S
Arial
14
0
0
Country (row 4)
425
88
463
380

0
22
S
Wingdings
18
0
0
Unremittable (row 4)
430
476
458
504

0
23
S
Arial
14
0
0
Amount before tax (row 4)
425
601
463
790

1
24
S
Arial
14
0
0
UK tax (row 4)
425
806
463
995

1
25
S
Arial
14
0
0
Foreign tax (row 4)
425
1011
463
1200

1
26
S
Arial
14
0
0
Amount chargeable (row 4)
425
1216
463
1405

1
27
S
Wingdings
18
0
0
Claim relief (row 4)
430
1452
458
1480

0
28
S
Arial
14
0
0
Country (row 5)
469
88
507
380

0
29
S
Wingdings
18
0
0
Unremittable (row 5)
474
476
502
504

0
30
S
Arial
14
0
0
Amount before tax (row 5)
469
601
507
790

1
31
S
Arial
14
0
0
UK tax (row 5)
469
806
507
995

1
32
S
Arial
14
0
0
Foreign tax (row 5)
469
1011
507
1200

1
33
S
Arial
14
0
0
Amount chargeable (row 5)
469
1216
507
1405

1
34
S
Wingdings
18
0
0
Claim relief (row 5)
474
1452
502
1480

0
35
S
Arial
14
0
0
Country (row 6)
513
88
551
380

0
36
S
Wingdings
18
0
0
Unremittable (row 6)
518
476
546
504

0
37
S
Arial
14
0
0
Amount before tax (row 6)
513
601
551
790

1
38
S
Arial
14
0
0
UK tax (row 6)
513
806
551
995

1
39
S
Arial
14
0
0
Foreign tax (row 6)
513
1011
551
1200

1
40
S
Arial
14
0
0
Amount chargeable (row 6)
513
1216
551
1405

1
41
S
Wingdings
18
0
0
Claim relief (row 6)
518
1452
546
1480

0
42
S
Arial
14
0
0
Country (row 7)
557
88
595
380

0
43
S
Wingdings
18
0
0
Unremittable (row 7)
562
476
590
504

0
44
S
Arial
14
0
0
Amount before tax (row 7)
557
601
595
790

1
45
S
Arial
14
0
0
UK tax (row 7)
557
806
595
995

1
46
S
Arial
14
0
0
Foreign tax (row 7)
557
1011
595
1200

1
47
S
Arial
14
0
0
Amount chargeable (row 7)
557
1216
595
1405

1
48
S
Wingdings
18
0
0
Claim relief (row 7)
562
1452
590
1480

0
49
S
Arial
14
0
0
Country (row 8)
601
88
639
380

0
50
S
Wingdings
18
0
0
Unremittable (row 8)
606
476
634
504

0
51
S
Arial
14
0
0
Amount before tax (row 8)
601
601
639
790

1
52
S
Arial
14
0
0
UK tax (row 8)
601
806
639
995

1
53
S
Arial
14
0
0
Foreign tax (row 8)
601
1011
639
1200

1
54
S
Arial
14
0
0
Amount chargeable (row 8)
601
1216
639
1405

1
55
S
Wingdings
18
0
0
Claim relief (row 8)
606
1452
634
1480

0
56
S
Arial
14
0
0
Country (row 9)
645
88
683
380

0
57
S
Wingdings
18
0
0
Unremittable (row 9)
650
476
678
504

0
58
S
Arial
14
0
0
Amount before tax (row 9)
645
601
683
790

1
59
S
Arial
14
0
0
UK tax (row 9)
645
806
683
995

1
60
S
Arial
14
0
0
Foreign tax (row 9)
645
1011
683
1200

1
61
S
Arial
14
0
0
Amount chargeable (row 9)
645
1216
683
1405

1
62
S
Wingdings
18
0
0
Claim relief (row 9)
650
1452
678
1480

0
63
S
Arial
14
0
0
Country (row 10)
689
88
727
380

0
64
S
Wingdings
18
0
0
Unremittable (row 10)
694
476
722
504

0
65
S
Arial
14
0
0
Amount before tax (row 10)
689
601
727
790

1
66
S
Arial
14
0
0
UK tax (row 10)
689
806
727
995

1
67
S
Arial
14
0
0
Foreign tax (row 10)
689
1011
727
1200

1
68
S
Arial
14
0
0
Amount chargeable (row 10)
689
1216
727
1405

1
69
S
Wingdings
18
0
0
Claim relief (row 10)
694
1452
722
1480

0
70
S
Arial
14
0
0
Country (row 11)
733
88
771
380

0
71
S
Wingdings
18
0
0
Unremittable (row 11)
738
476
766
504

0
72
S
Arial
14
0
0
Amount before tax (row 11)
733
601
771
790

1
73
S
Arial
14
0
0
UK tax (row 11)
733
806
771
995

1
74
S
Arial
14
0
0
Foreign tax (row 11)
733
1011
771
1200

1
75
S
Arial
14
0
0
Amount chargeable (row 11)
733
1216
771
1405

1
76
S
Wingdings
18
0
0
Claim relief (row 11)
738
1452
766
1480

0
77
S
Arial
16
0
0
Total UK tax on savings
863
88
905
414

1
78
S
Arial
16
0
0
Total amount chargeable on savings
863
454
905
780

1
79
S
Arial
14
0
0
Country (row 1)
1023
88
1061
380

0
80
S
Wingdings
18
0
0
Unremittable (row 1)
1028
476
1056
504

0
81
S
Arial
14
0
0
Amount before tax (row 1)
1023
601
1061
790

1
82
S
Arial
14
0
0
UK tax (row 1)
1023
806
1061
995

1
83
S
Arial
14
0
0
Foreign tax (row 1)
1023
1011
1061
1200

1
84
S
Arial
14
0
0
Amount chargeable (row 1)
1023
1216
1061
1405

1
85
S
Wingdings
18
0
0
Claim relief (row 1)
1028
1452
1056
1480

0
86
S
Arial
14
0
0
Country (row 2)
1067
88
1105
380

0
87
S
Wingdings
18
0
0
Unremittable (row 2)
1072
476
1100
504

0
88
S
Arial
14
0
0
Amount before tax (row 2)
1067
601
1105
790

1
89
S
Arial
14
0
0
UK tax (row 2)
1067
806
1105
995

1
90
S
Arial
14
0
0
Foreign tax (row 2)
1067
1011
1105
1200

1
91
S
Arial
14
0
0
Amount chargeable (row 2)
1067
1216
1105
1405

1
92
S
Wingdings
18
0
0
Claim relief (row 2)
1072
1452
1100
1480

0
93
S
Arial
14
0
0
Country (row 3)
1111
88
1149
380

0
94
S
Wingdings
18
0
0
Unremittable (row 3)
1116
476
1144
504

0
95
S
Arial
14
0
0
Amount before tax (row 3)
1111
601
1149
790

1
96
S
Arial
14
0
0
UK tax (row 3)
1111
806
1149
995

1
97
S
Arial
14
0
0
Foreign tax (row 3)
1111
1011
1149
1200

1
98
S
Arial
14
0
0
Amount chargeable (row 3)
1111
1216
1149
1405

1
99
S
Wingdings
18
0
0
Claim relief (row 3)
1116
1452
1144
1480

0
100
S
Arial
14
0
0
Country (row 4)
1155
88
1193
380

0
101
S
Wingdings
18
0
0
Unremittable (row 4)
1160
476
1188
504

0
102
S
Arial
14
0
0
Amount before tax (row 4)
1155
601
1193
790

1
103
S
Arial
14
0
0
UK tax (row 4)
1155
806
1193
995

1
104
S
Arial
14
0
0
Foreign tax (row 4)
1155
1011
1193
1200

1
105
S
Arial
14
0
0
Amount chargeable (row 4)
1155
1216
1193
1405

1
106
S
Wingdings
18
0
0
Claim relief (row 4)
1160
1452
1188
1480

0
107
S
Arial
14
0
0
Country (row 5)
1199
88
1237
380

0
108
S
Wingdings
18
0
0
Unremittable (row 5)
1204
476
1232
504

0
109
S
Arial
14
0
0
Amount before tax (row 5)
1199
601
1237
790

1
110
S
Arial
14
0
0
UK tax (row 5)
1199
806
1237
995

1
111
S
Arial
14
0
0
Foreign tax (row 5)
1199
1011
1237
1200

1
112
S
Arial
14
0
0
Amount chargeable (row 5)
1199
1216
1237
1405

1
113
S
Wingdings
18
0
0
Claim relief (row 5)
1204
1452
1232
1480

0
114
S
Arial
14
0
0
Country (row 6)
1243
88
1281
380

0
115
S
Wingdings
18
0
0
Unremittable (row 6)
1248
476
1276
504

0
116
S
Arial
14
0
0
Amount before tax (row 6)
1243
601
1281
790

1
117
S
Arial
14
0
0
UK tax (row 6)
1243
806
1281
995

1
118
S
Arial
14
0
0
Foreign tax (row 6)
1243
1011
1281
1200

1
119
S
Arial
14
0
0
Amount chargeable (row 6)
1243
1216
1281
1405

1
120
S
Wingdings
18
0
0
Claim relief (row 6)
1248
1452
1276
1480

0
121
S
Arial
14
0
0
Country (row 7)
1287
88
1325
380

0
122
S
Wingdings
18
0
0
Unremittable (row 7)
1292
476
1320
504

0
123
S
Arial
14
0
0
Amount before tax (row 7)
1287
601
1325
790

1
124
S
Arial
14
0
0
UK tax (row 7)
1287
806
1325
995

1
125
S
Arial
14
0
0
Foreign tax (row 7)
1287
1011
1325
1200

1
126
S
Arial
14
0
0
Amount chargeable (row 7)
1287
1216
1325
1405

1
127
S
Wingdings
18
0
0
Claim relief (row 7)
1292
1452
1320
1480

0
128
S
Arial
14
0
0
Country (row 8)
1331
88
1369
380

0
129
S
Wingdings
18
0
0
Unremittable (row 8)
1336
476
1364
504

0
130
S
Arial
14
0
0
Amount before tax (row 8)
1331
601
1369
790

1
131
S
Arial
14
0
0
UK tax (row 8)
1331
806
1369
995

1
132
S
Arial
14
0
0
Foreign tax (row 8)
1331
1011
1369
1200

1
133
S
Arial
14
0
0
Amount chargeable (row 8)
1331
1216
1369
1405

1
134
S
Wingdings
18
0
0
Claim relief (row 8)
1336
1452
1364
1480

0
135
S
Arial
14
0
0
Country (row 9)
1375
88
1413
380

0
136
S
Wingdings
18
0
0
Unremittable (row 9)
1380
476
1408
504

0
137
S
Arial
14
0
0
Amount before tax (row 9)
1375
601
1413
790

1
138
S
Arial
14
0
0
UK tax (row 9)
1375
806
1413
995

1
139
S
Arial
14
0
0
Foreign tax (row 9)
1375
1011
1413
1200

1
140
S
Arial
14
0
0
Amount chargeable (row 9)
1375
1216
1413
1405

1
141
S
Wingdings
18
0
0
Claim relief (row 9)
1380
1452
1408
1480

0
142
S
Arial
14
0
0
Country (row 10)
1419
88
1457
380

0
143
S
Wingdings
18
0
0
Unremittable (row 10)
1424
476
1452
504

0
144
S
Arial
14
0
0
Amount before tax (row 10)
1419
601
1457
790

1
145
S
Arial
14
0
0
UK tax (row 10)
1419
806
1457
995

1
146
S
Arial
14
0
0
Foreign tax (row 10)
1419
1011
1457
1200

1
147
S
Arial
14
0
0
Amount chargeable (row 10)
1419
1216
1457
1405

1
148
S
Wingdings
18
0
0
Claim relief (row 10)
1424
1452
1452
1480

0
149
S
Arial
14
0
0
Country (row 11)
1463
88
1501
380

0
150
S
Wingdings
18
0
0
Unremittable (row 11)
1468
476
1496
504

0
151
S
Arial
14
0
0
Amount before tax (row 11)
1463
601
1501
790

1
152
S
Arial
14
0
0
UK tax (row 11)
1463
806
1501
995

1
153
S
Arial
14
0
0
Foreign tax (row 11)
1463
1011
1501
1200

1
154
S
Arial
14
0
0
Amount chargeable (row 11)
1463
1216
1501
1405

1
155
S
Wingdings
18
0
0
Claim relief (row 11)
1468
1452
1496
1480

0
156
S
Arial
14
0
0
Country (row 12)
1507
88
1545
380

0
157
S
Wingdings
18
0
0
Unremittable (row 12)
1512
476
1540
504

0
158
S
Arial
14
0
0
Amount before tax (row 12)
1507
601
1545
790

1
159
S
Arial
14
0
0
UK tax (row 12)
1507
806
1545
995

1
160
S
Arial
14
0
0
Foreign tax (row 12)
1507
1011
1545
1200

1
161
S
Arial
14
0
0
Amount chargeable (row 12)
1507
1216
1545
1405

1
162
S
Wingdings
18
0
0
Claim relief (row 12)
1512
1452
1540
1480

0
163
S
Arial
14
0
0
Country (row 13)
1551
88
1589
380

0
164
S
Wingdings
18
0
0
Unremittable (row 13)
1556
476
1584
504

0
165
S
Arial
14
0
0
Amount before tax (row 13)
1551
601
1589
790

1
166
S
Arial
14
0
0
UK tax (row 13)
1551
806
1589
995

1
167
S
Arial
14
0
0
Foreign tax (row 13)
1551
1011
1589
1200

1
168
S
Arial
14
0
0
Amount chargeable (row 13)
1551
1216
1589
1405

1
169
S
Wingdings
18
0
0
Claim relief (row 13)
1556
1452
1584
1480

0
170
S
Arial
16
0
0
Total UK tax on dividends
1681
88
1723
414

1
171
S
Arial
16
0
0
Total amount chargeable on dividends
1681
454
1723
780

1
172
S
Arial
16
0
0
Your name
1681
820
1723
1512

0
173
S
Arial
16
0
0
Your tax reference
1783
88
1825
780

0
2
0
SA106-2.svg
148
0
S
Arial
14
0
0
Country (row 1)
293
88
331
380

0
1
S
Wingdings
18
0
0
Unremittable (row 1)
298
476
326
504

0
2
S
Arial
14
0
0
Amount before tax (row 1)
293
601
331
790

1
3
S
Arial
14
0
0
UK tax (row 1)
293
806
331
995

1
4
S
Arial
14
0
0
Foreign tax (row 1)
293
1011
331
1200

1
5
S
Arial
14
0
0
Amount chargeable (row 1)
293
1216
331
1405

1
6
S
Wingdings
18
0
0
Claim relief (row 1)
298
1452
326
1480

0
7
S
Arial
14
0
0
Country (row 2)
337
88
375
380

0
8
S
Wingdings
18
0
0
Unremittable (row 2)
342
476
370
504

0
9
S
Arial
14
0
0
Amount before tax (row 2)
337
601
375
790

1
10
S
Arial
14
0
0
UK tax (row 2)
337
806
375
995

1
11
S
Arial
14
0
0
Foreign tax (row 2)
337
1011
375
1200

1
12
S
Arial
14
0
0
Amount chargeable (row 2)
337
1216
375
1405

1
13
S
Wingdings
18
0
0
Claim relief (row 2)
342
1452
370
1480

0
14
S
Arial
14
0
0
Country (row 3)
381
88
419
380

0
15
S
Wingdings
18
0
0
Unremittable (row 3)
386
476
414
504

0
16
S
Arial
14
0
0
Amount before tax (row 3)
381
601
419
790

1
17
S
Arial
14
0
0
UK tax (row 3)
381
806
419
995

1
18
S
Arial
14
0
0
Foreign tax (row 3)
381
1011
419
1200

1
19
S
Arial
14
0
0
Amount chargeable (row 3)
381
1216
419
1405

1
20
S
Wingdings
18
0
0
Claim relief (row 3)
386
1452
414
1480

0
21
S
Arial
14
0
0
Country (row 4)
425
88
463
380

0
22
S
Wingdings
18
0
0
Unremittable (row 4)
430
476
458
504

0
23
S
Arial
14
0
0
Amount before tax (row 4)
425
601
463
790

1
24
S
Arial
14
0
0
UK tax (row 4)
425
806
463
995

1
25
S
Arial
14
0
0
Foreign tax (row 4)
425
1011
463
1200

1
26
S
Arial
14
0
0
Amount chargeable (row 4)
425
1216
463
1405

1
27
S
Wingdings
18
0
0
Claim relief (row 4)
430
1452
458
1480

0
28
S
Arial
14
0
0
Country (row 5)
469
88
507
380

0
29
S
Wingdings
18
0
0
Unremittable (row 5)
474
476
502
504

0
30
S
Arial
14
0
0
Amount before tax (row 5)
469
601
507
790

1
31
S
Arial
14
0
0
UK tax (row 5)
469
806
507
995

1
32
S
Arial
14
0
0
Foreign tax (row 5)
469
1011
507
1200

1
33
S
Arial
14
0
0
Amount chargeable (row 5)
469
1216
507
1405

1
34
S
Wingdings
18
0
0
Claim relief (row 5)
474
1452
502
1480

0
35
S
Arial
14
0
0
Pension from (country) (row 1)
599
88
637
380

0
36
S
Wingdings
18
0
0
Unremittable (row 1)
604
476
632
504

0
37
S
Arial
14
0
0
Amount before tax (row 1)
599
601
637
790

1
38
S
Arial
14
0
0
UK tax (row 1)
599
806
637
995

1
39
S
Arial
14
0
0
Foreign tax (row 1)
599
1011
637
1200

1
40
S
Arial
14
0
0
Amount chargeable (row 1)
599
1216
637
1405

1
41
S
Wingdings
18
0
0
Claim relief (row 1)
604
1452
632
1480

0
42
S
Arial
14
0
0
Pension from (country) (row 2)
643
88
681
380

0
43
S
Wingdings
18
0
0
Unremittable (row 2)
648
476
676
504

0
44
S
Arial
14
0
0
Amount before tax (row 2)
643
601
681
790

1
45
S
Arial
14
0
0
UK tax (row 2)
643
806
681
995

1
46
S
Arial
14
0
0
Foreign tax (row 2)
643
1011
681
1200

1
47
S
Arial
14
0
0
Amount chargeable (row 2)
643
1216
681
1405

1
48
S
Wingdings
18
0
0
Claim relief (row 2)
648
1452
676
1480

0
49
S
Arial
14
0
0
Pension from (country) (row 3)
687
88
725
380

0
50
S
Wingdings
18
0
0
Unremittable (row 3)
692
476
720
504

0
51
S
Arial
14
0
0
Amount before tax (row 3)
687
601
725
790

1
52
S
Arial
14
0
0
UK tax (row 3)
687
806
725
995

1
53
S
Arial
14
0
0
Foreign tax (row 3)
687
1011
725
1200

1
54
S
Arial
14
0
0
Amount chargeable (row 3)
687
1216
725
1405

1
55
S
Wingdings
18
0
0
Claim relief (row 3)
692
1452
720
1480

0
56
S
Arial
14
0
0
Social security benefit from (country) (row 1)
817
88
855
380

0
57
S
Wingdings
18
0
0
Unremittable (row 1)
822
476
850
504

0
58
S
Arial
14
0
0
Amount before tax (row 1)
817
601
855
790

1
59
S
Arial
14
0
0
UK tax (row 1)
817
806
855
995

1
60
S
Arial
14
0
0
Foreign tax (row 1)
817
1011
855
1200

1
61
S
Arial
14
0
0
Amount chargeable (row 1)
817
1216
855
1405

1
62
S
Wingdings
18
0
0
Claim relief (row 1)
822
1452
850
1480

0
63
S
Arial
14
0
0
Social security benefit from (country) (row 2)
861
88
899
380

0
64
S
Wingdings
18
0
0
Unremittable (row 2)
866
476
894
504

0
65
S
Arial
14
0
0
Amount before tax (row 2)
861
601
899
790

1
66
S
Arial
14
0
0
UK tax (row 2)
861
806
899
995

1
67
S
Arial
14
0
0
Foreign tax (row 2)
861
1011
899
1200

1
68
S
Arial
14
0
0
Amount chargeable (row 2)
861
1216
899
1405

1
69
S
Wingdings
18
0
0
Claim relief (row 2)
866
1452
894
1480

0
70
S
Arial
14
0
0
Social security benefit from (country) (row 3)
905
88
943
380

0
71
S
Wingdings
18
0
0
Unremittable (row 3)
910
476
938
504

0
72
S
Arial
14
0
0
Amount before tax (row 3)
905
601
943
790

1
73
S
Arial
14
0
0
UK tax (row 3)
905
806
943
995

1
74
S
Arial
14
0
0
Foreign tax (row 3)
905
1011
943
1200

1
75
S
Arial
14
0
0
Amount chargeable (row 3)
905
1216
943
1405

1
76
S
Wingdings
18
0
0
Claim relief (row 3)
910
1452
938
1480

0
77
S
Arial
14
0
0
Country (row 1)
1069
88
1107
360

0
78
S
Arial
14
0
0
Reference (row 1)
1069
376
1107
648

0
79
S
Arial
14
0
0
Taxable profits (row 1)
1069
664
1107
840

1
80
S
Arial
14
0
0
UK tax (row 1)
1069
856
1107
1032

1
81
S
Arial
14
0
0
Foreign tax (row 1)
1069
1048
1107
1224

1
82
S
Arial
14
0
0
Amount chargeable (row 1)
1069
1240
1107
1416

1
83
S
Wingdings
18
0
0
Claim relief (row 1)
1074
1458
1102
1486

0
84
S
Arial
14
0
0
Country (row 1)
1233
88
1271
360

0
85
S
Wingdings
18
0
0
Unremittable (row 1)
1238
450
1266
478

0
86
S
Arial
14
0
0
Chargeable premiums (row 1)
1233
568
1271
744

1
87
S
Arial
14
0
0
UK tax (row 1)
1233
760
1271
936

1
88
S
Arial
14
0
0
Foreign tax (row 1)
1233
952
1271
1128

1
89
S
Arial
14
0
0
Amount chargeable (row 1)
1233
1144
1271
1320

1
90
S
Arial
14
0
0
Relief (row 1)
1233
1336
1271
1512

1
91
S
Arial
14
0
0
Trust other income from (country) (row 1)
1363
88
1401
432

0
92
S
Arial
14
0
0
Amount before tax (row 1)
1363
448
1401
672

1
93
S
Arial
14
0
0
UK tax (row 1)
1363
688
1401
912

1
94
S
Arial
14
0
0
Foreign tax (row 1)
1363
928
1401
1152

1
95
S
Arial
14
0
0
Amount chargeable (row 1)
1363
1168
1401
1392

1
96
S
Wingdings
18
0
0
Claim relief (row 1)
1368
1446
1396
1474

0
97
S
Arial
14
0
0
Trust other income from (country) (row 2)
1407
88
1445
432

0
98
S
Arial
14
0
0
Amount before tax (row 2)
1407
448
1445
672

1
99
S
Arial
14
0
0
UK tax (row 2)
1407
688
1445
912

1
100
S
Arial
14
0
0
Foreign tax (row 2)
1407
928
1445
1152

1
101
S
Arial
14
0
0
Amount chargeable (row 2)
1407
1168
1445
1392

1
102
S
Wingdings
18
0
0
Claim relief (row 2)
1412
1446
1440
1474

0
103
S
Arial
14
0
0
Trust other income from (country) (row 3)
1451
88
1489
432

0
104
S
Arial
14
0
0
Amount before tax (row 3)
1451
448
1489
672

1
105
S
Arial
14
0
0
UK tax (row 3)
1451
688
1489
912

1
106
S
Arial
14
0
0
Foreign tax (row 3)
1451
928
1489
1152

1
107
S
Arial
14
0
0
Amount chargeable (row 3)
1451
1168
1489
1392

1
108
S
Wingdings
18
0
0
Claim relief (row 3)
1456
1446
1484
1474

0
109
S
Arial
14
0
0
Trust other income from (country) (row 4)
1495
88
1533
432

0
110
S
Arial
14
0
0
Amount before tax (row 4)
1495
448
1533
672

1
111
S
Arial
14
0
0
UK tax (row 4)
1495
688
1533
912

1
112
S
Arial
14
0
0
Foreign tax (row 4)
1495
928
1533
1152

1
113
S
Arial
14
0
0
Amount chargeable (row 4)
1495
1168
1533
1392

1
114
S
Wingdings
18
0
0
Claim relief (row 4)
1500
1446
1528
1474

0
115
S
Arial
16
0
0
Total UK tax on pensions and other income
1625
88
1667
414

1
116
S
Arial
16
0
0
Total amount chargeable on pensions and other income
1625
454
1667
780

1
117
S
Arial
14
0
0
Trust dividends from (country) (row 1)
1751
88
1789
432

0
118
S
Arial
14
0
0
Amount before tax (row 1)
1751
448
1789
672

1
119
S
Arial
14
0
0
UK tax (row 1)
1751
688
1789
912

1
120
S
Arial
14
0
0
Foreign tax (row 1)
1751
928
1789
1152

1
121
S
Arial
14
0
0
Amount chargeable (row 1)
1751
1168
1789
1392

1
122
S
Wingdings
18
0
0
Claim relief (row 1)
1756
1446
1784
1474

0
123
S
Arial
14
0
0
Trust dividends from (country) (row 2)
1795
88
1833
432

0
124
S
Arial
14
0
0
Amount before tax (row 2)
1795
448
1833
672

1
125
S
Arial
14
0
0
UK tax (row 2)
1795
688
1833
912

1
126
S
Arial
14
0
0
Foreign tax (row 2)
1795
928
1833
1152

1
127
S
Arial
14
0
0
Amount chargeable (row 2)
1795
1168
1833
1392

1
128
S
Wingdings
18
0
0
Claim relief (row 2)
1800
1446
1828
1474

0
129
S
Arial
14
0
0
Trust dividends from (country) (row 3)
1839
88
1877
432

0
130
S
Arial
14
0
0
Amount before tax (row 3)
1839
448
1877
672

1
131
S
Arial
14
0
0
UK tax (row 3)
1839
688
1877
912

1
132
S
Arial
14
0
0
Foreign tax (row 3)
1839
928
1877
1152

1
133
S
Arial
14
0
0
Amount chargeable (row 3)
1839
1168
1877
1392

1
134
S
Wingdings
18
0
0
Claim relief (row 3)
1844
1446
1872
1474

0
135
S
Arial
14
0
0
Trust dividends from (country) (row 4)
1883
88
1921
432

0
136
S
Arial
14
0
0
Amount before tax (row 4)
1883
448
1921
672

1
137
S
Arial
14
0
0
UK tax (row 4)
1883
688
1921
912

1
138
S
Arial
14
0
0
Foreign tax (row 4)
1883
928
1921
1152

1
139
S
Arial
14
0
0
Amount chargeable (row 4)
1883
1168
1921
1392

1
140
S
Wingdings
18
0
0
Claim relief (row 4)
1888
1446
1916
1474

0
141
S
Arial
16
0
0
Total UK tax on trust dividends
2013
88
2055
414

1
142
S
Arial
16
0
0
Total chargeable on trust dividends
2013
454
2055
780

1
143
S
Arial
16
0
0
Offshore funds and trusts income
2013
820
2055
1146

1
144
S
Wingdings
18
0
0
Income or benefits omitted
2018
1182
2050
1214

0
145
S
Arial
16
0
0
Life policies: years
2127
88
2169
414

1
146
S
Arial
16
0
0
Life policies: notional tax
2127
454
2169
780

1
147
S
Arial
16
0
0
Life policies: gains
2127
820
2169
1146

1
3
0
SA106-3.svg
73
0
S
Arial
14
0
0
Page and box (row 1)
271
88
309
360

0
1
S
Arial
14
0
0
Country (row 1)
271
376
309
792

0
2
S
Arial
14
0
0
Foreign tax (row 1)
271
808
309
1080

1
3
S
Arial
14
0
0
Amount chargeable (row 1)
271
1096
309
1368

1
4
S
Wingdings
18
0
0
Claim relief (row 1)
276
1434
304
1462

0
5
S
Arial
14
0
0
Page and box (row 2)
315
88
353
360

0
6
S
Arial
14
0
0
Country (row 2)
315
376
353
792

0
7
S
Arial
14
0
0
Foreign tax (row 2)
315
808
353
1080

1
8
S
Arial
14
0
0
Amount chargeable (row 2)
315
1096
353
1368

1
9
S
Wingdings
18
0
0
Claim relief (row 2)
320
1434
348
1462

0
10
S
Arial
14
0
0
Page and box (row 3)
359
88
397
360

0
11
S
Arial
14
0
0
Country (row 3)
359
376
397
792

0
12
S
Arial
14
0
0
Foreign tax (row 3)
359
808
397
1080

1
13
S
Arial
14
0
0
Amount chargeable (row 3)
359
1096
397
1368

1
14
S
Wingdings
18
0
0
Claim relief (row 3)
364
1434
392
1462

0
15
S
Arial
14
0
0
Page and box (row 4)
403
88
441
360

0
16
S
Arial
14
0
0
Country (row 4)
403
376
441
792

0
17
S
Arial
14
0
0
Foreign tax (row 4)
403
808
441
1080

1
18
S
Arial
14
0
0
Amount chargeable (row 4)
403
1096
441
1368

1
19
S
Wingdings
18
0
0
Claim relief (row 4)
408
1434
436
1462

0
20
S
Arial
14
0
0
Page and box (row 5)
447
88
485
360

0
21
S
Arial
14
0
0
Country (row 5)
447
376
485
792

0
22
S
Arial
14
0
0
Foreign tax (row 5)
447
808
485
1080

1
23
S
Arial
14
0
0
Amount chargeable (row 5)
447
1096
485
1368

1
24
S
Wingdings
18
0
0
Claim relief (row 5)
452
1434
480
1462

0
25
S
Arial
14
0
0
Page and box (row 6)
491
88
529
360

0
26
S
Arial
14
0
0
Country (row 6)
491
376
529
792

0
27
S
Arial
14
0
0
Foreign tax (row 6)
491
808
529
1080

1
28
S
Arial
14
0
0
Amount chargeable (row 6)
491
1096
529
1368

1
29
S
Wingdings
18
0
0
Claim relief (row 6)
496
1434
524
1462

0
30
S
Arial
14
0
0
Page and box (row 7)
535
88
573
360

0
31
S
Arial
14
0
0
Country (row 7)
535
376
573
792

0
32
S
Arial
14
0
0
Foreign tax (row 7)
535
808
573
1080

1
33
S
Arial
14
0
0
Amount chargeable (row 7)
535
1096
573
1368

1
34
S
Wingdings
18
0
0
Claim relief (row 7)
540
1434
568
1462

0
35
S
Arial
16
0
0
Tax credit relief on income
641
88
683
414

1
36
S
Arial
14
0
0
Gain under UK rules (row 1)
801
88
839
333

1
37
S
Arial
14
0
0
Period (UK rules) (row 1)
801
349
839
594

0
38
S
Arial
14
0
0
Gain under foreign rules (row 1)
801
610
839
855

1
39
S
Arial
14
0
0
Period (foreign rules) (row 1)
801
871
839
1116

0
40
S
Arial
14
0
0
Foreign tax (row 1)
801
1132
839
1377

1
41
S
Wingdings
18
0
0
Claim relief (row 1)
806
1438
834
1466

0
42
S
Arial
14
0
0
Gain under UK rules (row 2)
845
88
883
333

1
43
S
Arial
14
0
0
Period (UK rules) (row 2)
845
349
883
594

0
44
S
Arial
14
0
0
Gain under foreign rules (row 2)
845
610
883
855

1
45
S
Arial
14
0
0
Period (foreign rules) (row 2)
845
871
883
1116

0
46
S
Arial
14
0
0
Foreign tax (row 2)
845
1132
883
1377

1
47
S
Wingdings
18
0
0
Claim relief (row 2)
850
1438
878
1466

0
48
S
Arial
14
0
0
Gain under UK rules (row 3)
889
88
927
333

1
49
S
Arial
14
0
0
Period (UK rules) (row 3)
889
349
927
594

0
50
S
Arial
14
0
0
Gain under foreign rules (row 3)
889
610
927
855

1
51
S
Arial
14
0
0
Period (foreign rules) (row 3)
889
871
927
1116

0
52
S
Arial
14
0
0
Foreign tax (row 3)
889
1132
927
1377

1
53
S
Wingdings
18
0
0
Claim relief (row 3)
894
1438
922
1466

0
54
S
Arial
14
0
0
Gain under UK rules (row 4)
933
88
971
333

1
55
S
Arial
14
0
0
Period (UK rules) (row 4)
933
349
971
594

0
56
S
Arial
14
0
0
Gain under foreign rules (row 4)
933
610
971
855

1
57
S
Arial
14
0
0
Period (foreign rules) (row 4)
933
871
971
1116

0
58
S
Arial
14
0
0
Foreign tax (row 4)
933
1132
971
1377

1
59
S
Wingdings
18
0
0
Claim relief (row 4)
938
1438
966
1466

0
60
S
Arial
14
0
0
Gain under UK rules (row 5)
977
88
1015
333

1
61
S
Arial
14
0
0
Period (UK rules) (row 5)
977
349
1015
594

0
62
S
Arial
14
0
0
Gain under foreign rules (row 5)
977
610
1015
855

1
63
S
Arial
14
0
0
Period (foreign rules) (row 5)
977
871
1015
1116

0
64
S
Arial
14
0
0
Foreign tax (row 5)
977
1132
1015
1377

1
65
S
Wingdings
18
0
0
Claim relief (row 5)
982
1438
1010
1466

0
66
S
Arial
14
0
0
Gain under UK rules (row 6)
1021
88
1059
333

1
67
S
Arial
14
0
0
Period (UK rules) (row 6)
1021
349
1059
594

0
68
S
Arial
14
0
0
Gain under foreign rules (row 6)
1021
610
1059
855

1
69
S
Arial
14
0
0
Period (foreign rules) (row 6)
1021
871
1059
1116

0
70
S
Arial
14
0
0
Foreign tax (row 6)
1021
1132
1059
1377

1
71
S
Wingdings
18
0
0
Claim relief (row 6)
1026
1438
1054
1466

0
72
S
Arial
16
0
0
Tax credit relief on gains
1127
88
1169
414

1
4
0
SA106-4.svg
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
Property reference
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
Total rents and other receipts
407
820
449
1146

1
3
S
Wingdings
18
0
0
Tick if this is more than one property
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
Tick if the income is unremittable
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
Costs of services provided
701
88
743
414

1
10
S
Arial
16
0
0
Other expenses
701
454
743
780

1
11
S
Arial
16
0
0
Total expenses
701
820
743
1146

1
12
S
Arial
16
0
0
Net profit
701
1186
743
1512

1
13
S
Arial
16
0
0
Private use
803
88
845
414

1
14
S
Arial
16
0
0
Balancing charges
803
454
845
780

1
15
S
Arial
16
0
0
Total additions
803
820
845
1146

1
16
S
Arial
16
0
0
Capital allowances
803
1186
845
1512

1
17
S
Arial
16
0
0
10% wear and tear
905
88
947
414

1
18
S
Arial
16
0
0
Total deductions
905
454
947
780

1
19
S
Arial
16
0
0
Adjusted profit
905
820
947
1146

1
20
S
Arial
16
0
0
Adjusted loss
905
1186
947
1512

1
5
0
SA106-5.svg
36
0
S
Arial
16
0
0
Taxable profit or allowable loss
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
Loss brought forward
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
Taxable profits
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
Loss to carry forward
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
Foreign tax
361
88
403
414

1
5
S
Arial
14
0
0
Country (row 1)
499
88
537
648

0
6
S
Arial
14
0
0
Taxable profit or loss (row 1)
499
664
537
936

1
7
S
Arial
14
0
0
Foreign tax (row 1)
499
952
537
1224

1
8
S
Arial
14
0
0
Amount chargeable (row 1)
499
1240
537
1512

1
9
S
Arial
14
0
0
Country (row 2)
543
88
581
648

0
10
S
Arial
14
0
0
Taxable profit or loss (row 2)
543
664
581
936

1
11
S
Arial
14
0
0
Foreign tax (row 2)
543
952
581
1224

1
12
S
Arial
14
0
0
Amount chargeable (row 2)
543
1240
581
1512

1
13
S
Arial
14
0
0
Country (row 3)
587
88
625
648

0
14
S
Arial
14
0
0
Taxable profit or loss (row 3)
587
664
625
936

1
15
S
Arial
14
0
0
Foreign tax (row 3)
587
952
625
1224

1
16
S
Arial
14
0
0
Amount chargeable (row 3)
587
1240
625
1512

1
17
S
Arial
14
0
0
Country (row 4)
631
88
669
648

0
18
S
Arial
14
0
0
Taxable profit or loss (row 4)
631
664
669
936

1
19
S
Arial
14
0
0
Foreign tax (row 4)
631
952
669
1224

1
20
S
Arial
14
0
0
Amount chargeable (row 4)
631
1240
669
1512

1
21
S
Arial
14
0
0
Country (row 5)
675
88
713
648

0
22
S
Arial
14
0
0
Taxable profit or loss (row 5)
675
664
713
936

1
23
S
Arial
14
0
0
Foreign tax (row 5)
675
952
713
1224

1
24
S
Arial
14
0
0
Amount chargeable (row 5)
675
1240
713
1512

1
25
S
Arial
14
0
0
Country (row 6)
719
88
757
648

0
26
S
Arial
14
0
0
Taxable profit or loss (row 6)
719
664
757
936

1
27
S
Arial
14
0
0
Foreign tax (row 6)
719
952
757
1224

1
28
S
Arial
14
0
0
Amount chargeable (row 6)
719
1240
757
1512

1
29
S
Arial
16
0
0
Total taxable profits
825
88
867
414

1
30
S
Arial
16
0
0
Losses brought forward
825
454
867
780

1
31
S
Arial
16
0
0
Total taxable profit or loss
825
820
867
1146

1
32
S
Arial
16
0
0
Total foreign tax
825
1186
867
1512

1
33
S
Arial
16
0
0
Total amount chargeable
927
88
969
414

1
34
S
Arial
16
0
0
Total loss to carry forward
927
454
969
780

1
35
m
Arial
14
0
0
Additional information
1029
88
1401
1512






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
SA108
Capital gains
Tax year 6 April 2000 to 5 April 2001
8
1
0
SA108-1.svg
57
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
780

0
1
S
Arial
16
0
0
Your tax reference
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
Description (row 1)
373
88
427
432

0
3
S
Wingdings
18
0
0
Estimated (row 1)
386
486
414
514

0
4
S
Arial
14
0
0
Date of disposal (row 1)
373
568
427
792

0
5
S
Arial
14
0
0
Disposal proceeds (row 1)
373
808
427
1032

1
6
S
Arial
14
0
0
Gain or loss (row 1)
373
1048
427
1272

1
7
m
Arial
12
0
0
Information (row 1)
373
1288
427
1512






0
8
S
Arial
14
0
0
Description (row 2)
433
88
487
432

0
9
S
Wingdings
18
0
0
Estimated (row 2)
446
486
474
514

0
10
S
Arial
14
0
0
Date of disposal (row 2)
433
568
487
792

0
11
S
Arial
14
0
0
Disposal proceeds (row 2)
433
808
487
1032

1
12
S
Arial
14
0
0
Gain or loss (row 2)
433
1048
487
1272

1
13
m
Arial
12
0
0
Information (row 2)
433
1288
487
1512






0
14
S
Arial
14
0
0
Description (row 3)
493
88
547
432

0
15
S
Wingdings
18
0
0
Estimated (row 3)
506
486
534
514

0
16
S
Arial
14
0
0
Date of disposal (row 3)
493
568
547
792

0
17
S
Arial
14
0
0
Disposal proceeds (row 3)
493
808
547
1032

1
18
S
Arial
14
0
0
Gain or loss (row 3)
493
1048
547
1272

1
19
m
Arial
12
0
0
Information (row 3)
493
1288
547
1512






0
20
S
Arial
14
0
0
Description (row 4)
553
88
607
432

0
21
S
Wingdings
18
0
0
Estimated (row 4)
566
486
594
514

0
22
S
Arial
14
0
0
Date of disposal (row 4)
553
568
607
792

0
23
S
Arial
14
0
0
Disposal proceeds (row 4)
553
808
607
1032

1
24
S
Arial
14
0
0
Gain or loss (row 4)
553
1048
607
1272

1
25
m
Arial
12
0
0
Information (row 4)
553
1288
607
1512






0
26
S
Arial
14
0
0
Description (row 5)
613
88
667
432

0
27
S
Wingdings
18
0
0
Estimated (row 5)
626
486
654
514

0
28
S
Arial
14
0
0
Date of disposal (row 5)
613
568
667
792

0
29
S
Arial
14
0
0
Disposal proceeds (row 5)
613
808
667
1032

1
30
S
Arial
14
0
0
Gain or loss (row 5)
613
1048
667
1272

1
31
m
Arial
12
0
0
Information (row 5)
613
1288
667
1512






0
32
S
Arial
14
0
0
Description (row 6)
673
88
727
432

0
33
S
Wingdings
18
0
0
Estimated (row 6)
686
486
714
514

0
34
S
Arial
14
0
0
Date of disposal (row 6)
673
568
727
792

0
35
S
Arial
14
0
0
Disposal proceeds (row 6)
673
808
727
1032

1
36
S
Arial
14
0
0
Gain or loss (row 6)
673
1048
727
1272

1
37
m
Arial
12
0
0
Information (row 6)
673
1288
727
1512






0
38
S
Arial
14
0
0
Description (row 7)
733
88
787
432

0
39
S
Wingdings
18
0
0
Estimated (row 7)
746
486
774
514

0
40
S
Arial
14
0
0
Date of disposal (row 7)
733
568
787
792

0
41
S
Arial
14
0
0
Disposal proceeds (row 7)
733
808
787
1032

1
42
S
Arial
14
0
0
Gain or loss (row 7)
733
1048
787
1272

1
43
m
Arial
12
0
0
Information (row 7)
733
1288
787
1512






0
44
S
Arial
14
0
0
Description (row 8)
793
88
847
432

0
45
S
Wingdings
18
0
0
Estimated (row 8)
806
486
834
514

0
46
S
Arial
14
0
0
Date of disposal (row 8)
793
568
847
792

0
47
S
Arial
14
0
0
Disposal proceeds (row 8)
793
808
847
1032

1
48
S
Arial
14
0
0
Gain or loss (row 8)
793
1048
847
1272

1
49
m
Arial
12
0
0
Information (row 8)
793
1288
847
1512






0
50
S
Arial
16
0
0
Total gains
915
88
957
414

1
51
S
Arial
16
0
0
Total losses
915
454
957
780

1
52
S
Arial
16
0
0
Net gains
915
820
957
1146

1
53
S
Arial
16
0
0
Income losses set off
915
1186
957
1512

1
54
S
Arial
16
0
0
Gains after income losses
1017
88
1059
414

1
55
S
Arial
16
0
0
Losses brought forward
1017
454
1059
780

1
56
S
Arial
16
0
0
Taxable gains
1017
820
1059
1146

1
2
0
SA108-2.svg
98
0
S
Arial
14
0
0
Description (row 1)
337
88
375
515

0
1
S
Arial
14
0
0
Kind (row 1)
337
531
375
625

0
2
S
Wingdings
18
0
0
Estimated (row 1)
342
674
370
702

0
3
S
Wingdings
18
0
0
Held at 31 March 1982 (row 1)
342
784
370
812

0
4
S
Arial
14
0
0
Date of acquisition (row 1)
337
861
375
1066

0
5
S
Arial
14
0
0
Date of disposal (row 1)
337
1082
375
1287

0
6
S
Arial
14
0
0
Disposal proceeds (row 1)
337
1303
375
1512

1
7
S
Arial
14
0
0
Description (row 2)
381
88
419
515

0
8
S
Arial
14
0
0
Kind (row 2)
381
531
419
625

0
9
S
Wingdings
18
0
0
Estimated (row 2)
386
674
414
702

0
10
S
Wingdings
18
0
0
Held at 31 March 1982 (row 2)
386
784
414
812

0
11
S
Arial
14
0
0
Date of acquisition (row 2)
381
861
419
1066

0
12
S
Arial
14
0
0
Date of disposal (row 2)
381
1082
419
1287

0
13
S
Arial
14
0
0
Disposal proceeds (row 2)
381
1303
419
1512

1
14
S
Arial
14
0
0
Description (row 3)
425
88
463
515

0
15
S
Arial
14
0
0
Kind (row 3)
425
531
463
625

0
16
S
Wingdings
18
0
0
Estimated (row 3)
430
674
458
702

0
17
S
Wingdings
18
0
0
Held at 31 March 1982 (row 3)
430
784
458
812

0
18
S
Arial
14
0
0
Date of acquisition (row 3)
425
861
463
1066

0
19
S
Arial
14
0
0
Date of disposal (row 3)
425
1082
463
1287

0
20
S
Arial
14
0
0
Disposal proceeds (row 3)
425
1303
463
1512

1
21
S
Arial
14
0
0
Description (row 4)
469
88
507
515

0
22
S
Arial
14
0
0
Kind (row 4)
469
531
507
625

0
23
S
Wingdings
18
0
0
Estimated (row 4)
474
674
502
702

0
24
S
Wingdings
18
0
0
Held at 31 March 1982 (row 4)
474
784
502
812

0
25
S
Arial
14
0
0
Date of acquisition (row 4)
469
861
507
1066

0
26
S
Arial
14
0
0
Date of disposal (row 4)
469
1082
507
1287

0
27
S
Arial
14
0
0
Disposal proceeds (row 4)
469
1303
507
1512

1
28
S
Arial
14
0
0
Description (row 5)
513
88
551
515

0
29
S
Arial
14
0
0
Kind (row 5)
513
531
551
625

0
30
S
Wingdings
18
0
0
Estimated (row 5)
518
674
546
702

0
31
S
Wingdings
18
0
0
Held at 31 March 1982 (row 5)
518
784
546
812

0
32
S
Arial
14
0
0
Date of acquisition (row 5)
513
861
551
1066

0
33
S
Arial
14
0
0
Date of disposal (row 5)
513
1082
551
1287

0
34
S
Arial
14
0
0
Disposal proceeds (row 5)
513
1303
551
1512

1
35
S
Arial
14
0
0
Description (row 6)
557
88
595
515

0
36
S
Arial
14
0
0
Kind (row 6)
557
531
595
625

0
37
S
Wingdings
18
0
0
Estimated (row 6)
562
674
590
702

0
38
S
Wingdings
18
0
0
Held at 31 March 1982 (row 6)
562
784
590
812

0
39
S
Arial
14
0
0
Date of acquisition (row 6)
557
861
595
1066

0
40
S
Arial
14
0
0
Date of disposal (row 6)
557
1082
595
1287

0
41
S
Arial
14
0
0
Disposal proceeds (row 6)
557
1303
595
1512

1
42
S
Arial
14
0
0
Description (row 7)
601
88
639
515

0
43
S
Arial
14
0
0
Kind (row 7)
601
531
639
625

0
44
S
Wingdings
18
0
0
Estimated (row 7)
606
674
634
702

0
45
S
Wingdings
18
0
0
Held at 31 March 1982 (row 7)
606
784
634
812

0
46
S
Arial
14
0
0
Date of acquisition (row 7)
601
861
639
1066

0
47
S
Arial
14
0
0
Date of disposal (row 7)
601
1082
639
1287

0
48
S
Arial
14
0
0
Disposal proceeds (row 7)
601
1303
639
1512

1
49
S
Arial
14
0
0
Description (row 8)
645
88
683
515

0
50
S
Arial
14
0
0
Kind (row 8)
645
531
683
625

0
51
S
Wingdings
18
0
0
Estimated (row 8)
650
674
678
702

0
52
S
Wingdings
18
0
0
Held at 31 March 1982 (row 8)
650
784
678
812

0
53
S
Arial
14
0
0
Date of acquisition (row 8)
645
861
683
1066

0
54
S
Arial
14
0
0
Date of disposal (row 8)
645
1082
683
1287

0
55
S
Arial
14
0
0
Disposal proceeds (row 8)
645
1303
683
1512

1
56
S
Arial
14
0
0
Description (row 1)
853
88
891
515

0
57
S
Arial
14
0
0
Kind (row 1)
853
531
891
625

0
58
S
Wingdings
18
0
0
Estimated (row 1)
858
674
886
702

0
59
S
Wingdings
18
0
0
Held at 31 March 1982 (row 1)
858
784
886
812

0
60
S
Arial
14
0
0
Date of acquisition (row 1)
853
861
891
1066

0
61
S
Arial
14
0
0
Date of disposal (row 1)
853
1082
891
1287

0
62
S
Arial
14
0
0
Disposal proceeds (row 1)
853
1303
891
1512

1
63
S
Arial
14
0
0
Description (row 2)
897
88
935
515

0
64
S
Arial
14
0
0
Kind (row 2)
897
531
935
625

0
65
S
Wingdings
18
0
0
Estimated (row 2)
902
674
930
702

0
66
S
Wingdings
18
0
0
Held at 31 March 1982 (row 2)
902
784
930
812

0
67
S
Arial
14
0
0
Date of acquisition (row 2)
897
861
935
1066

0
68
S
Arial
14
0
0
Date of disposal (row 2)
897
1082
935
1287

0
69
S
Arial
14
0
0
Disposal proceeds (row 2)
897
1303
935
1512

1
70
S
Arial
14
0
0
Description (row 1)
1105
88
1143
515

0
71
S
Arial
14
0
0
Kind (row 1)
1105
531
1143
625

0
72
S
Wingdings
18
0
0
Estimated (row 1)
1110
674
1138
702

0
73
S
Wingdings
18
0
0
Held at 31 March 1982 (row 1)
1110
784
1138
812

0
74
S
Arial
14
0
0
Date of acquisition (row 1)
1105
861
1143
1066

0
75
S
Arial
14
0
0
Date of disposal (row 1)
1105
1082
1143
1287

0
76
S
Arial
14
0
0
Disposal proceeds (row 1)
1105
1303
1143
1512

1
77
S
Arial
14
0
0
Description (row 2)
1149
88
1187
515

0
78
S
Arial
14
0
0
Kind (row 2)
1149
531
1187
625

0
79
S
Wingdings
18
0
0
Estimated (row 2)
1154
674
1182
702

0
80
S
Wingdings
18
0
0
Held at 31 March 1982 (row 2)
1154
784
1182
812

0
81
S
Arial
14
0
0
Date of acquisition (row 2)
1149
861
1187
1066

0
82
S
Arial
14
0
0
Date of disposal (row 2)
1149
1082
1187
1287

0
83
S
Arial
14
0
0
Disposal proceeds (row 2)
1149
1303
1187
1512

1
84
S
Arial
14
0
0
Description (row 3)
1193
88
1231
515

0
85
S
Arial
14
0
0
Kind (row 3)
1193
531
1231
625

0
86
S
Wingdings
18
0
0
Estimated (row 3)
1198
674
1226
702

0
87
S
Wingdings
18
0
0
Held at 31 March 1982 (row 3)
1198
784
1226
812

0
88
S
Arial
14
0
0
Date of acquisition (row 3)
1193
861
1231
1066

0
89
S
Arial
14
0
0
Date of disposal (row 3)
1193
1082
1231
1287

0
90
S
Arial
14
0
0
Disposal proceeds (row 3)
1193
1303
1231
1512

1
91
S
Arial
14
0
0
Description (row 4)
1237
88
1275
515

0
92
S
Arial
14
0
0
Kind (row 4)
1237
531
1275
625

0
93
S
Wingdings
18
0
0
Estimated (row 4)
1242
674
1270
702

0
94
S
Wingdings
18
0
0
Held at 31 March 1982 (row 4)
1242
784
1270
812

0
95
S
Arial
14
0
0
Date of acquisition (row 4)
1237
861
1275
1066

0
96
S
Arial
14
0
0
Date of disposal (row 4)
1237
1082
1275
1287

0
97
S
Arial
14
0
0
Disposal proceeds (row 4)
1237
1303
1275
1512

1
3
0
SA108-3.svg
123
0
m
Arial
12
0
0
Reliefs claimed (row 1)
315
88
369
252






0
1
S
Arial
14
0
0
Chargeable gain (row 1)
315
268
369
432

1
2
S
Arial
14
0
0
Bus (row 1)
315
448
369
522

0
3
S
Arial
14
0
0
Taper % (row 1)
315
538
369
612

1
4
S
Arial
14
0
0
Losses of the year (row 1)
315
628
369
792

1
5
S
Arial
14
0
0
Income losses (row 1)
315
808
369
972

1
6
S
Arial
14
0
0
Losses brought forward (row 1)
315
988
369
1152

1
7
S
Arial
14
0
0
Gain after losses (row 1)
315
1168
369
1332

1
8
S
Arial
14
0
0
Tapered gain (row 1)
315
1348
369
1512

1
9
m
Arial
12
0
0
Reliefs claimed (row 2)
375
88
429
252






0
10
S
Arial
14
0
0
Chargeable gain (row 2)
375
268
429
432

1
11
S
Arial
14
0
0
Bus (row 2)
375
448
429
522

0
12
S
Arial
14
0
0
Taper % (row 2)
375
538
429
612

1
13
S
Arial
14
0
0
Losses of the year (row 2)
375
628
429
792

1
14
S
Arial
14
0
0
Income losses (row 2)
375
808
429
972

1
15
S
Arial
14
0
0
Losses brought forward (row 2)
375
988
429
1152

1
16
S
Arial
14
0
0
Gain after losses (row 2)
375
1168
429
1332

1
17
S
Arial
14
0
0
Tapered gain (row 2)
375
1348
429
1512

1
18
m
Arial
12
0
0
Reliefs claimed (row 3)
435
88
489
252






0
19
S
Arial
14
0
0
Chargeable gain (row 3)
435
268
489
432

1
20
S
Arial
14
0
0
Bus (row 3)
435
448
489
522

0
21
S
Arial
14
0
0
Taper % (row 3)
435
538
489
612

1
22
S
Arial
14
0
0
Losses of the year (row 3)
435
628
489
792

1
23
S
Arial
14
0
0
Income losses (row 3)
435
808
489
972

1
24
S
Arial
14
0
0
Losses brought forward (row 3)
435
988
489
1152

1
25
S
Arial
14
0
0
Gain after losses (row 3)
435
1168
489
1332

1
26
S
Arial
14
0
0
Tapered gain (row 3)
435
1348
489
1512

1
27
m
Arial
12
0
0
Reliefs claimed (row 4)
495
88
549
252






0
28
S
Arial
14
0
0
Chargeable gain (row 4)
495
268
549
432

1
29
S
Arial
14
0
0
Bus (row 4)
495
448
549
522

0
30
S
Arial
14
0
0
Taper % (row 4)
495
538
549
612

1
31
S
Arial
14
0
0
Losses of the year (row 4)
495
628
549
792

1
32
S
Arial
14
0
0
Income losses (row 4)
495
808
549
972

1
33
S
Arial
14
0
0
Losses brought forward (row 4)
495
988
549
1152

1
34
S
Arial
14
0
0
Gain after losses (row 4)
495
1168
549
1332

1
35
S
Arial
14
0
0
Tapered gain (row 4)
495
1348
549
1512

1
36
m
Arial
12
0
0
Reliefs claimed (row 5)
555
88
609
252






0
37
S
Arial
14
0
0
Chargeable gain (row 5)
555
268
609
432

1
38
S
Arial
14
0
0
Bus (row 5)
555
448
609
522

0
39
S
Arial
14
0
0
Taper % (row 5)
555
538
609
612

1
40
S
Arial
14
0
0
Losses of the year (row 5)
555
628
609
792

1
41
S
Arial
14
0
0
Income losses (row 5)
555
808
609
972

1
42
S
Arial
14
0
0
Losses brought forward (row 5)
555
988
609
1152

1
43
S
Arial
14
0
0
Gain after losses (row 5)
555
1168
609
1332

1
44
S
Arial
14
0
0
Tapered gain (row 5)
555
1348
609
1512

1
45
m
Arial
12
0
0
Reliefs claimed (row 6)
615
88
669
252






0
46
S
Arial
14
0
0
Chargeable gain (row 6)
615
268
669
432

1
47
S
Arial
14
0
0
Bus (row 6)
615
448
669
522

0
48
S
Arial
14
0
0
Taper % (row 6)
615
538
669
612

1
49
S
Arial
14
0
0
Losses of the year (row 6)
615
628
669
792

1
50
S
Arial
14
0
0
Income losses (row 6)
615
808
669
972

1
51
S
Arial
14
0
0
Losses brought forward (row 6)
615
988
669
1152

1
52
S
Arial
14
0
0
Gain after losses (row 6)
615
1168
669
1332

1
53
S
Arial
14
0
0
Tapered gain (row 6)
615
1348
669
1512

1
54
m
Arial
12
0
0
Reliefs claimed (row 7)
675
88
729
252






0
55
S
Arial
14
0
0
Chargeable gain (row 7)
675
268
729
432

1
56
S
Arial
14
0
0
Bus (row 7)
675
448
729
522

0
57
S
Arial
14
0
0
Taper % (row 7)
675
538
729
612

1
58
S
Arial
14
0
0
Losses of the year (row 7)
675
628
729
792

1
59
S
Arial
14
0
0
Income losses (row 7)
675
808
729
972

1
60
S
Arial
14
0
0
Losses brought forward (row 7)
675
988
729
1152

1
61
S
Arial
14
0
0
Gain after losses (row 7)
675
1168
729
1332

1
62
S
Arial
14
0
0
Tapered gain (row 7)
675
1348
729
1512

1
63
m
Arial
12
0
0
Reliefs claimed (row 8)
735
88
789
252






0
64
S
Arial
14
0
0
Chargeable gain (row 8)
735
268
789
432

1
65
S
Arial
14
0
0
Bus (row 8)
735
448
789
522

0
66
S
Arial
14
0
0
Taper % (row 8)
735
538
789
612

1
67
S
Arial
14
0
0
Losses of the year (row 8)
735
628
789
792

1
68
S
Arial
14
0
0
Income losses (row 8)
735
808
789
972

1
69
S
Arial
14
0
0
Losses brought forward (row 8)
735
988
789
1152

1
70
S
Arial
14
0
0
Gain after losses (row 8)
735
1168
789
1332

1
71
S
Arial
14
0
0
Tapered gain (row 8)
735
1348
789
1512

1
72
m
Arial
12
0
0
Reliefs claimed (row 1)
937
88
991
252






0
73
S
Arial
14
0
0
Chargeable gain (row 1)
937
268
991
432

1
74
S
Arial
14
0
0
Bus (row 1)
937
448
991
522

0
75
S
Arial
14
0
0
Taper % (row 1)
937
538
991
612

1
76
S
Arial
14
0
0
Losses of the year (row 1)
937
628
991
792

1
77
S
Arial
14
0
0
Income losses (row 1)
937
808
991
972

1
78
S
Arial
14
0
0
Losses brought forward (row 1)
937
988
991
1152

1
79
S
Arial
14
0
0
Gain after losses (row 1)
937
1168
991
1332

1
80
S
Arial
14
0
0
Tapered gain (row 1)
937
1348
991
1512

1
81
S
Arial
14
0
0
Chargeable gain (row 1)
1177
88
1215
277

1
82
S
Arial
14
0
0
Bus (row 1)
1177
293
1215
379

0
83
S
Arial
14
0
0
Taper % (row 1)
1177
395
1215
481

1
84
S
Arial
14
0
0
Losses of the year (row 1)
1177
497
1215
686

1
85
S
Arial
14
0
0
Income losses (row 1)
1177
702
1215
891

1
86
S
Arial
14
0
0
Losses brought forward (row 1)
1177
907
1215
1096

1
87
S
Arial
14
0
0
Gain after losses (row 1)
1177
1112
1215
1301

1
88
S
Arial
14
0
0
Tapered gain (row 1)
1177
1317
1215
1512

1
89
m
Arial
12
0
0
Reliefs claimed (row 2)
997
88
1051
252






0
90
S
Arial
14
0
0
Chargeable gain (row 2)
997
268
1051
432

1
91
S
Arial
14
0
0
Bus (row 2)
997
448
1051
522

0
92
S
Arial
14
0
0
Taper % (row 2)
997
538
1051
612

1
93
S
Arial
14
0
0
Losses of the year (row 2)
997
628
1051
792

1
94
S
Arial
14
0
0
Income losses (row 2)
997
808
1051
972

1
95
S
Arial
14
0
0
Losses brought forward (row 2)
997
988
1051
1152

1
96
S
Arial
14
0
0
Gain after losses (row 2)
997
1168
1051
1332

1
97
S
Arial
14
0
0
Tapered gain (row 2)
997
1348
1051
1512

1
98
S
Arial
14
0
0
Chargeable gain (row 2)
1221
88
1259
277

1
99
S
Arial
14
0
0
Bus (row 2)
1221
293
1259
379

0
100
S
Arial
14
0
0
Taper % (row 2)
1221
395
1259
481

1
101
S
Arial
14
0
0
Losses of the year (row 2)
1221
497
1259
686

1
102
S
Arial
14
0
0
Income losses (row 2)
1221
702
1259
891

1
103
S
Arial
14
0
0
Losses brought forward (row 2)
1221
907
1259
1096

1
104
S
Arial
14
0
0
Gain after losses (row 2)
1221
1112
1259
1301

1
105
S
Arial
14
0
0
Tapered gain (row 2)
1221
1317
1259
1512

1
106
S
Arial
16
0
0
Total chargeable gains
1327
88
1369
414

1
107
S
Arial
16
0
0
Income losses set off
1327
454
1369
780

1
108
S
Arial
16
0
0
Losses brought forward set off
1327
820
1369
1146

1
109
S
Arial
16
0
0
Net chargeable gains
1327
1186
1369
1512

1
110
S
Arial
16
0
0
Attributed gains (UK trusts)
1453
88
1495
414

1
111
S
Arial
16
0
0
Attributed gains (non-UK trusts)
1453
454
1495
780

1
112
S
Arial
16
0
0
Total attributed gains
1453
820
1495
1146

1
113
m
Arial
12
0
0
Reliefs claimed (row 1)
1591
88
1645
792






0
114
S
Arial
14
0
0
Loss (row 1)
1591
808
1645
1512

1
115
S
Arial
16
0
0
Total gains
1713
88
1755
414

1
116
m
Arial
12
0
0
Reliefs claimed (row 1)
1817
88
1871
792






0
117
S
Arial
14
0
0
Loss (row 1)
1817
808
1871
1512

1
118
m
Arial
12
0
0
Reliefs claimed (row 2)
1877
88
1931
792






0
119
S
Arial
14
0
0
Loss (row 2)
1877
808
1931
1512

1
120
m
Arial
12
0
0
Reliefs claimed (row 3)
1937
88
1991
792






0
121
S
Arial
14
0
0
Loss (row 3)
1937
808
1991
1512

1
122
S
Arial
16
0
0
Total allowable losses
2059
88
2101
414

1
4
0
SA108-4.svg
8
0
S
Wingdings
18
0
0
CG34 sent (row 1)
330
121
358
149

0
1
m
Arial
12
0
0
Description and information (row 1)
293
198
395
625






0
2
m
Arial
12
0
0
Connection with the buyer (row 1)
293
641
395
1068






0
3
m
Arial
12
0
0
Reason for any estimate (row 1)
293
1084
395
1512






0
4
S
Wingdings
18
0
0
CG34 sent (row 2)
438
121
466
149

0
5
m
Arial
12
0
0
Description and information (row 2)
401
198
503
625






0
6
m
Arial
12
0
0
Connection with the buyer (row 2)
401
641
503
1068






0
7
m
Arial
12
0
0
Reason for any estimate (row 2)
401
1084
503
1512






0
5
0
SA108-5.svg
10
0
m
Arial
12
0
0
Address of the property (row 1)
293
88
395
410






0
1
S
Wingdings
18
0
0
CG34 sent (row 1)
330
446
358
474

0
2
m
Arial
12
0
0
Description and information (row 1)
293
510
395
832






0
3
m
Arial
12
0
0
Connection with the buyer (row 1)
293
848
395
1170






0
4
m
Arial
12
0
0
Reason for any estimate (row 1)
293
1186
395
1512






0
5
m
Arial
12
0
0
Address of the property (row 2)
401
88
503
410






0
6
S
Wingdings
18
0
0
CG34 sent (row 2)
438
446
466
474

0
7
m
Arial
12
0
0
Description and information (row 2)
401
510
503
832






0
8
m
Arial
12
0
0
Connection with the buyer (row 2)
401
848
503
1170






0
9
m
Arial
12
0
0
Reason for any estimate (row 2)
401
1186
503
1512






0
6
0
SA108-6.svg
8
0
S
Wingdings
18
0
0
CG34 sent (row 1)
330
121
358
149

0
1
m
Arial
12
0
0
Description and information (row 1)
293
198
395
625






0
2
m
Arial
12
0
0
Connection with the buyer (row 1)
293
641
395
1068






0
3
m
Arial
12
0
0
Reason for any estimate (row 1)
293
1084
395
1512






0
4
S
Wingdings
18
0
0
CG34 sent (row 2)
438
121
466
149

0
5
m
Arial
12
0
0
Description and information (row 2)
401
198
503
625






0
6
m
Arial
12
0
0
Connection with the buyer (row 2)
401
641
503
1068






0
7
m
Arial
12
0
0
Reason for any estimate (row 2)
401
1084
503
1512






0
7
0
SA108-7.svg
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
2063
1512






0
8
0
SA108-8.svg
28
0
S
Wingdings
18
0
0
No estimates or valuations used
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
Estimates or valuations used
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
No reliefs claimed
274
84
306
116

0
3
S
Wingdings
18
0
0
Reliefs claimed
274
816
306
848

0
4
S
Wingdings
18
0
0
No clogged losses
340
84
372
116

0
5
S
Wingdings
18
0
0
Clogged losses
340
816
372
848

0
6
S
Arial
16
0
0
Quoted shares disposed of
433
88
475
414

1
7
S
Arial
16
0
0
Unquoted shares disposed of
433
454
475
780

1
8
S
Arial
16
0
0
Land and property disposed of
433
820
475
1146

1
9
S
Arial
16
0
0
Other assets disposed of
433
1186
475
1512

1
10
S
Arial
16
0
0
Gains for the year
535
88
577
414

1
11
S
Arial
16
0
0
Assessable gains
535
454
577
780

1
12
S
Arial
16
0
0
Offshore trust liability
535
820
577
1146

1
13
S
Arial
16
0
0
Losses of the year
535
1186
577
1512

1
14
S
Arial
16
0
0
Set against gains of the year
637
88
679
414

1
15
S
Arial
16
0
0
Set against earlier years
637
454
679
780

1
16
S
Arial
16
0
0
Set against income of the year
637
820
679
1146

1
17
S
Arial
16
0
0
Set against income of last year
637
1186
679
1512

1
18
S
Arial
16
0
0
Set against income in total
739
88
781
414

1
19
S
Arial
16
0
0
Losses of the year left
739
454
781
780

1
20
S
Arial
16
0
0
Losses brought forward
739
820
781
1146

1
21
S
Arial
16
0
0
Brought forward losses used
739
1186
781
1512

1
22
S
Arial
16
0
0
Brought forward losses left
841
88
883
414

1
23
S
Arial
16
0
0
Losses before 1996-97
841
454
883
780

1
24
S
Arial
16
0
0
Losses before 1996-97 used
841
820
883
1146

1
25
S
Arial
16
0
0
Losses to carry forward
841
1186
883
1512

1
26
S
Arial
16
0
0
Losses before 1996-97 left
943
88
985
414

1
27
S
Arial
16
0
0
Page mark
943
454
985
1146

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
299
88
337
792

1
1
S
Arial
14
0
0
Balancing charges (row 1)
299
808
337
1512

1
2
S
Arial
14
0
0
Capital allowances (row 2)
343
88
381
792

1
3
S
Arial
14
0
0
Balancing charges (row 2)
343
808
381
1512

1
4
S
Arial
14
0
0
Capital allowances (row 3)
387
88
425
792

1
5
S
Arial
14
0
0
Balancing charges (row 3)
387
808
425
1512

1
6
S
Arial
14
0
0
Capital allowances (row 4)
431
88
469
792

1
7
S
Arial
14
0
0
Balancing charges (row 4)
431
808
469
1512

1
8
S
Arial
16
0
0
Total capital allowances
537
88
579
780

1
9
S
Arial
16
0
0
Total balancing charges
537
820
579
1512

1
10
S
Arial
16
0
0
Turnover (short accounts)
639
88
681
780

1
11
S
Arial
16
0
0
Allowable expenses (short accounts)
639
820
681
1512

1
12
S
Arial
16
0
0
Net profit or loss (short accounts)
741
88
783
780

1
13
m
Arial
14
0
0
Additional information
843
88
1059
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
799
88
837
792

1
12
S
Arial
14
0
0
Total expenses (row 1)
799
808
837
1512

1
13
S
Arial
14
0
0
Disallowable expenses (row 2)
843
88
881
792

1
14
S
Arial
14
0
0
Total expenses (row 2)
843
808
881
1512

1
15
S
Arial
14
0
0
Disallowable expenses (row 3)
887
88
925
792

1
16
S
Arial
14
0
0
Total expenses (row 3)
887
808
925
1512

1
17
S
Arial
14
0
0
Disallowable expenses (row 4)
931
88
969
792

1
18
S
Arial
14
0
0
Total expenses (row 4)
931
808
969
1512

1
19
S
Arial
14
0
0
Disallowable expenses (row 5)
975
88
1013
792

1
20
S
Arial
14
0
0
Total expenses (row 5)
975
808
1013
1512

1
21
S
Arial
14
0
0
Disallowable expenses (row 6)
1019
88
1057
792

1
22
S
Arial
14
0
0
Total expenses (row 6)
1019
808
1057
1512

1
23
S
Arial
14
0
0
Disallowable expenses (row 7)
1063
88
1101
792

1
24
S
Arial
14
0
0
Total expenses (row 7)
1063
808
1101
1512

1
25
S
Arial
14
0
0
Disallowable expenses (row 8)
1107
88
1145
792

1
26
S
Arial
14
0
0
Total expenses (row 8)
1107
808
1145
1512

1
27
S
Arial
14
0
0
Disallowable expenses (row 9)
1151
88
1189
792

1
28
S
Arial
14
0
0
Total expenses (row 9)
1151
808
1189
1512

1
29
S
Arial
14
0
0
Disallowable expenses (row 10)
1195
88
1233
792

1
30
S
Arial
14
0
0
Total expenses (row 10)
1195
808
1233
1512

1
31
S
Arial
14
0
0
Disallowable expenses (row 11)
1239
88
1277
792

1
32
S
Arial
14
0
0
Total expenses (row 11)
1239
808
1277
1512

1
33
S
Arial
14
0
0
Disallowable expenses (row 12)
1283
88
1321
792

1
34
S
Arial
14
0
0
Total expenses (row 12)
1283
808
1321
1512

1
35
S
Arial
14
0
0
Disallowable expenses (row 13)
1327
88
1365
792

1
36
S
Arial
14
0
0
Total expenses (row 13)
1327
808
1365
1512

1
37
S
Arial
16
0
0
Total expenses
1433
88
1475
414

1
38
S
Arial
16
0
0
Net profit or loss
1433
454
1475
780

1
39
S
Arial
16
0
0
Total disallowable expenses
1433
820
1475
1146

1
40
S
Arial
16
0
0
Goods taken for personal use
1433
1186
1475
1512

1
41
S
Arial
16
0
0
Balancing charges
1535
88
1577
414

1
42
S
Arial
16
0
0
Total additions to net profit
1535
454
1577
780

1
43
S
Arial
16
0
0
Capital allowances
1535
820
1577
1146

1
44
S
Arial
16
0
0
Deductions from net profit
1535
1186
1577
1512

1
45
S
Arial
16
0
0
Total deductions from net profit
1661
88
1703
414

1
46
S
Arial
16
0
0
Net profit or loss for tax purposes
1661
454
1703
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
769
88
847
387

0
16
m
Arial
12
0
0
Address (row 1)
769
403
847
702






0
17
S
Arial
14
0
0
Postcode (row 1)
769
718
847
912

0
18
S
Arial
14
0
0
Date appointed (row 1)
769
928
847
1227

0
19
S
Arial
14
0
0
Tax reference (row 1)
769
1243
847
1542

0
20
S
Arial
14
0
0
Date left (row 1)
769
1558
847
1857

0
21
S
Arial
14
0
0
National Insurance number (row 1)
769
1873
847
2175

0
22
S
Arial
14
0
0
Share of profit (row 1)
973
88
1011
334

1
23
S
Arial
14
0
0
Cash accounting adjustment (row 1)
973
350
1011
596

1
24
S
Arial
14
0
0
Share of loss (row 1)
973
612
1011
858

1
25
S
Arial
14
0
0
Taxed savings at 20% (row 1)
973
874
1011
1120

1
26
S
Arial
14
0
0
Payment and deduction statements (row 1)
973
1136
1011
1382

1
27
S
Arial
14
0
0
Other tax taken off (row 1)
973
1398
1011
1644

1
28
S
Arial
14
0
0
Income tax taken off (row 1)
973
1660
1011
1906

1
29
S
Arial
14
0
0
Net charges paid (row 1)
973
1922
1011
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
271
88
349
387

0
1
m
Arial
12
0
0
Address (row 1)
271
403
349
702






0
2
S
Arial
14
0
0
Postcode (row 1)
271
718
349
912

0
3
S
Arial
14
0
0
Date appointed (row 1)
271
928
349
1227

0
4
S
Arial
14
0
0
Tax reference (row 1)
271
1243
349
1542

0
5
S
Arial
14
0
0
Date left (row 1)
271
1558
349
1857

0
6
S
Arial
14
0
0
National Insurance number (row 1)
271
1873
349
2175

0
7
S
Arial
14
0
0
Share of profit (row 1)
559
88
597
334

1
8
S
Arial
14
0
0
Cash accounting adjustment (row 1)
559
350
597
596

1
9
S
Arial
14
0
0
Share of loss (row 1)
559
612
597
858

1
10
S
Arial
14
0
0
Taxed savings at 20% (row 1)
559
874
597
1120

1
11
S
Arial
14
0
0
Payment and deduction statements (row 1)
559
1136
597
1382

1
12
S
Arial
14
0
0
Other tax taken off (row 1)
559
1398
597
1644

1
13
S
Arial
14
0
0
Income tax taken off (row 1)
559
1660
597
1906

1
14
S
Arial
14
0
0
Net charges paid (row 1)
559
1922
597
2175

1
15
S
Arial
14
0
0
Name (row 2)
355
88
433
387

0
16
m
Arial
12
0
0
Address (row 2)
355
403
433
702






0
17
S
Arial
14
0
0
Postcode (row 2)
355
718
433
912

0
18
S
Arial
14
0
0
Date appointed (row 2)
355
928
433
1227

0
19
S
Arial
14
0
0
Tax reference (row 2)
355
1243
433
1542

0
20
S
Arial
14
0
0
Date left (row 2)
355
1558
433
1857

0
21
S
Arial
14
0
0
National Insurance number (row 2)
355
1873
433
2175

0
22
S
Arial
14
0
0
Share of profit (row 2)
603
88
641
334

1
23
S
Arial
14
0
0
Cash accounting adjustment (row 2)
603
350
641
596

1
24
S
Arial
14
0
0
Share of loss (row 2)
603
612
641
858

1
25
S
Arial
14
0
0
Taxed savings at 20% (row 2)
603
874
641
1120

1
26
S
Arial
14
0
0
Payment and deduction statements (row 2)
603
1136
641
1382

1
27
S
Arial
14
0
0
Other tax taken off (row 2)
603
1398
641
1644

1
28
S
Arial
14
0
0
Income tax taken off (row 2)
603
1660
641
1906

1
29
S
Arial
14
0
0
Net charges paid (row 2)
603
1922
641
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
785
88
823
792

1
11
S
Arial
14
0
0
Balancing charges (row 1)
785
808
823
1512

1
12
S
Arial
14
0
0
Capital allowances (row 2)
829
88
867
792

1
13
S
Arial
14
0
0
Balancing charges (row 2)
829
808
867
1512

1
14
S
Arial
14
0
0
Capital allowances (row 3)
873
88
911
792

1
15
S
Arial
14
0
0
Balancing charges (row 3)
873
808
911
1512

1
16
S
Arial
14
0
0
Capital allowances (row 4)
917
88
955
792

1
17
S
Arial
14
0
0
Balancing charges (row 4)
917
808
955
1512

1
18
S
Arial
16
0
0
Total capital allowances
1023
88
1065
780

1
19
S
Arial
16
0
0
Total balancing charges
1023
820
1065
1512

1
20
S
Arial
16
0
0
Turnover (short accounts)
1125
88
1167
780

1
21
S
Arial
16
0
0
Allowable expenses (short accounts)
1125
820
1167
1512

1
22
S
Arial
16
0
0
Net profit or loss (short accounts)
1227
88
1269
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
799
88
837
792

1
12
S
Arial
14
0
0
Total expenses (row 1)
799
808
837
1512

1
13
S
Arial
14
0
0
Disallowable expenses (row 2)
843
88
881
792

1
14
S
Arial
14
0
0
Total expenses (row 2)
843
808
881
1512

1
15
S
Arial
14
0
0
Disallowable expenses (row 3)
887
88
925
792

1
16
S
Arial
14
0
0
Total expenses (row 3)
887
808
925
1512

1
17
S
Arial
14
0
0
Disallowable expenses (row 4)
931
88
969
792

1
18
S
Arial
14
0
0
Total expenses (row 4)
931
808
969
1512

1
19
S
Arial
14
0
0
Disallowable expenses (row 5)
975
88
1013
792

1
20
S
Arial
14
0
0
Total expenses (row 5)
975
808
1013
1512

1
21
S
Arial
14
0
0
Disallowable expenses (row 6)
1019
88
1057
792

1
22
S
Arial
14
0
0
Total expenses (row 6)
1019
808
1057
1512

1
23
S
Arial
14
0
0
Disallowable expenses (row 7)
1063
88
1101
792

1
24
S
Arial
14
0
0
Total expenses (row 7)
1063
808
1101
1512

1
25
S
Arial
14
0
0
Disallowable expenses (row 8)
1107
88
1145
792

1
26
S
Arial
14
0
0
Total expenses (row 8)
1107
808
1145
1512

1
27
S
Arial
14
0
0
Disallowable expenses (row 9)
1151
88
1189
792

1
28
S
Arial
14
0
0
Total expenses (row 9)
1151
808
1189
1512

1
29
S
Arial
14
0
0
Disallowable expenses (row 10)
1195
88
1233
792

1
30
S
Arial
14
0
0
Total expenses (row 10)
1195
808
1233
1512

1
31
S
Arial
14
0
0
Disallowable expenses (row 11)
1239
88
1277
792

1
32
S
Arial
14
0
0
Total expenses (row 11)
1239
808
1277
1512

1
33
S
Arial
14
0
0
Disallowable expenses (row 12)
1283
88
1321
792

1
34
S
Arial
14
0
0
Total expenses (row 12)
1283
808
1321
1512

1
35
S
Arial
14
0
0
Disallowable expenses (row 13)
1327
88
1365
792

1
36
S
Arial
14
0
0
Total expenses (row 13)
1327
808
1365
1512

1
37
S
Arial
16
0
0
Total expenses
1433
88
1475
414

1
38
S
Arial
16
0
0
Net profit or loss
1433
454
1475
780

1
39
S
Arial
16
0
0
Total disallowable expenses
1433
820
1475
1146

1
40
S
Arial
16
0
0
Goods taken for personal use
1433
1186
1475
1512

1
41
S
Arial
16
0
0
Balancing charges
1535
88
1577
414

1
42
S
Arial
16
0
0
Total additions to net profit
1535
454
1577
780

1
43
S
Arial
16
0
0
Capital allowances
1535
820
1577
1146

1
44
S
Arial
16
0
0
Deductions from net profit
1535
1186
1577
1512

1
45
S
Arial
16
0
0
Total deductions from net profit
1661
88
1703
414

1
46
S
Arial
16
0
0
Net profit or loss for tax purposes
1661
454
1703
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
417
88
519
595

0
3
S
Wingdings
18
0
0
Not quoted shares (row 1)
454
654
482
682

0
4
S
Arial
14
0
0
Disposal proceeds (row 1)
417
741
519
986

1
5
m
Arial
12
0
0
Further information (row 1)
417
1002
519
1512






0
6
S
Arial
14
0
0
Description of the asset (row 2)
525
88
627
595

0
7
S
Wingdings
18
0
0
Not quoted shares (row 2)
562
654
590
682

0
8
S
Arial
14
0
0
Disposal proceeds (row 2)
525
741
627
986

1
9
m
Arial
12
0
0
Further information (row 2)
525
1002
627
1512






0
10
S
Arial
14
0
0
Description of the asset (row 3)
633
88
735
595

0
11
S
Wingdings
18
0
0
Not quoted shares (row 3)
670
654
698
682

0
12
S
Arial
14
0
0
Disposal proceeds (row 3)
633
741
735
986

1
13
m
Arial
12
0
0
Further information (row 3)
633
1002
735
1512






0
14
S
Arial
14
0
0
Description of the asset (row 4)
741
88
843
595

0
15
S
Wingdings
18
0
0
Not quoted shares (row 4)
778
654
806
682

0
16
S
Arial
14
0
0
Disposal proceeds (row 4)
741
741
843
986

1
17
m
Arial
12
0
0
Further information (row 4)
741
1002
843
1512






0
18
S
Arial
14
0
0
Description of the asset (row 5)
849
88
951
595

0
19
S
Wingdings
18
0
0
Not quoted shares (row 5)
886
654
914
682

0
20
S
Arial
14
0
0
Disposal proceeds (row 5)
849
741
951
986

1
21
m
Arial
12
0
0
Further information (row 5)
849
1002
951
1512






0
22
S
Arial
14
0
0
Description of the asset (row 6)
957
88
1059
595

0
23
S
Wingdings
18
0
0
Not quoted shares (row 6)
994
654
1022
682

0
24
S
Arial
14
0
0
Disposal proceeds (row 6)
957
741
1059
986

1
25
m
Arial
12
0
0
Further information (row 6)
957
1002
1059
1512






0
26
S
Arial
14
0
0
Description of the asset (row 7)
1065
88
1167
595

0
27
S
Wingdings
18
0
0
Not quoted shares (row 7)
1102
654
1130
682

0
28
S
Arial
14
0
0
Disposal proceeds (row 7)
1065
741
1167
986

1
29
m
Arial
12
0
0
Further information (row 7)
1065
1002
1167
1512






0
30
S
Arial
16
0
0
Total disposal proceeds
1235
88
1277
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
347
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
347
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
347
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
347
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
347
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
347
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
347
2038






0
7
S
Wingdings
18
0
0
Quoted shares (row 1)
306
2100
334
2128

0
8
S
Arial
14
0
0
Description of asset (row 2)
353
88
407
597

0
9
S
Arial
14
0
0
Date of disposal (row 2)
353
613
407
859

0
10
S
Arial
14
0
0
Disposal proceeds (row 2)
353
875
407
1121

1
11
S
Arial
14
0
0
Allowable costs (row 2)
353
1137
407
1383

1
12
S
Arial
14
0
0
Gain after costs (row 2)
353
1399
407
1645

1
13
S
Arial
14
0
0
Taper percentage (row 2)
353
1661
407
1776

1
14
m
Arial
12
0
0
Reliefs claimed (row 2)
353
1792
407
2038






0
15
S
Wingdings
18
0
0
Quoted shares (row 2)
366
2100
394
2128

0
16
S
Arial
14
0
0
Description of asset (row 3)
413
88
467
597

0
17
S
Arial
14
0
0
Date of disposal (row 3)
413
613
467
859

0
18
S
Arial
14
0
0
Disposal proceeds (row 3)
413
875
467
1121

1
19
S
Arial
14
0
0
Allowable costs (row 3)
413
1137
467
1383

1
20
S
Arial
14
0
0
Gain after costs (row 3)
413
1399
467
1645

1
21
S
Arial
14
0
0
Taper percentage (row 3)
413
1661
467
1776

1
22
m
Arial
12
0
0
Reliefs claimed (row 3)
413
1792
467
2038






0
23
S
Wingdings
18
0
0
Quoted shares (row 3)
426
2100
454
2128

0
24
S
Arial
14
0
0
Description of asset (row 4)
473
88
527
597

0
25
S
Arial
14
0
0
Date of disposal (row 4)
473
613
527
859

0
26
S
Arial
14
0
0
Disposal proceeds (row 4)
473
875
527
1121

1
27
S
Arial
14
0
0
Allowable costs (row 4)
473
1137
527
1383

1
28
S
Arial
14
0
0
Gain after costs (row 4)
473
1399
527
1645

1
29
S
Arial
14
0
0
Taper percentage (row 4)
473
1661
527
1776

1
30
m
Arial
12
0
0
Reliefs claimed (row 4)
473
1792
527
2038






0
31
S
Wingdings
18
0
0
Quoted shares (row 4)
486
2100
514
2128

0
32
S
Arial
14
0
0
Description of asset (row 5)
533
88
587
597

0
33
S
Arial
14
0
0
Date of disposal (row 5)
533
613
587
859

0
34
S
Arial
14
0
0
Disposal proceeds (row 5)
533
875
587
1121

1
35
S
Arial
14
0
0
Allowable costs (row 5)
533
1137
587
1383

1
36
S
Arial
14
0
0
Gain after costs (row 5)
533
1399
587
1645

1
37
S
Arial
14
0
0
Taper percentage (row 5)
533
1661
587
1776

1
38
m
Arial
12
0
0
Reliefs claimed (row 5)
533
1792
587
2038






0
39
S
Wingdings
18
0
0
Quoted shares (row 5)
546
2100
574
2128

0
40
S
Arial
14
0
0
Description of asset (row 6)
593
88
647
597

0
41
S
Arial
14
0
0
Date of disposal (row 6)
593
613
647
859

0
42
S
Arial
14
0
0
Disposal proceeds (row 6)
593
875
647
1121

1
43
S
Arial
14
0
0
Allowable costs (row 6)
593
1137
647
1383

1
44
S
Arial
14
0
0
Gain after costs (row 6)
593
1399
647
1645

1
45
S
Arial
14
0
0
Taper percentage (row 6)
593
1661
647
1776

1
46
m
Arial
12
0
0
Reliefs claimed (row 6)
593
1792
647
2038






0
47
S
Wingdings
18
0
0
Quoted shares (row 6)
606
2100
634
2128

0
48
S
Arial
14
0
0
Description of asset (row 7)
653
88
707
597

0
49
S
Arial
14
0
0
Date of disposal (row 7)
653
613
707
859

0
50
S
Arial
14
0
0
Disposal proceeds (row 7)
653
875
707
1121

1
51
S
Arial
14
0
0
Allowable costs (row 7)
653
1137
707
1383

1
52
S
Arial
14
0
0
Gain after costs (row 7)
653
1399
707
1645

1
53
S
Arial
14
0
0
Taper percentage (row 7)
653
1661
707
1776

1
54
m
Arial
12
0
0
Reliefs claimed (row 7)
653
1792
707
2038






0
55
S
Wingdings
18
0
0
Quoted shares (row 7)
666
2100
694
2128

0
56
S
Arial
14
0
0
Description of asset (row 8)
713
88
767
597

0
57
S
Arial
14
0
0
Date of disposal (row 8)
713
613
767
859

0
58
S
Arial
14
0
0
Disposal proceeds (row 8)
713
875
767
1121

1
59
S
Arial
14
0
0
Allowable costs (row 8)
713
1137
767
1383

1
60
S
Arial
14
0
0
Gain after costs (row 8)
713
1399
767
1645

1
61
S
Arial
14
0
0
Taper percentage (row 8)
713
1661
767
1776

1
62
m
Arial
12
0
0
Reliefs claimed (row 8)
713
1792
767
2038






0
63
S
Wingdings
18
0
0
Quoted shares (row 8)
726
2100
754
2128

0
64
S
Arial
16
0
0
Total gains
835
88
877
579

1
65
S
Arial
16
0
0
Total losses
835
619
877
1110

1
66
S
Wingdings
18
0
0
Tick if you have losses brought forward from earlier years
840
1146
872
1178

0
