// Every curve kind read from one les_courbes_1D section: values and derivatives against
// closed forms, strict values outside the domain, and a restart round trip.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "frame/ConstMath.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"

namespace {

// Curves of many kinds, some given by coefficients, some by points and some composed of other
// curves, are written in one text section that Lu reads into a registry. Each test builds its own
// Lu, so an interval cached by one test cannot affect another, then fetches curves by name and
// checks values, domain flags, copies or a write and read through string streams. The expected
// numbers are worked out from the coefficients in this text, and the header-only restart test
// expects exactly 34 curves, so a curve added here changes that count. Order is free for composed
// curves: rond names carre and double, which come after it.
const char* const SECTION = R"(les_courbes_1D
pl COURBEPOLYLINEAIRE_1_D
  Debut_des_coordonnees_des_points
    Coordonnee dim= 2 0. 0.
    Coordonnee dim= 2 1. 1.
    Coordonnee dim= 2 2. 0.
  Fin_des_coordonnees_des_points
pl_dec COURBEPOLYLINEAIRE_1_D
  decalageX_= 10. decalageY_= 3.
  Debut_des_coordonnees_des_points
    Coordonnee dim= 2 0. 0.
    Coordonnee dim= 2 1. 0.5
  Fin_des_coordonnees_des_points
cpl CPL1D DdlP 0.  1.  1.  1.  FdlP
poly COURBEPOLYNOMIALE
  debut_coef=  1.   3.   6.  8.  fin_coef
herm COURBEPOLYHERMITE_1_D
  Debut_des_coordonnees_des_points
    Coordonnee dim= 3 1. 2. 0.5
    Coordonnee dim= 3 3. 5. -1.
  Fin_des_coordonnees_des_points
lag COURBE_POLY_LAGRANGE
  Debut_des_coordonnees_des_points
    Coordonnee dim= 2 0. 1.
    Coordonnee dim= 2 1. 1.
    Coordonnee dim= 2 2. 3.
  Fin_des_coordonnees_des_points
somme F1_PLUS_F2
  courbe1= pl  ponder_ 2.
  courbe2= poly  ponder_ 0.5
rond F1_ROND_F2
  courbe1= carre
  courbe2= double
carre COURBEPOLYNOMIALE
  debut_coef= 0. 0. 1. fin_coef
double COURBEPOLYNOMIALE
  debut_coef= 0. 2. fin_coef
ident COURBEPOLYNOMIALE
  debut_coef= 0. 1. fin_coef
cyc_add F_CYCLE_ADD
  courbe1= ident
  longueur_cycle_= 10  amplification_= 2
cyc F_CYCLIQUE
  courbe1= ident
  longueur_cycle_= 10  amplification_= 2
cf1 COURBEPOLYNOMIALE
  debut_coef= 1. fin_coef
cf2 COURBEPOLYNOMIALE
  debut_coef= 2. fin_coef
cf3 COURBEPOLYNOMIALE
  debut_coef= 3. fin_coef
union F_UNION_1D
  Xmin= -10  courbe= cf1 Xmax= 0
  courbe= cf2 Xmax= 10
  courbe= cf3 Xmax= 20
  fin_courbe_union
union_int F_UNION_1D
  courbe= COURBE_UN_MOINS_COS
     a= 0. b= 1. c= 1.
  Xmax= 1.
  courbe= cf3
  fin_courbe_union
expr COURBE_EXPRESSION_LITTERALE_1D
  a= 0. b= 1. f(x)= x^3
  fin_parametres_courbe_expression_litterale_
exprd COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D
  a= 0. b= 1.
  f(x)= (x^2+3.)+cos(3.*x)
  f'(x)= 2.*x -3.*sin(x)
  f"(x)= 2.-9.*cos(x)
  fin_parametres_courbe_expression_litterale_
cos COURBE_COS
  a= 0. b= 1. ampli= 2. alph= 3. bet= 0.5 en_degre_
sin COURBE_SIN
  ampli= 2. alph= 3.
umc COURBE_UN_MOINS_COS
  a= 0. b= 1. c= 1.
expoaff COURBE_EXPOAFF
  gamma= 10. alpha= -2. n= 1.3
expo_n COURBE_EXPO_N
  gamma= 10. alpha= -2. n= 1.3
expo2_n COURBE_EXPO2_N
  gamma= 10. alpha= -2. n= 1.3
relax COURBE_RELAX_EXPO
  xa= 2. xb= -1. xc= 1.3  avec_bornesMinMax_
     xmin= 0. xmax= 3.
  fin_bornesMinMax_
relax1 COURBE_RELAX_EXPO
  xa= 2. xb= -1. xc= 1.3 avec_bornesMinMax_ xmin= 0. xmax= 3. fin_bornesMinMax_
tanh COURBE_TANH
  a= 100.  b= -32. c= 295. d= 22.
lncosh COURBE_LN_COSH
  fin_coefficients_courbe_ln_cosh_
lncosh2 COURBE_LN_COSH
  a= 0. b= 1. al= 2. be= 3. ga= 0.5 ke= 2.
  ge= 0. se= 1.
  fin_coefficients_courbe_ln_cosh_
tri COURBE_TRIPODECOS3PHI
  gamma= 0.9  n= 0.1
tri_abs COURBE_TRIPODECOS3PHI
  gamma= 0.9  n= 0.1 val_absolu_cos(3x)_
six COURBE_SIXPODECOS3PHI
  gamma= 0.9  n= 0.1
les_fonctions_nD
)";

// Registry read from the section above.
struct Lu
{
  // The reading is done in the body, once both members exist, and its console output is captured
  // to keep the test log short.
  Lu() : f(SECTION)
  {
    kvtest::CaptureCout([&] { reg.Lecture(*f.lecteur); });
  }
  // Declared before reg, so it is built first and destroyed last: the text reader is there for as
  // long as the registry filled from it.
  FichierCourbes f;
  LesCourbes1D reg;
};

// One abscissa with its three expected results. The margin is tol * (1 + |expected|), relative for
// large results and absolute near zero: 1e-13 on an expected 40 allows 4.1e-12, and tol 0 demands
// the exact double.
struct CasValeur
{
  const char* nom;
  double x;
  double v, d, s;  // expected f, f', f''
  double tol;
};

const double PI = ConstMath::Pi;

// Same double, both NaN counting as the same.
bool Meme(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// f(c + h), f(c - h) differences of the expression curve, step from x.
double PasExpr(double x)
{
  // The fifth root of the double epsilon, about 7.4e-4. The test must use the same step as the
  // curve: for x^3 the central difference gives 3x^2 + h^2, which at 0.5 is 0.75 + 5.5e-7, so a
  // plain 0.75 would miss the 1e-9 tolerance.
  const double e = std::pow(std::numeric_limits<double>::epsilon(), 0.2);
  // The step is relative to x but has e as its floor, so it stays nonzero at x = 0; at 0.5 the
  // floor applies and h is e itself.
  return std::max(std::fabs(e * x), e);
}

}  // namespace

// Goes through a table of curve, abscissa and expected f, f', f'', inside and outside the domains.
// Outside, the kinds differ: pl goes on along its end segment (-1 at x = 3), herm along its end
// tangent (2 - 0.5 = 1.5 at x = 0), cos and exprd hold the value and slopes of the nearest bound,
// while umc and relax hold the value with zero slopes.
TEST(LesCourbes1D, ValeursEtDeriveesDeChaqueSorte)
{
  Lu l;
  // The cos curve has its angle in degrees, so each derivative brings out a factor 3 * d2r. At x =
  // 0.5 the angle is 3 * 0.5 + 0.5 = 2 degrees; at x = 10 the abscissa is held at b = 1, hence 3.5
  // degrees.
  const double d2r = PI / 180.;
  const double h = PasExpr(0.5);
  const double l5 = std::log(std::cosh(0.5)), t5 = std::tanh(0.5), c5 = std::cosh(0.5);
  // Decay of the relax curves at x = 1: (xa - xb) * exp(-xc * x) + xb becomes 3 * exp(-1.3) - 1.
  // Beyond xmax = 3 the exponent stays at -3.9.
  const double E1 = std::exp(-1.3);
  // lncosh2 at x = 0.5: B = 3.25, D = 0.5, n = 1, se = 1
  const double B = 3.25;
  // B varies with x at slope 0.5, so the product rule applies to B * ln(cosh x): its derivative is
  // 0.5 * l5 + B * t5, and its second derivative is 2 * 0.5 * t5 + B / c5^2.
  const double ln2v = 2. * B * l5 + 2. * (0.5 + 2.), ln2d = 2. * (1. - 4.) + 2. * (0.5 * l5 + B * t5),
               ln2s = 2. * 2. * 8. + 2. * (2. * 0.5 * t5 + B / (c5 * c5));
  // Value of (1 + gamma * cos(3x))^(-n) where the cosine is 1. At PI / 3 the cosine is -1, so tri
  // gives 0.1^(-0.1), while tri_abs takes the absolute value and comes back to this same number.
  const double tri0 = std::pow(1.9, -0.1);
  // Composed rows can be checked by hand. somme at 0.5 is 2 * 0.5 + 0.5 * 5 = 3.5. rond applies
  // courbe2 first, (2 * 1.5)^2 = 9; the other order would give 4.5. With cycles of length 10,
  // cyc_add has slopes 2, 4, 6, so x = 25 gives 20 + 40 + 6 * 5 = 90, while cyc multiplies by 2 at
  // each new cycle, 10 + 20 + 4 * 5 = 50. A union bound belongs to the curve that starts there:
  // union gives 2 at x = 0 and 3 at x = 10.
  const std::vector<CasValeur> cas = {
      {"pl", 0.5, 0.5, 1., 0., 0.},
      {"pl", -1., -1., 1., 0., 0.},
      {"pl", 3., -1., -1., 0., 0.},
      {"pl_dec", 10.5, 3.25, 0.5, 0., 1e-15},
      {"cpl", 5., 1., 0., 0., 0.},
      {"poly", 1., 18., 39., 60., 0.},
      {"poly", 0., 1., 3., 12., 0.},
      {"herm", 1.7, 3.152375, 2.36375, 0.825, 1e-12},
      {"herm", 2.4, 4.709, 1.655, -2.85, 1e-12},
      {"herm", 0., 1.5, 0.5, 0., 0.},
      {"herm", 4., 4., -1., 0., 0.},
      {"somme", 0.5, 3.5, 9.5, 18., 1e-14},
      {"rond", 1.5, 9., 12., 8., 1e-14},
      {"cyc_add", 5., 10., 2., 0., 1e-14},
      {"cyc_add", 15., 40., 4., 0., 1e-13},
      {"cyc_add", 25., 90., 6., 0., 1e-13},
      {"cyc", 15., 20., 2., 0., 1e-13},
      {"cyc", 25., 50., 4., 0., 1e-13},
      {"union", -20., 1., 0., 0., 0.},
      {"union", 0., 2., 0., 0., 0.},
      {"union", 9.99, 2., 0., 0., 0.},
      {"union", 10., 3., 0., 0., 0.},
      {"union", 25., 3., 0., 0., 0.},
      {"union_int", 0.5, 0.5, PI / 2., 0., 1e-14},
      {"union_int", 5., 3., 0., 0., 0.},
      {"expr", 0.5, 0.125, (std::pow(0.5 + h, 3) - std::pow(0.5 - h, 3)) * 0.5 / h,
       (std::pow(0.5 + h, 3) - 2. * 0.125 + std::pow(0.5 - h, 3)) / (h * h), 1e-9},
      {"exprd", 2., 4. + std::cos(3.), 2. - 3. * std::sin(1.), 2. - 9. * std::cos(1.), 1e-14},
      {"exprd", 0.5, 3.25 + std::cos(1.5), 1. - 3. * std::sin(0.5), 2. - 9. * std::cos(0.5), 1e-14},
      {"cos", 0.5, 2. * std::cos(2. * d2r), -2. * 3. * d2r * std::sin(2. * d2r),
       -9. * d2r * d2r * 2. * std::cos(2. * d2r), 1e-14},
      {"cos", 10., 2. * std::cos(3.5 * d2r), -2. * 3. * d2r * std::sin(3.5 * d2r),
       -9. * d2r * d2r * 2. * std::cos(3.5 * d2r), 1e-14},
      {"sin", 0.3, 2. * std::sin(0.9), 6. * std::cos(0.9), -18. * std::sin(0.9), 1e-14},
      {"umc", 0.5, 0.5, PI / 2., 0., 1e-14},
      {"umc", 0.25, 0.5 * (1. - std::cos(PI / 4.)), 0.5 * PI * std::sin(PI / 4.), 0.5 * PI * PI * std::cos(PI / 4.),
       1e-14},
      {"umc", 0., 0., 0., PI * PI / 2., 1e-14},
      {"umc", 1., 1., 0., -PI * PI / 2., 1e-14},
      {"umc", -1., 0., 0., 0., 0.},
      {"umc", 2., 1., 0., 0., 0.},
      {"expoaff", -1., 8., 2.6, -0.78, 1e-14},
      {"expo_n", 1., std::pow(8., 1.3), -2.6 * std::pow(8., 0.3), 1.3 * 0.3 * 4. * std::pow(8., -0.7), 1e-13},
      {"expo2_n", 1., std::pow(8., 1.3), -4. * 1.3 * std::pow(8., 0.3),
       1.3 * 0.3 * 16. * std::pow(8., -0.7) - 4. * 1.3 * std::pow(8., 0.3), 1e-13},
      {"relax", -1., 2., 0., 0., 0.},
      {"relax", 1., 3. * E1 - 1., -3.9 * E1, 1.69 * 3. * E1, 1e-14},
      {"relax", 4., 3. * std::exp(-3.9) - 1., 0., 0., 1e-14},
      // the bounds on the record of the coefficients
      {"relax1", -1., 2., 0., 0., 0.},
      {"relax1", 1., 3. * E1 - 1., -3.9 * E1, 1.69 * 3. * E1, 1e-14},
      {"relax1", 4., 3. * std::exp(-3.9) - 1., 0., 0., 1e-14},
      {"tanh", 295., 100., -32. / 22., 0., 1e-14},
      {"lncosh", 0., 0., 1., 0., 0.},
      {"lncosh", 0.5, 0.5 * l5 + 0.5, 1. + l5 + 0.5 * t5, 2. * t5 + 0.5 / (c5 * c5), 1e-14},
      {"lncosh2", 0.5, ln2v, ln2d, ln2s, 1e-13},
      {"tri", 0., tri0, 0., 9. * 0.1 * 0.9 * tri0 / 1.9, 1e-14},
      {"tri", PI / 3., std::pow(0.1, -0.1), 0., -8.1 * std::pow(0.1, -0.1), 1e-12},
      {"tri_abs", PI / 3., tri0, 0., 9. * 0.1 * 0.9 * tri0 / 1.9, 1e-12},
      {"six", PI / 6., 1., 0., -18. * 0.1 * 0.9, 1e-13},
      {"six", 0., std::pow(1.9, -0.1), 0., 18. * 0.1 * 0.9 * std::pow(1.9, -0.1) / 1.9, 1e-14},
  };
  for (const CasValeur& c : cas)
  {
    // Trouve hands back the registry's own curve, so rows with the same name work on one object
    // and any interval it caches passes from row to row.
    Courbe1D* co = l.reg.Trouve(c.nom);
    const Courbe1D::ValDer2 r = co->Valeur_Et_der12(c.x);
    EXPECT_NEAR(r.valeur, c.v, c.tol * (1. + std::fabs(c.v))) << c.nom << " x=" << c.x;
    EXPECT_NEAR(r.derivee, c.d, c.tol * (1. + std::fabs(c.d))) << c.nom << " x=" << c.x;
    EXPECT_NEAR(r.der_sec, c.s, c.tol * (1. + std::fabs(c.s))) << c.nom << " x=" << c.x;
    // the separate operations agree with the combined one
    EXPECT_EQ(co->Valeur(c.x), r.valeur) << c.nom;
    // Exact equality, not a margin: a separate operation that computed its result by a differently
    // rounded formula would fail here.
    EXPECT_EQ(co->Derivee(c.x), r.derivee) << c.nom;
    EXPECT_EQ(co->Der_sec(c.x), r.der_sec) << c.nom;
    const Courbe1D::ValDer vd = co->Valeur_Et_derivee(c.x);
    EXPECT_EQ(vd.valeur, r.valeur) << c.nom;
    EXPECT_EQ(vd.derivee, r.derivee) << c.nom;
  }
  // tripod and sixpod at points where the derivative is exactly defined by the sign rule
  EXPECT_TRUE(l.reg.Complet());
}

// The curve is linear between its points, not a parabola through all of them: between (1, 1) and
// (2, 3), x = 1.5 gives 2, where the parabola would give 1.75. Outside, the end segments are
// prolonged, 3 + 2 * 1 = 5 at x = 3. The second derivative is a stop of the program, which is why
// the other tests leave it out for this kind.
TEST(LesCourbes1D, LagrangeSansDeriveeSeconde)
{
  Lu l;
  Courbe1D* c = l.reg.Trouve("lag");
  EXPECT_EQ(c->Valeur(1.5), 2.);
  EXPECT_EQ(c->Valeur(3.), 5.);
  EXPECT_EQ(c->Valeur(-1.), 1.);
  EXPECT_EQ(c->Derivee(1.5), 2.);
  // at the shared point the slope is that of the interval in the cache
  EXPECT_EQ(c->Valeur(1.), 1.);
  // The order of calls matters. The evaluations at 1.5 leave the interval [1, 2] in the cache,
  // hence slope 2; had [0, 1] been used last, the slope at this point would be 0.
  EXPECT_EQ(c->Derivee(1.), 2.);
  const Courbe1D::ValDerStricte s = c->Valeur_Et_derivee_stricte(-1.);
  EXPECT_EQ(s.valeur, 1.);
  EXPECT_EQ(s.derivee, 0.);
  EXPECT_FALSE(s.dans_domaine);
  KV_EXPECT_STOP(c->Der_sec(0.5), "\n *** erreur pour l'instant pas implantee ");
}

// The strict operations also tell whether x lies in the domain, and outside it they may return
// another value than the plain ones: pl at 3 gives the end ordinate 0 here but -1 when prolonged.
// A composed curve takes its limits from its parts: somme is outside at 3 because pl ends at 2,
// although poly has no bounds.
TEST(LesCourbes1D, ValeursStrictes)
{
  Lu l;
  struct Strict
  {
    const char* nom;
    double x;
    double v, d;
    bool dedans;
  };
  const double tri0 = std::pow(1.9, -0.1);
  const std::vector<Strict> cas = {
      {"pl", -1., 0., 1., false},  {"pl", 3., 0., -1., false},    {"pl", 2., 0., -1., true},
      {"herm", 1., 2., 0.5, false}, {"poly", 1e10, 0., 0., true},
      {"union", -20., 1., 0., false}, {"union", 25., 3., 0., false}, {"union", 0., 2., 0., true},
      {"union", 20., 3., 0., true},   {"expr", -0.5, 0., 0., false}, {"expr", 0., 0., 0., true},
      {"expr", 1., 0., 0., true},     {"exprd", 2., 4. + std::cos(3.), 2. - 3. * std::sin(1.), false},
      {"cos", -1., 2. * std::cos(0.5 * PI / 180.), -6. * PI / 180. * std::sin(0.5 * PI / 180.), false}, {"cos", 0., 0., 0., true},
      {"cos", 1., 0., 0., true},      {"relax", 4., 3. * std::exp(-3.9) - 1., 0., false},
      {"relax", 0., 2., -3.9, true},  {"tri", 0., tri0, 0., true},   {"somme", 3., 0., 0., false},
      {"rond", 1., 0., 0., true},     {"umc", 2., 1., 0., false},
  };
  for (const Strict& c : cas)
  {
    Courbe1D* co = l.reg.Trouve(c.nom);
    const Courbe1D::ValStricte s = co->Valeur_stricte(c.x);
    const Courbe1D::ValDerStricte sd = co->Valeur_Et_derivee_stricte(c.x);
    EXPECT_EQ(s.dans_domaine, c.dedans) << c.nom << " x=" << c.x;
    EXPECT_EQ(sd.dans_domaine, c.dedans) << c.nom << " x=" << c.x;
    // A row with both v and d at zero checks only the domain flag, as for poly at 1e10. An
    // expected result that really is zero in both would therefore go unchecked by such a row.
    if (c.v != 0. || c.d != 0.)
    {
      EXPECT_NEAR(sd.valeur, c.v, 1e-14) << c.nom << " x=" << c.x;
      EXPECT_NEAR(sd.derivee, c.d, 1e-14) << c.nom << " x=" << c.x;
    }
  }
  // the Hermite strict value treats the last abscissa as inside
  const Courbe1D::ValStricte h = l.reg.Trouve("herm")->Valeur_stricte(3.);
  EXPECT_TRUE(h.dans_domaine);
  EXPECT_EQ(h.valeur, 5.);
}

// Writes the registry, reads it into a second one and demands the same doubles from both. The low
// precision set on the stream makes the test fail if the writer relies on the caller's setting
// instead of writing enough digits.
TEST(LesCourbes1D, RepriseIdentiqueAuDernierChiffre)
{
  Lu l;
  std::ostringstream sort;
  sort.precision(3);  // what an earlier writer may have left on the stream
  l.reg.Ecriture_base_info(sort, 1);
  sort << "mot_suivant";
  std::istringstream ent(sort.str());
  LesCourbes1D relu;
  relu.Lecture_base_info(ent, 1);
  std::string suivant;
  ent >> suivant;
  // Reading must stop just after the last curve, or the next block of a restart file would be lost
  // or cut.
  EXPECT_EQ(suivant, "mot_suivant");
  const char* noms[] = {"pl", "pl_dec", "cpl", "poly", "herm", "lag", "somme", "rond", "cyc_add", "cyc", "union",
                        "union_int", "expr", "exprd", "cos", "sin", "umc", "expoaff", "expo_n", "expo2_n",
                        "relax", "tanh", "lncosh", "lncosh2", "tri", "tri_abs", "six"};
  const double xs[] = {-20., -1., -0.3, 0.123456789, 0.5, 0.7, 1., 1.7, 2.4, 3., 10.5, 15., 25., 295.};
  for (const char* n : noms)
  {
    Courbe1D* a = l.reg.Trouve(n);
    Courbe1D* b = relu.Trouve(n);
    EXPECT_EQ(a->Type_courbe(), b->Type_courbe()) << n;
    for (double x : xs)
    {
      // NaN results are expected: expo_n at 10.5 raises 10 - 21 = -11 to the power 1.3. Both
      // curves also get the same calls in the same order, so a slope that depends on the cached
      // interval, as for lag at x = 1, is the same on both sides.
      EXPECT_TRUE(Meme(a->Valeur(x), b->Valeur(x))) << n << " x=" << x;
      EXPECT_TRUE(Meme(a->Derivee(x), b->Derivee(x))) << n << " x=" << x;
      if (a->Type_courbe() != COURBE_POLY_LAGRANGE)
      {
        EXPECT_TRUE(Meme(a->Der_sec(x), b->Der_sec(x))) << n << " x=" << x;
      }
      const Courbe1D::ValDerStricte sa = a->Valeur_Et_derivee_stricte(x), sb = b->Valeur_Et_derivee_stricte(x);
      EXPECT_TRUE(Meme(sa.valeur, sb.valeur)) << n;
      EXPECT_EQ(sa.dans_domaine, sb.dans_domaine) << n;
    }
  }
  // a second write of the read registry is the same text
  std::ostringstream sort2;
  relu.Ecriture_base_info(sort2, 1);
  std::ostringstream sort1;
  l.reg.Ecriture_base_info(sort1, 1);
  EXPECT_EQ(sort1.str(), sort2.str());
}

// With case 2 only the header and the number of curves are written. Reading it back consumes
// exactly that text and creates no curve.
TEST(LesCourbes1D, RepriseCas2EnTeteSeule)
{
  Lu l;
  std::ostringstream sort;
  l.reg.Ecriture_base_info(sort, 2);
  EXPECT_EQ(sort.str(), "\n \n****les_courbes1D_:_nombre= 34\n");
  std::istringstream ent(sort.str() + " suite");
  LesCourbes1D relu;
  relu.Lecture_base_info(ent, 2);
  std::string mot;
  ent >> mot;
  EXPECT_EQ(mot, "suite");
  EXPECT_FALSE(relu.Existe("pl"));
}

TEST(LesCourbes1D, CopiesIndependantes)
{
  Lu l;
  const char* noms[] = {"pl", "herm", "somme", "union_int", "expr", "exprd", "cos", "lncosh2", "tri_abs", "cyc"};
  for (const char* n : noms)
  {
    Courbe1D* src = l.reg.Trouve(n);
    // The caller owns the copy and deletes it at the end of each turn, while src stays the
    // property of the registry.
    Courbe1D* copie = Courbe1D::New_Courbe1D(*src);
    EXPECT_EQ(copie->NomCourbe(), src->NomCourbe());
    EXPECT_EQ(copie->Type_courbe(), src->Type_courbe());
    // evaluations alternated at different abscissae give each curve its own results
    const double a1 = src->Valeur(0.2), b1 = copie->Valeur(0.7), a2 = src->Valeur(0.2), b2 = copie->Valeur(0.7);
    EXPECT_EQ(a1, a2) << n;
    EXPECT_EQ(b1, b2) << n;
    EXPECT_EQ(copie->Valeur(0.2), a1) << n;
    delete copie;
  }
}
