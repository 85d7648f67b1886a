/*
 * Evaluates a polynomial whose coefficients are stored by increasing degree, coef(i) multiplying x
 * to the power i - 1, and reads, prints and saves them. Calcul is the only computation; the base
 * class draws every evaluation from it. It needs at least one coefficient, which Complet_courbe
 * checks.
 */
#include "functions/courbes/CourbePolynomiale.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <list>

#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

CourbePolynomiale::CourbePolynomiale(std::string nom) : CourbeAnalytique1D(std::move(nom), COURBEPOLYNOMIALE) {}

CourbePolynomiale::CourbePolynomiale(const CourbePolynomiale& Co) : CourbeAnalytique1D(Co), coef(Co.coef) {}

CourbePolynomiale::CourbePolynomiale(const Courbe1D& Co) : CourbeAnalytique1D(Co)
{
  VerifType(Co, COURBEPOLYNOMIALE, "\n erreur dans le constructeur de copie pour une courbe COURBEPOLYNOMIALE ",
            "\n CourbePolynomiale::CourbePolynomiale(const Courbe1D& Co) ");
  coef = static_cast<const CourbePolynomiale&>(Co).coef;
}

CourbePolynomiale::~CourbePolynomiale() = default;

// Three Horner passes run from the highest degree down. For 1 + 3x + 6x^2 + 8x^3 at x = 2, a goes
// 8, 22, 47, 95; d goes 24, 60, 123; s goes 48, 108. With a single coefficient no loop runs and
// the factor m - 1 makes both derivatives zero. The domain is the whole real line.
Courbe1D::ValDer2 CourbePolynomiale::Calcul(double x, bool& dedans) const
{
  dedans = true;
  const int m = coef.Taille();
  double a = coef(m);
  for (int i = m - 1; i >= 1; --i)
    a = coef(i) + a * x;
  double d = (m - 1) * coef(m);
  for (int i = m - 1; i >= 2; --i)
    d = (i - 1) * coef(i) + d * x;
  double s = (m - 2) * coef(m) * (m - 1);
  for (int i = m - 1; i >= 3; --i)
    s = (i - 2) * coef(i) * (i - 1) + s * x;
  return {a, d, s};
}

bool CourbePolynomiale::Complet_courbe() const
{
  const bool ok = Complet_var() && coef.Taille() > 0;
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

void CourbePolynomiale::Affiche() const
{
  std::cout << "\n CourbePolynomiale : nom_ref= " << nom_ref << "\n coef=" << coef << " ";
}

void CourbePolynomiale::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  Suivant_entete(entreePrinc);
  const std::string tag = "**erreur1 CourbePolynomiale::LectureDonneesParticulieres**";
  std::istream& flot = *(entreePrinc->flot_donnee);
  std::string mot;
  // Words are split at blanks, so the first coefficient must stand apart: "debut_coef=1." is
  // refused.
  flot >> mot;
  if (mot != "debut_coef=")
  {
    std::cout << "\n erreur en lecture de l'entete des coefficients "
              << " on attendait la chaine: debut_coef= et on a lue " << mot;
    ErreurLecture(entreePrinc, tag);
  }
  std::list<double> lu;
  for (;;)
  {
    // At the end of the record the extraction fails without touching the string. Unless emptied
    // first, mot would still hold the last coefficient, which would be added again without end.
    mot.clear();
    flot >> mot;
    double c = 0.;
    if (mot == "fin_coef")
      break;
    // the end of the record, or a word that is no number, is a read error
    if (mot.empty() || !EstUnReel(mot, c))
    {
      std::cout << "\n erreur en lecture des coefficients du polynome "
                << " a la suite du mot cle debut_coef= on attendait n coefficient suivi du mot cle"
                << " fin_coef et on lue " << mot;
      ErreurLecture(entreePrinc, tag);
    }
    lu.push_back(c);
  }
  // The coefficients change only once fin_coef has been met, so a refused block leaves the former
  // ones in place. An empty block gives size 0, which Complet_courbe reports as incomplete.
  coef.Change_taille(static_cast<int>(lu.size()));
  int i = 1;
  for (double c : lu)
    coef(i++) = c;
}

void CourbePolynomiale::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA()) << " COURBEPOLYNOMIALE  " << coef << "\n";
}

void CourbePolynomiale::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "COURBEPOLYNOMIALE",
           "\n erreur dans la vérification du type de courbe lue " << "\n CourbePolynomiale::Lecture_base_info(... ");
  // The order matches Ecriture_base_info: the kind's word, then the array.
  ent >> coef;
  VerifLectureBI(ent, "\n CourbePolynomiale::Lecture_base_info(... ");
}

void CourbePolynomiale::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe COURBEPOLYNOMIALE"
     << "\n#"
     << "\n courbe_exemple    COURBEPOLYNOMIALE  # nom de la courbe puis le type de la courbe"
     << "\n      # def des coefficients  d'un polynome du troisieme degre 1+3x+6x^2+8x^3"
     << "\n      debut_coef=  1.   3.   6.  8.  fin_coef " << std::endl;
}

// This kind adds nothing to the schema; the body exists because the base declares the method pure
// virtual.
void CourbePolynomiale::SchemaXML_Courbes1D(std::ostream&, Enum_IO_XML) {}
