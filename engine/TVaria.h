// The tax-year constants: one field per key of the [Variables] section of the
// settings file, named by its key. Dates are day counts (0 is no date).
#pragma once

#include "platform/core/DateTime.h"

#include <string>

class TIniFile;

// Every key in load order, with its kind and what it is for. The fields and
// the loader are both generated from this one list.
#define FISCORA_VARIA_KEYS(X)                                                                      \
  X(C3, Date)    /* last day of the previous tax year; a marriage in the year is after it */       \
  X(C4, Date)    /* first day of the tax year */                                                   \
  X(C5, Date)    /* last day of the tax year */                                                    \
  X(C6, Date)    /* first day of the next tax year; a marriage in the year is before it */         \
  X(E4, Integer) /* days in a year */                                                              \
  X(E5, Integer) /* loaded only */                                                                 \
  X(E6, Integer) /* the tax year's end year */                                                     \
  X(C7, Number)  /* starting rate, also the dividend ordinary rate and tax credit rate */          \
  X(C8, Number)  /* lower rate on savings */                                                       \
  X(C9, Number)  /* basic rate */                                                                  \
  X(C10, Number) /* dividend upper rate */                                                         \
  X(C11, Number) /* higher rate */                                                                 \
  X(F7, Number)  /* width of the starting-rate band */                                             \
  X(F8, Number)  /* savings grossing divisor */                                                    \
  X(F9, Number)  /* loaded only */                                                                 \
  X(F10, Number) /* top of the basic-rate band */                                                  \
  X(F11, Number) /* basic-rate grossing divisor */                                                 \
  X(F12, Number) /* grossing divisor at the rate applicable to trusts */                           \
  X(H2, Text)    /* text in box 5 of the SA303 */                                                  \
  X(H3, Number)  /* tax due below this is collected through the tax code */                        \
  X(H4, Number)  /* smallest payment on account that is due */                                     \
  X(H7, Number)  /* dividend grossing divisor */                                                   \
  X(H11, Number) /* grossing divisor of pension payments brought back */                           \
  X(C13, Number) /* personal allowance */                                                          \
  X(C14, Number) /* personal allowance, first age band */                                          \
  X(C15, Number) /* personal allowance, second age band */                                         \
  X(E14, Date)   /* loaded only */                                                                 \
  X(E15, Date)   /* loaded only */                                                                 \
  X(F14, Date)   /* born after this: no age allowance */                                           \
  X(F15, Date)   /* born before this: second age band */                                           \
  X(C18, Number) /* married couple's allowance, youngest band and minimum */                       \
  X(C19, Number) /* married couple's allowance, first age band */                                  \
  X(C20, Number) /* married couple's allowance, second age band */                                 \
  X(F18, Number) /* rate of restricted relief */                                                   \
  X(F19, Number) /* loaded only */                                                                 \
  X(F20, Number) /* loaded only */                                                                 \
  X(B21, Date)   /* loaded only */                                                                 \
  X(C21, Date)   /* married couple's allowance only when born on or before this */                 \
  X(C22, Number) /* income limit for the age-related allowances */                                 \
  X(C24, Number) /* loaded only */                                                                 \
  X(F24, Number) /* loaded only */                                                                 \
  X(C25, Number) /* widow's bereavement allowance */                                               \
  X(C26, Date)   /* husband's death after this for the bereavement allowance */                    \
  X(F25, Number) /* loaded only */                                                                 \
  X(F26, Number) /* loaded only */                                                                 \
  X(C27, Number) /* blind person's allowance */                                                    \
  X(C28, Number) /* loaded only */                                                                 \
  X(C29, Number) /* Children's Tax Credit */                                                       \
  X(E29, Date)   /* a child born after this qualifies for the Children's Tax Credit */             \
  X(B30, Date)   /* loaded only */                                                                 \
  X(C30, Date)   /* vocational training relief when born after this */                             \
  X(C32, Number) /* Class 4 lower profits limit */                                                 \
  X(C33, Number) /* Class 4 profits charged above the lower limit, at most */                      \
  X(C34, Number) /* Class 4 rate */                                                                \
  X(B35, Date)   /* loaded only */                                                                 \
  X(B36, Date)   /* loaded only */                                                                 \
  X(C35, Date)   /* a man born before this pays no Class 4 */                                      \
  X(C36, Date)   /* a woman born before this pays no Class 4 */                                    \
  X(C37, Number) /* turnover limit for short accounts */                                           \
  X(C39, Number) /* loaded only */                                                                 \
  X(F39, Number) /* loaded only */                                                                 \
  X(F40, Number) /* loaded only */                                                                 \
  X(F41, Number) /* company car: price cap */                                                      \
  X(F42, Number) /* company car: business miles below which 35% applies */                         \
  X(F43, Number) /* company car: business miles above which 15% applies */                         \
  X(F44, Number) /* company car: reduction for a car four or more years old */                     \
  X(F45, Number) /* loaded only */                                                                 \
  X(B42, Number) /* car fuel, petrol: engine band 1 */                                             \
  X(B43, Number) /* car fuel, petrol: engine band 2 */                                             \
  X(B44, Number) /* car fuel, petrol: engine bands 3 and 4, and other fuels */                     \
  X(B45, Number) /* loaded only */                                                                 \
  X(C42, Number) /* car fuel, diesel: engine band 1 */                                             \
  X(C43, Number) /* car fuel, diesel: engine band 2 */                                             \
  X(C44, Number) /* car fuel, diesel: engine bands 3 and 4 */                                      \
  X(C45, Number) /* loaded only */                                                                 \
  X(C47, Number) /* loaded only */                                                                 \
  X(C48, Number) /* loaded only */                                                                 \
  X(C49, Number) /* loaded only */                                                                 \
  X(B51, Number) /* loaded only */                                                                 \
  X(B52, Number) /* loaded only */                                                                 \
  X(B53, Number) /* loaded only */                                                                 \
  X(B54, Number) /* loaded only */                                                                 \
  X(C51, Number) /* loaded only */                                                                 \
  X(C52, Number) /* loaded only */                                                                 \
  X(C53, Number) /* loaded only */                                                                 \
  X(C54, Number) /* loaded only */                                                                 \
  X(E56, Date)   /* capital gains: date shown on the SA108 */                                      \
  X(C57, Number) /* capital gains annual exempt amount */                                          \
  X(E57, Date)   /* capital gains: indexation and quoted-shares date */                            \
  X(E59, Date)   /* capital gains: taper holding period starts here at the earliest */             \
  X(E60, Date)   /* capital gains: acquired before this earns the bonus year */                    \
  X(B59, Number) /* taper, business asset held 1 year (percent) */                                 \
  X(B60, Number) /* taper, business asset held 2 years */                                          \
  X(B61, Number) /* taper, business asset held 3 years */                                          \
  X(B62, Number) /* taper, business asset held 4 years */                                          \
  X(B63, Number) /* taper, business asset held 5 years */                                          \
  X(B64, Number) /* taper, business asset held 6 years */                                          \
  X(B65, Number) /* taper, business asset held 7 years */                                          \
  X(B66, Number) /* taper, business asset held 8 years */                                          \
  X(B67, Number) /* taper, business asset held 9 years */                                          \
  X(B68, Number) /* taper, business asset held 10 years */                                         \
  X(C59, Number) /* taper, non-business asset held 1 year (percent) */                             \
  X(C60, Number) /* taper, non-business asset held 2 years */                                      \
  X(C61, Number) /* taper, non-business asset held 3 years */                                      \
  X(C62, Number) /* taper, non-business asset held 4 years */                                      \
  X(C63, Number) /* taper, non-business asset held 5 years */                                      \
  X(C64, Number) /* taper, non-business asset held 6 years */                                      \
  X(C65, Number) /* taper, non-business asset held 7 years */                                      \
  X(C66, Number) /* taper, non-business asset held 8 years */                                      \
  X(C67, Number) /* taper, non-business asset held 9 years */                                      \
  X(C68, Number) /* taper, non-business asset held 10 years */                                     \
  X(B71, Number) /* WFTC: capital above which tariff income counts */                              \
  X(B72, Number) /* WFTC: capital above which no credit is due */                                  \
  X(B74, Number) /* WFTC basic credit, claims up to D74 (weekly) */                                \
  X(B75, Number) /* loaded only */                                                                 \
  X(B76, Number) /* WFTC and DPTC 30-hour credit */                                                \
  X(B77, Number) /* WFTC and DPTC child credit, younger band */                                    \
  X(B78, Number) /* WFTC and DPTC child credit, older band */                                      \
  X(B79, Number) /* WFTC disabled child credit */                                                  \
  X(B81, Number) /* WFTC childcare limit, one child, up to D74 */                                  \
  X(B82, Number) /* WFTC childcare limit, two or more, up to D74 */                                \
  X(B84, Number) /* loaded only */                                                                 \
  X(B85, Number) /* WFTC income threshold */                                                       \
  X(B87, Number) /* WFTC enhanced disability credit, lone parent or couple */                      \
  X(B88, Number) /* WFTC enhanced disability credit, otherwise */                                  \
  X(B89, Number) /* WFTC enhanced disabled child credit */                                         \
  X(C71, Number) /* DPTC: capital above which tariff income counts */                              \
  X(C72, Number) /* DPTC: capital above which no credit is due */                                  \
  X(C74, Number) /* DPTC basic credit, single, up to D74 */                                        \
  X(C75, Number) /* DPTC basic credit, lone parent or couple, up to D74 */                         \
  X(C76, Number) /* loaded only */                                                                 \
  X(C77, Number) /* loaded only */                                                                 \
  X(C78, Number) /* loaded only */                                                                 \
  X(C79, Number) /* DPTC disabled child credit */                                                  \
  X(C81, Number) /* DPTC childcare limit, one child, up to D74 */                                  \
  X(C82, Number) /* DPTC childcare limit, two or more, up to D74 */                                \
  X(C84, Number) /* DPTC income threshold, single */                                               \
  X(C85, Number) /* DPTC income threshold, lone parent or couple */                                \
  X(C87, Number) /* DPTC enhanced disability credit, lone parent or couple */                      \
  X(C88, Number) /* DPTC enhanced disability credit, otherwise */                                  \
  X(C89, Number) /* DPTC enhanced disabled child credit */                                         \
  X(B92, Number) /* student loan: unearned income counts above this */                             \
  X(B93, Number) /* student loan repayment threshold */                                            \
  X(B94, Number) /* student loan repayment rate */                                                 \
  X(B96, Date)   /* decides the age band of a child of 16 or 17 */                                 \
  X(D74, Date)   /* claims after this use E74, F74, F75, E81, F81, F82 */                          \
  X(E74, Number) /* WFTC basic credit, claims after D74 */                                         \
  X(E75, Number) /* loaded only */                                                                 \
  X(E81, Number) /* WFTC childcare limit, one child, after D74 */                                  \
  X(E82, Number) /* loaded only */                                                                 \
  X(F74, Number) /* DPTC basic credit, single, after D74 */                                        \
  X(F75, Number) /* DPTC basic credit, lone parent or couple, after D74 */                         \
  X(F81, Number) /* DPTC childcare limit, one child, after D74 */                                  \
  X(F82, Number) /* WFTC and DPTC childcare limit, two or more, after D74 */

// The field type of each kind of key.
using TVariaDate = TDate;
using TVariaInteger = int;
using TVariaNumber = double;
using TVariaText = std::string;

class TVaria {
public:
  // Every constant 0, every date none and the text empty: the engine of a
  // program that has no settings file.
  TVaria() = default;
  // Loads the keys in list order; the first that is missing or does not
  // convert throws TSettingsError. Only the text key may be empty.
  explicit TVaria(const TIniFile& settings);

#define FISCORA_VARIA_FIELD(key, kind) TVaria##kind key{};
  FISCORA_VARIA_KEYS(FISCORA_VARIA_FIELD)
#undef FISCORA_VARIA_FIELD
};
