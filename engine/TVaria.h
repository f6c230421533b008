// The tax-year constants: one field per key of the [Variables] section of the
// settings file, named by its key. Dates are day counts (0 is no date).
#pragma once

#include "platform/core/DateTime.h"

#include <string>

class TIniFile;

// Every key in load order, with its kind and what it is for. The fields and
// the loader are both generated from this one list. The kind fixes the field's
// type and the values the loader accepts: a Rate is a rate or fraction from 0
// to 1, a Divisor the same above 0 (a calculator divides by it), a Percent
// from 0 to 100, an Amount (pounds, miles) from 0 to 10^9, a Date a real day
// from 1900 to 2010, a Year from 1900 to 2010, Days 365 or 366; Text is
// anything.
#define FISCORA_VARIA_KEYS(X)                                                                      \
  X(C3, Date)      /* last day of the previous tax year; a marriage in the year is after it */     \
  X(C4, Date)      /* first day of the tax year */                                                 \
  X(C5, Date)      /* last day of the tax year */                                                  \
  X(C6, Date)      /* first day of the next tax year; a marriage in the year is before it */       \
  X(E4, Days)      /* days in a year */                                                            \
  X(E5, Year)      /* loaded only */                                                               \
  X(E6, Year)      /* the tax year's end year */                                                   \
  X(C7, Divisor)   /* starting rate, also the dividend ordinary rate and tax credit rate */        \
  X(C8, Divisor)   /* lower rate on savings */                                                     \
  X(C9, Divisor)   /* basic rate */                                                                \
  X(C10, Rate)     /* dividend upper rate */                                                       \
  X(C11, Rate)     /* higher rate */                                                               \
  X(F7, Amount)    /* width of the starting-rate band */                                           \
  X(F8, Divisor)   /* savings grossing divisor */                                                  \
  X(F9, Amount)    /* loaded only */                                                               \
  X(F10, Amount)   /* top of the basic-rate band */                                                \
  X(F11, Divisor)  /* basic-rate grossing divisor */                                               \
  X(F12, Divisor)  /* grossing divisor at the rate applicable to trusts */                         \
  X(H2, Text)      /* text in box 5 of the SA303 */                                                \
  X(H3, Amount)    /* tax due below this is collected through the tax code */                      \
  X(H4, Amount)    /* smallest payment on account that is due */                                   \
  X(H7, Divisor)   /* dividend grossing divisor */                                                 \
  X(H11, Divisor)  /* grossing divisor of pension payments brought back */                         \
  X(C13, Amount)   /* personal allowance */                                                        \
  X(C14, Amount)   /* personal allowance, first age band */                                        \
  X(C15, Amount)   /* personal allowance, second age band */                                       \
  X(E14, Date)     /* loaded only */                                                               \
  X(E15, Date)     /* loaded only */                                                               \
  X(F14, Date)     /* born after this: no age allowance */                                         \
  X(F15, Date)     /* born before this: second age band */                                         \
  X(C18, Amount)   /* married couple's allowance, youngest band and minimum */                     \
  X(C19, Amount)   /* married couple's allowance, first age band */                                \
  X(C20, Amount)   /* married couple's allowance, second age band */                               \
  X(F18, Rate)     /* rate of restricted relief */                                                 \
  X(F19, Rate)     /* loaded only */                                                               \
  X(F20, Rate)     /* loaded only */                                                               \
  X(B21, Date)     /* loaded only */                                                               \
  X(C21, Date)     /* married couple's allowance only when born on or before this */               \
  X(C22, Amount)   /* income limit for the age-related allowances */                               \
  X(C24, Amount)   /* loaded only */                                                               \
  X(F24, Amount)   /* loaded only */                                                               \
  X(C25, Amount)   /* widow's bereavement allowance */                                             \
  X(C26, Date)     /* husband's death after this for the bereavement allowance */                  \
  X(F25, Amount)   /* loaded only */                                                               \
  X(F26, Amount)   /* loaded only */                                                               \
  X(C27, Amount)   /* blind person's allowance */                                                  \
  X(C28, Amount)   /* loaded only */                                                               \
  X(C29, Amount)   /* Children's Tax Credit */                                                     \
  X(E29, Date)     /* a child born after this qualifies for the Children's Tax Credit */           \
  X(B30, Date)     /* loaded only */                                                               \
  X(C30, Date)     /* vocational training relief when born after this */                           \
  X(C32, Amount)   /* Class 4 lower profits limit */                                               \
  X(C33, Amount)   /* Class 4 profits charged above the lower limit, at most */                    \
  X(C34, Rate)     /* Class 4 rate */                                                              \
  X(B35, Date)     /* loaded only */                                                               \
  X(B36, Date)     /* loaded only */                                                               \
  X(C35, Date)     /* a man born before this pays no Class 4 */                                    \
  X(C36, Date)     /* a woman born before this pays no Class 4 */                                  \
  X(C37, Amount)   /* turnover limit for short accounts */                                         \
  X(C39, Amount)   /* loaded only */                                                               \
  X(F39, Amount)   /* loaded only */                                                               \
  X(F40, Amount)   /* loaded only */                                                               \
  X(F41, Amount)   /* company car: price cap */                                                    \
  X(F42, Amount)   /* company car: business miles below which 35% applies */                       \
  X(F43, Amount)   /* company car: business miles above which 15% applies */                       \
  X(F44, Rate)     /* company car: reduction for a car four or more years old */                   \
  X(F45, Amount)   /* loaded only */                                                               \
  X(B42, Amount)   /* car fuel, petrol: engine band 1 */                                           \
  X(B43, Amount)   /* car fuel, petrol: engine band 2 */                                           \
  X(B44, Amount)   /* car fuel, petrol: engine bands 3 and 4, and other fuels */                   \
  X(B45, Amount)   /* loaded only */                                                               \
  X(C42, Amount)   /* car fuel, diesel: engine band 1 */                                           \
  X(C43, Amount)   /* car fuel, diesel: engine band 2 */                                           \
  X(C44, Amount)   /* car fuel, diesel: engine bands 3 and 4 */                                    \
  X(C45, Amount)   /* loaded only */                                                               \
  X(C47, Amount)   /* loaded only */                                                               \
  X(C48, Amount)   /* loaded only */                                                               \
  X(C49, Amount)   /* loaded only */                                                               \
  X(B51, Amount)   /* loaded only */                                                               \
  X(B52, Amount)   /* loaded only */                                                               \
  X(B53, Amount)   /* loaded only */                                                               \
  X(B54, Amount)   /* loaded only */                                                               \
  X(C51, Amount)   /* loaded only */                                                               \
  X(C52, Amount)   /* loaded only */                                                               \
  X(C53, Amount)   /* loaded only */                                                               \
  X(C54, Amount)   /* loaded only */                                                               \
  X(E56, Date)     /* capital gains: date shown on the SA108 */                                    \
  X(C57, Amount)   /* capital gains annual exempt amount */                                        \
  X(E57, Date)     /* capital gains: indexation and quoted-shares date */                          \
  X(E59, Date)     /* capital gains: taper holding period starts here at the earliest */           \
  X(E60, Date)     /* capital gains: acquired before this earns the bonus year */                  \
  X(B59, Percent)  /* taper, business asset held 1 year (percent) */                               \
  X(B60, Percent)  /* taper, business asset held 2 years */                                        \
  X(B61, Percent)  /* taper, business asset held 3 years */                                        \
  X(B62, Percent)  /* taper, business asset held 4 years */                                        \
  X(B63, Percent)  /* taper, business asset held 5 years */                                        \
  X(B64, Percent)  /* taper, business asset held 6 years */                                        \
  X(B65, Percent)  /* taper, business asset held 7 years */                                        \
  X(B66, Percent)  /* taper, business asset held 8 years */                                        \
  X(B67, Percent)  /* taper, business asset held 9 years */                                        \
  X(B68, Percent)  /* taper, business asset held 10 years */                                       \
  X(C59, Percent)  /* taper, non-business asset held 1 year (percent) */                           \
  X(C60, Percent)  /* taper, non-business asset held 2 years */                                    \
  X(C61, Percent)  /* taper, non-business asset held 3 years */                                    \
  X(C62, Percent)  /* taper, non-business asset held 4 years */                                    \
  X(C63, Percent)  /* taper, non-business asset held 5 years */                                    \
  X(C64, Percent)  /* taper, non-business asset held 6 years */                                    \
  X(C65, Percent)  /* taper, non-business asset held 7 years */                                    \
  X(C66, Percent)  /* taper, non-business asset held 8 years */                                    \
  X(C67, Percent)  /* taper, non-business asset held 9 years */                                    \
  X(C68, Percent)  /* taper, non-business asset held 10 years */                                   \
  X(B71, Amount)   /* WFTC: capital above which tariff income counts */                            \
  X(B72, Amount)   /* WFTC: capital above which no credit is due */                                \
  X(B74, Amount)   /* WFTC basic credit, claims up to D74 (weekly) */                              \
  X(B75, Amount)   /* loaded only */                                                               \
  X(B76, Amount)   /* WFTC and DPTC 30-hour credit */                                              \
  X(B77, Amount)   /* WFTC and DPTC child credit, younger band */                                  \
  X(B78, Amount)   /* WFTC and DPTC child credit, older band */                                    \
  X(B79, Amount)   /* WFTC disabled child credit */                                                \
  X(B81, Amount)   /* WFTC childcare limit, one child, up to D74 */                                \
  X(B82, Amount)   /* WFTC childcare limit, two or more, up to D74 */                              \
  X(B84, Amount)   /* loaded only */                                                               \
  X(B85, Amount)   /* WFTC income threshold */                                                     \
  X(B87, Amount)   /* WFTC enhanced disability credit, lone parent or couple */                    \
  X(B88, Amount)   /* WFTC enhanced disability credit, otherwise */                                \
  X(B89, Amount)   /* WFTC enhanced disabled child credit */                                       \
  X(C71, Amount)   /* DPTC: capital above which tariff income counts */                            \
  X(C72, Amount)   /* DPTC: capital above which no credit is due */                                \
  X(C74, Amount)   /* DPTC basic credit, single, up to D74 */                                      \
  X(C75, Amount)   /* DPTC basic credit, lone parent or couple, up to D74 */                       \
  X(C76, Amount)   /* loaded only */                                                               \
  X(C77, Amount)   /* loaded only */                                                               \
  X(C78, Amount)   /* loaded only */                                                               \
  X(C79, Amount)   /* DPTC disabled child credit */                                                \
  X(C81, Amount)   /* DPTC childcare limit, one child, up to D74 */                                \
  X(C82, Amount)   /* DPTC childcare limit, two or more, up to D74 */                              \
  X(C84, Amount)   /* DPTC income threshold, single */                                             \
  X(C85, Amount)   /* DPTC income threshold, lone parent or couple */                              \
  X(C87, Amount)   /* DPTC enhanced disability credit, lone parent or couple */                    \
  X(C88, Amount)   /* DPTC enhanced disability credit, otherwise */                                \
  X(C89, Amount)   /* DPTC enhanced disabled child credit */                                       \
  X(B92, Amount)   /* student loan: unearned income counts above this */                           \
  X(B93, Amount)   /* student loan repayment threshold */                                          \
  X(B94, Rate)     /* student loan repayment rate */                                               \
  X(B96, Date)     /* decides the age band of a child of 16 or 17 */                               \
  X(D74, Date)     /* claims after this use E74, F74, F75, E81, F81, F82 */                        \
  X(E74, Amount)   /* WFTC basic credit, claims after D74 */                                       \
  X(E75, Amount)   /* loaded only */                                                               \
  X(E81, Amount)   /* WFTC childcare limit, one child, after D74 */                                \
  X(E82, Amount)   /* loaded only */                                                               \
  X(F74, Amount)   /* DPTC basic credit, single, after D74 */                                      \
  X(F75, Amount)   /* DPTC basic credit, lone parent or couple, after D74 */                       \
  X(F81, Amount)   /* DPTC childcare limit, one child, after D74 */                                \
  X(F82, Amount)   /* WFTC and DPTC childcare limit, two or more, after D74 */

// The field type of each kind of key.
using TVariaNumber = double;
using TVariaDate = TDate;
using TVariaYear = int;
using TVariaDays = int;
using TVariaRate = TVariaNumber;
using TVariaDivisor = TVariaNumber;
using TVariaPercent = TVariaNumber;
using TVariaAmount = TVariaNumber;
using TVariaText = std::string;

class TVaria {
public:
  // Every constant 0, every date none and the text empty: the engine of a
  // program that has no settings file.
  TVaria() = default;
  // Loads the keys in list order; the first that is missing, does not convert
  // or lies outside its kind's range throws TSettingsError, as does a key
  // given twice. Only the text key may be empty. The retail prices index that
  // the capital gains calculator reads is checked too, so that a broken one
  // stops the start as a broken constant does.
  explicit TVaria(const TIniFile& settings);

#define FISCORA_VARIA_FIELD(key, kind) TVaria##kind key{};
  FISCORA_VARIA_KEYS(FISCORA_VARIA_FIELD)
#undef FISCORA_VARIA_FIELD
};
