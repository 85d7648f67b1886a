/*
 * Computes a power of a linear term times ln(cosh) of another linear term, plus a scaled sum of a
 * constant, a linear part and an inverse part. The coefficients start at defaults and are replaced
 * by the command reader, by the saved state or by a copy from another curve. Calcul then derives
 * f, f' and f'' together in closed form from them, without changing the object. The saved form is
 * positional, so its writer and reader must keep the same order.
 */
#include "functions/courbes/Courbe_ln_cosh.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

Courbe_ln_cosh::Courbe_ln_cosh(std::string nom) : CourbeAnalytique1D(std::move(nom), COURBE_LN_COSH), al(1.), be(0.), ga(1.), de(1.), he(0.), ee(1.), ke(1.), ge(0.), re(1.), se(0.), n(1), a(-ConstMath::tresgrand), b(ConstMath::tresgrand) {}

Courbe_ln_cosh::Courbe_ln_cosh(const Courbe1D& Co) : CourbeAnalytique1D(Co), al(1.), be(0.), ga(1.), de(1.), he(0.), ee(1.), ke(1.), ge(0.), re(1.), se(0.), n(1), a(-ConstMath::tresgrand), b(ConstMath::tresgrand)
{
  // Must come before the cast below, which is valid only if Co really is a curve of this kind. The
  // defaults in the initialiser list are then overwritten one by one, so a new coefficient has to
  // be added to this list of copies as well.
  VerifType(Co, COURBE_LN_COSH, "\n erreur dans le constructeur de copie pour une courbe Courbe_ln_cosh ", "\n Courbe_ln_cosh::Courbe_ln_cosh(const Courbe1D& Co) ");
  const Courbe_ln_cosh& C = static_cast<const Courbe_ln_cosh&>(Co);
  al = C.al;
  be = C.be;
  ga = C.ga;
  de = C.de;
  he = C.he;
  ee = C.ee;
  ke = C.ke;
  ge = C.ge;
  re = C.re;
  se = C.se;
  n = C.n;
  a = C.a;
  b = C.b;
}

Courbe_ln_cosh::~Courbe_ln_cosh() = default;

// Applies the product rule to al * B^n * L, where B has slope ga, L has slope de*ee*T, and T has
// slope de*ee / cosh(D)^2. With the default parameters, x = 0 gives B = 0, L = 0 and T = 0, hence
// f = 0, f' = ke*re = 1 and f'' = 0.
Courbe1D::ValDer2 Courbe_ln_cosh::Calcul(double x, bool& dedans) const
{
  dedans = a <= x && x <= b;
  // From here on the clamped X is used, derivatives included: beyond a bound they are those at the
  // bound, and dedans is what tells the caller that x was outside.
  const double X = (x < a) ? a : ((x > b) ? b : x);
  const double B = ga * X + be, D = de * (ee * X + he), L = std::log(std::cosh(D)), T = std::tanh(D);
  double S1 = 0., S2 = 0., S3 = 0.;
  // Without an inverse part the divisions are skipped, because 0/0 at X = 0 would turn the whole
  // result into NaN. With se different from 0, X = 0 is a true pole.
  if (se != 0.)
  {
    S1 = se / X;
    S2 = se / (X * X);
    S3 = se / (X * X * X);
  }
  // The exponent comes from an int, so pow remains defined for a negative B.
  const double dn = n, Bn = std::pow(B, dn), Bn1 = std::pow(B, dn - 1.), Bn2 = std::pow(B, dn - 2.);
  const double ch = std::cosh(D), dee = de * ee;
  // terms whose integer factor is 0 are left out: B^(n-1), B^(n-2) may be infinite at B = 0
  const double t1 = (n != 0) ? dn * ga * Bn1 * L : 0.;
  // With n = 1 and B = 0, B^(n-2) is 0^-1, which is infinite, and multiplying it by the factor n-1
  // = 0 would give NaN instead of 0.
  const double t2 = (n != 0 && n != 1) ? dn * (dn - 1.) * ga * ga * Bn2 * L : 0.;
  const double t3 = (n != 0) ? 2. * dn * ga * dee * Bn1 * T : 0.;
  // The inverse part se/X contributes -se/X^2 to the slope and 2*se/X^3 to the second derivative,
  // hence the sign before S2 and the factor 2 before S3.
  return {al * Bn * L + ke * (ge + re * X + S1), ke * (re - S2) + al * (t1 + Bn * dee * T),
          2. * ke * S3 + al * (t2 + t3 + dee * dee * Bn / (ch * ch))};
}

bool Courbe_ln_cosh::Complet_courbe() const
{
  return Complet_var();
}

void Courbe_ln_cosh::Affiche() const
{
  std::cout << "\n Courbe_ln_cosh: nom_ref= " << nom_ref << " " << "\n a=" << a << " b= " << b << " " << " al= " << al << " be= " << be << " ga= " << ga << " n= " << n << " de= " << de << " he= " << he << " ee= " << ee << " ke= " << ke << " ge= " << ge << " re= " << re << " se= " << se << " ";
}

void Courbe_ln_cosh::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  Suivant_entete(entreePrinc);
  BlocMotsCles(
      entreePrinc, "fin_coefficients_courbe_ln_cosh_",
      [this](const std::string& w, std::istream& flot) {
        // Parallel to mots: entry i of one belongs to entry i of the other, and the loop bound 12
        // is their common length. Words are compared whole, so "a=" is not mistaken for "al=". A
        // coefficient that is not mentioned keeps its present value.
        double* cibles[] = {&al, &be, &ga, &de, &he, &ee, &ke, &ge, &re, &se, &a, &b};
        const char* mots[] = {"al=", "be=", "ga=", "de=", "he=", "ee=", "ke=", "ge=", "re=", "se=", "a=", "b="};
        for (int i = 0; i < 12; ++i)
          if (w == mots[i])
            return LitReelMot(flot, *cibles[i]) ? LU : VALEUR_ILLISIBLE;
        // Kept out of the table because n is an int and the table holds pointers to double.
        if (w == "n=")
          return LitEntierMot(flot, n) ? LU : VALEUR_ILLISIBLE;
        return MOT_INCONNU;
      },
      "\n erreur de lecture des parametre de la fonction courbe_ln_cosh : on n'a pas trouve de mot cle "
      " fin_coefficients_courbe_ln_cosh_ et par contre la ligne courante contient un mot cle global  ",
      "** erreur1 de lecture des parametres de la fonction courbe_ln_cosh**",
      "** erreur2 de lecture des parametres de la fonction courbe_ln_cosh**");
}

void Courbe_ln_cosh::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << " Courbe_ln_cosh " << "\n a=" << a << " b= " << b << " " << " al= " << al << " be= " << be << " ga= " << ga << " n= " << n << " de= " << de << " he= " << he << " ee= " << ee << " ke= " << ke << " ge= " << ge << " re= " << re << " se= " << se << " ";
}

void Courbe_ln_cosh::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "Courbe_ln_cosh", "\n erreur dans la vérification du type de courbe lue " << "\n Courbe_ln_cosh::Lecture_base_info(... ");
  const std::string qui = "\n Courbe_ln_cosh::Lecture_base_info(... ";
  // the label "a=" is written against its value
  ent >> mot;
  // The writer joins label and value, giving a word such as "a=-2.5", whose part from index 2 is
  // the number. A bare "a=" has size 2, and the value is then the next item in the stream.
  if (mot.size() > 2)
    KV_VERIF(EstUnReel(mot.substr(2), a),
             "\n erreur en lecture de la borne a de la courbe " << nom_ref << " on a lu: " << mot << qui << std::endl);
  else
    ent >> a;
  // The labels are skipped without comparison, so this order must match Ecriture_base_info
  // exactly; note that n comes between ga and de.
  ent >> mot >> b >> mot >> al >> mot >> be >> mot >> ga >> mot >> n >> mot >> de >> mot >> he >> mot >> ee >> mot >> ke >> mot >> ge >> mot >> re >> mot >> se;
  VerifLectureBI(ent, qui);
}

void Courbe_ln_cosh::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe Courbe_ln_cosh "
     << "\n#  f(x) = al * (be + ga * x)^n * ln (cosh(de *(he+ ee * x)))+ ke * (ge+re * x + se / x)  "
     << "\n#    les parametres (tous optionnels) de la courbe sont (ordre a respecter) :  "
     << "\n#     . une limite inferieur pour x, ex: a= -1 , par defaut= -l'infini "
     << "\n#     . une limite superieur pour x, ex: b= 4  , par defaut= +l'infini "
     << "\n#     . les coefficients qui peuvent etre dans n'importe quel ordre, "
     << "\n#       presents ou non, et sur plusieurs lignes: "
     << "\n#     . al= un_reel  ex: al= 3., par defaut= 1.  "
     << "\n#     . be= un_reel  ex: be= 1., par defaut= 0.  "
     << "\n#     . ga= un_reel  ex: ga= 3., par defaut= 1.  "
     << "\n#     . n=  un_entier  ex: n= 3, par defaut= 1  "
     << "\n#     . de= un_reel  ex: de= 3., par defaut= 1.  "
     << "\n#     . he= un_reel  ex: he= 3., par defaut= 0.  "
     << "\n#     . ee= un_reel  ex: ee= 3., par defaut= 1.  "
     << "\n#     . ke= un_reel  ex: ke= 3., par defaut= 1.  "
     << "\n#     . ge= un_reel  ex: ge= 3., par defaut= 0.  "
     << "\n#     . re= un_reel  ex: re= 3., par defaut= 1.  "
     << "\n#     . se= un_reel  ex: se= 1., par defaut= 0.  "
     << "\n#    puis a la fin de la liste des coefs le mot clef   "
     << "\n#     fin_coefficients_courbe_ln_cosh_     "
     << "\n#      exemple complet "
     << "\n courbe_monte   COURBE_LN_COSH  # nom de la courbe puis le type de la courbe "
     << "\n      # def des coeff de la courbe= mini et maxi de x "
     << "\n      # pour x < a => f=f(a), pour x>b => f=f(b)"
     << "\n      # a et b sont facultatif, par defaut = -l'infini et + l'infini "
     << "\n      a= 0. b= 1. al= 2. be= 3. ga= 0.5 ke= 2. "
     << "\n      ge= 0. se= 1.  "
     << "\n      fin_coefficients_courbe_ln_cosh_  "
     << std::endl;
}

void Courbe_ln_cosh::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  (void)sort;
  (void)enu;
}
