/*
 * Supplies what is particular to the curve of straight segments: construction, command file
 * reading, display and the example text; evaluation is left to CourbeSegments1D. The points and
 * the two end slopes derivee_initiale and derivee_finale form one state, so whatever replaces the
 * points must also renew the slopes. Change_tabPoints and the command file reader do this by
 * ending with CalculDerivees.
 */
#include "functions/courbes/CourbePolyLineaire1D.h"

#include <iostream>

#include "frame/UtilLecture.h"
#include "frame/Verif.h"

namespace {
const CourbeSegments1D::Textes TEXTES_POLYLINEAIRE = {"CourbePolyLineaire1D", "courbe polylineaire ",
                                                      "COURBEPOLYLINEAIRE_1_D"};
}  // namespace

CourbePolyLineaire1D::CourbePolyLineaire1D(std::string nom)
    : CourbePolyLineaire1D(std::move(nom), COURBEPOLYLINEAIRE_1_D)
{
}

// The same texts are given to the base whatever typ is, so a curve built for the simplified form
// uses them too.
CourbePolyLineaire1D::CourbePolyLineaire1D(std::string nom, EnumCourbe1D typ)
    : CourbeSegments1D(std::move(nom), typ, TEXTES_POLYLINEAIRE)
{
}

CourbePolyLineaire1D::CourbePolyLineaire1D(const Tableau<Coordonnee2>& pt, std::string nom)
    : CourbePolyLineaire1D(std::move(nom), COURBEPOLYLINEAIRE_1_D)
{
  // Goes through the same path as a later replacement, so the spacing check and the slopes cannot
  // differ between the two.
  Change_tabPoints(pt);
}

CourbePolyLineaire1D::CourbePolyLineaire1D(const CourbePolyLineaire1D& Co) = default;

CourbePolyLineaire1D::CourbePolyLineaire1D(const Courbe1D& Co) : CourbeSegments1D(Co, TEXTES_POLYLINEAIRE)
{
  // Both kinds are accepted because the simplified form is handled as a CourbePolyLineaire1D by
  // the downcast below; the test has to come before it.
  KV_VERIF(Co.Type_courbe() == COURBEPOLYLINEAIRE_1_D || Co.Type_courbe() == CPL1D,
           "\n erreur dans le constructeur de copie pour une courbe poly lineaire "
               << " a partir d'une instance generale "
               << "\n CourbePolyLineaire1D::CourbePolyLineaire1D(const Courbe1D& Co) ");
  const CourbePolyLineaire1D& C = static_cast<const CourbePolyLineaire1D&>(Co);
  tabPoints = C.tabPoints;
  // The slopes are copied along with the points they were computed from, so nothing is
  // recalculated.
  derivee_initiale = C.derivee_initiale;
  derivee_finale = C.derivee_finale;
}

CourbePolyLineaire1D::~CourbePolyLineaire1D() = default;

void CourbePolyLineaire1D::Change_tabPoints(const Tableau<Coordonnee2>& pt)
{
  tabPoints = pt;
  dernier_intervalle = 1;
  // The spacing is checked before the slopes are computed, since the slope of a segment needs two
  // distinct abscissas. Points altered through Pt_nbi go through neither step.
  VerifEspacement("\n erreur en definition des pointss pour une courbe poly lineaire ",
                  "\n CourbePolyLineaire1D::CourbePolyLineaire1D(Tableau <Coordonnee2> pt,string nom) ");
  CalculDerivees();
}

void CourbePolyLineaire1D::Affiche() const { AffichePoints(""); }

void CourbePolyLineaire1D::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LecturePoints(nom, entreePrinc, "**erreur1 CourbePolyLineaire1D::LectureDonneesParticulieres**",
                "\n erreur en lecture des points pour une courbe poly lineaire ", "CourbePolyLineaire1D",
                "\n erreur en definition des points pour une courbe poly lineaire ", 2);
  // The end slopes depend on the points just read, so this must follow LecturePoints.
  CalculDerivees();
}

// In the second example the segment from (0, 0) to (1, 0.5) has slope 0.5, which is also the slope
// of both prolongations.
void CourbePolyLineaire1D::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  std::ostream& sort = *s;
  sort << "\n#............................................"
       << "\n# exemple de definition d'une courbe polylineaire|"
       << "\n courbe_de_charge    COURBEPOLYLINEAIRE_1_D  # nom de la courbe puis le type de la courbe"
       << "\n      # def des points constituants la courbe "
       << "\n          Debut_des_coordonnees_des_points"
       << "\n           Coordonnee dim= 2 0. 1. "
       << "\n           Coordonnee dim= 2 1. 1. "
       << "\n          Fin_des_coordonnees_des_points "
       << "\n#   Il est egalement possible d'introduire un decalage en x et y. Le decalage en x "
       << "\n#   est soustrait a la valeur courante de x, tandis que le decalage en y est ajoute "
       << "\n#   a la valeur finale de la fonction. "
       << "\n#   Avant le premier point et apres le dernier, la courbe est prolongee selon "
       << "\n#   le premier et le dernier segment. Autre exemple de syntaxe avec decalage "
       << "\n courbe_2    COURBEPOLYLINEAIRE_1_D  # nom de la courbe puis le type de la courbe"
       << "\n      decalageX_= 10. decalageY_= 3. "
       << "\n          Debut_des_coordonnees_des_points"
       << "\n           Coordonnee dim= 2 0. 0. "
       << "\n           Coordonnee dim= 2 1. 0.5  "
       << "\n          Fin_des_coordonnees_des_points " << std::endl;
}
