/*
 * Models an exponential passage from xa at x = 0 towards xb, at rate xc, with x optionally held
 * between two bounds. The three coefficients are read in a fixed order, and the bounds may follow
 * in a keyword block of their own. Calcul gives the value and both derivatives from a single
 * exponential. Complet_courbe recognises a curve without xa by the extreme default set in the
 * constructor.
 */
#include "functions/courbes/Courbe_relax_expo.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

Courbe_relax_expo::Courbe_relax_expo(std::string nom) : CourbeAnalytique1D(std::move(nom), COURBE_RELAX_EXPO), xa(-ConstMath::tresgrand), xb(1.), xc(0.), xmin(-ConstMath::tresgrand), xmax(ConstMath::tresgrand) {}

Courbe_relax_expo::Courbe_relax_expo(const Courbe1D& Co) : CourbeAnalytique1D(Co), xa(-ConstMath::tresgrand), xb(1.), xc(0.), xmin(-ConstMath::tresgrand), xmax(ConstMath::tresgrand)
{
  // Guards the cast that follows: members are read through C only once the kind of Co has been
  // confirmed.
  VerifType(Co, COURBE_RELAX_EXPO, "\n erreur dans le constructeur de copie pour une courbe COURBE_RELAX_EXPO ", "\n Courbe_relax_expo::Courbe_relax_expo(const Courbe1D& Co) ");
  const Courbe_relax_expo& C = static_cast<const Courbe_relax_expo&>(Co);
  xa = C.xa;
  xb = C.xb;
  xc = C.xc;
  xmin = C.xmin;
  xmax = C.xmax;
}

Courbe_relax_expo::~Courbe_relax_expo() = default;

// With xa= 2, xb= -1 and xc= 1.3, x = 0 gives f = 3 - 1 = 2, f' = -1.3 * 3 = -3.9 and f'' = 1.69 *
// 3 = 5.07; for large x, f tends to -1.
Courbe1D::ValDer2 Courbe_relax_expo::Calcul(double x, bool& dedans) const
{
  // Written so that a NaN x fails the comparison and becomes xmin; dedans is then false as well.
  double X = (x > xmin) ? x : xmin;
  X = (X < xmax) ? X : xmax;
  const double E = std::exp(-xc * X);
  dedans = xmin <= x && x <= xmax;
  // Beyond the bounds the curve is flat, so both derivatives are 0 while the value is the one at
  // the bound. With xmax= 3, x = 5 returns f(3) with zero slopes, whereas x = 3 itself still gets
  // the exponential's derivatives.
  if (!dedans)
    return {(xa - xb) * E + xb, 0., 0.};
  return {(xa - xb) * E + xb, -xc * (xa - xb) * E, xc * xc * (xa - xb) * E};
}

bool Courbe_relax_expo::Complet_courbe() const
{
  // The comparison is exact because the constructor stores this very value and reading xa replaces
  // it. xb and xc have usable defaults and are not tested.
  const bool ok = Complet_var() && !(xa == -ConstMath::tresgrand);
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

void Courbe_relax_expo::Affiche() const
{
  std::cout << "\n Courbe_relax_expo: nom_ref= " << nom_ref << "\n xa=" << xa << " xb= " << xb << " xc= " << xc << " " << " min_x= " << xmin << " max_x= " << xmax << " ";
}

void Courbe_relax_expo::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  Suivant_entete(entreePrinc);
  const std::string tag = "**Courbe_relax_expo::LectureDonneesParticulieres**";
  // The three calls follow the required order of the input: xa, then xb, then xc.
  PaireRequise(entreePrinc, "xa=", xa, "\n erreur en lecture du coefficient xa , on attendait le mot cle: xa=", tag);
  PaireRequise(entreePrinc, "xb=", xb, "\n erreur en lecture du coefficient xb , on attendait le mot cle: xb=", tag);
  PaireRequise(entreePrinc, "xc=", xc, "\n erreur en lecture du coefficient xc , on attendait le mot cle: xc=", tag);
  // The bounds are optional, so the keyword is first looked for in the text of the current record
  // without consuming anything. If it is absent, the bounds keep their present values, which for a
  // new curve are the extreme defaults.
  if (entreePrinc->ligne_filtree.find("avec_bornesMinMax_") != std::string::npos)
  {
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    // The search above accepts the keyword anywhere in the record; this check makes sure it
    // directly follows the value of xc, so that a stray word between them is reported.
    if (mot != "avec_bornesMinMax_")
    {
      std::cout << "\n erreur en lecture, apres xc= on attendait avec_bornesMinMax_ et on a lu : " << mot;
      ErreurLecture(entreePrinc, tag);
    }
    // the bounds follow on the same record or on the next ones
    BlocMotsCles(
        entreePrinc, "fin_bornesMinMax_",
        [this](const std::string& w, std::istream& flot) {
          // Either bound may be given alone and in either order; the other one is left as it was.
          if (w == "xmin=")
            return LitReelMot(flot, xmin) ? LU : VALEUR_ILLISIBLE;
          if (w == "xmax=")
            return LitReelMot(flot, xmax) ? LU : VALEUR_ILLISIBLE;
          return MOT_INCONNU;
        },
        "\n erreur de lecture des bornes min max d'une courbe Courbe_relax_expo: on n'a pas trouve le mot cle "
        " fin_bornesMinMax_ et par contre la ligne courante contient un mot cle global  ",
        "** erreur de lecture des bornes min max Courbe_relax_expo::LectDonnParticulieres_courbes(**",
        "** erreur2 de lecture des bornes min max Courbe_relax_expo::LectDonnParticulieres_courbes(**");
  }
}

void Courbe_relax_expo::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  // Both bounds are written even when they are at their defaults, which lets the reader expect a
  // fixed list of five values.
  sort << " Courbe_relax_expo " << "  xa= " << xa << " xb= " << xb << " xc= " << xc << " xmin= " << xmin << " xmax= " << xmax << " ";
}

void Courbe_relax_expo::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "Courbe_relax_expo", "\n erreur dans la vérification du type de courbe lue " << "\n Courbe_relax_expo::Lecture_base_info(... ");
  // Labels are consumed but not compared, so the values are identified by position alone and must
  // stay in the order of the writer.
  ent >> mot >> xa >> mot >> xb >> mot >> xc >> mot >> xmin >> mot >> xmax;
  VerifLectureBI(ent, "\n Courbe_relax_expo::Lecture_base_info(... ");
}

void Courbe_relax_expo::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe COURBE_RELAX_EXPO ( f(x) = (a-b)*exp(-c*x) + b ) "
     << "\n#"
     << "\n courbe_monte   COURBE_RELAX_EXPO  # nom de la courbe puis le type de la courbe"
     << "\n      # def des coeff de la courbe COURBE_RELAX_EXPO "
     << "\n      xa= 2. xb= -1. xc= 1.3 "
     << "\n# il est egalement possible de definir des mini et maxi pour x  "
     << "\n#   dans le cas ou x < xmin, x= xmin, x > xmax: x= xmax  "
     << "\n#  La syntaxe globale est la suivante:  "
     << "\n#    xa= 2. xb= -1. xc= 1.3  avec_bornesMinMax_   # mot cle obligatoire   "
     << "\n#       xmin= 0. xmax=3.   "
     << "\n#     fin_bornesMinMax_    # mot cle obligatoire     "
     << "\n#         "
     << "\n#   Toutes ces bornes sont optionnels, elles peuvent etre indiquees dans un ordre "
     << "\n#   quelconque et sur plusieurs lignes si l'on veut      "
     << "\n#   NB: en dehors des bornes, les derivees sont nulles !!      "
     << std::endl;
}

void Courbe_relax_expo::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  (void)sort;
  (void)enu;
}
